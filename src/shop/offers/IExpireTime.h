#pragma once

#include "platform/Time.h"

namespace Tavimo::Runtime::Iap::GreetingPack {

/// An offer sold for a limited time.
class IExpireTime {
public:
    virtual ~IExpireTime() = default;
    /// UTC moment at which the offer stops being sold.
    virtual Platform::DateTime ExpireTime() const = 0;
};

}  // namespace Tavimo::Runtime::Iap::GreetingPack
