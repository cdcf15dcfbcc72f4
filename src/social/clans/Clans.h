#pragma once

namespace Tavimo::Runtime::Clan {

/// Lists the clan feature's components and server messages.
void RegisterClans();

}  // namespace Tavimo::Runtime::Clan
