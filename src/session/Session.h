#pragma once

namespace Tavimo::Runtime {

/// The level session's components: the loading curtain, the level HUD, and the win and lose decision.
void RegisterSession();

}  // namespace Tavimo::Runtime
