#pragma once

namespace Tavimo::Runtime {

/// The store packs' adapters, in the one registry.
void RegisterPackAdapters();

}  // namespace Tavimo::Runtime
