#pragma once

#include "framework/signals/ISignal.h"

#include <string>

namespace Tavimo::Runtime {

/// Broadcast by the store packs after a delivery was granted and saved; pack views, lists, popups, home buttons and
/// the banner refresh on it. It carries nothing.
struct IBuyPackSignal : ISignal {};

/// Broadcast by the city treasure pack alone, for the city treasure list; not an `IBuyPackSignal`.
struct BuyPackSignal : ISignal {
    std::string productID;
};

}  // namespace Tavimo::Runtime
