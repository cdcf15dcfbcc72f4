#pragma once

namespace Tavimo::Runtime {

/// Every tile kind, each from its own folder.
void RegisterTiles();

}  // namespace Tavimo::Runtime
