#pragma once

namespace Veltra::Mosswork::UserData::Data {

/// Lists the player record's component, record kinds and server messages, and tells the send queue when the
/// player is logged in.
void Register();

}  // namespace Veltra::Mosswork::UserData::Data
