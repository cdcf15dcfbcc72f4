#pragma once

namespace Tavimo::Runtime {

/// The shop's components, records and pack adapters.
void RegisterShop();

}  // namespace Tavimo::Runtime
