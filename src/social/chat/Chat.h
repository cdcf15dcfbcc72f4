#pragma once

namespace Tavimo::Runtime::Clan {

/// The clan chat's components.
void RegisterChat();

}  // namespace Tavimo::Runtime::Clan
