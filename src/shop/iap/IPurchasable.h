#pragma once

#include "engine/records/Json.h"
#include "engine/records/Types.h"

#include <memory>
#include <string>

namespace Tavimo::Runtime {

/// Something the player can buy, for money, coins or an ad: it knows whether it is offered now, starts its own
/// purchase and grants itself when its product is delivered. Purchasables are small records, often made for one
/// offer and dropped, so they are always held by `std::shared_ptr`: a purchase in flight keeps its purchasable
/// alive through `Keep()` until the store answers.
class IPurchasable : public Engine::Record, public std::enable_shared_from_this<IPurchasable> {
public:
    /// Starts the purchase: a store dialog, a coin spend or an ad.
    virtual void OnPurchase() {}
    /// The store delivered `product`; a purchasable ignores every id but its own.
    virtual void OnReceived(const std::string& /*product*/) {}
    /// Offered now: views hide or grey out what is not, and buy buttons refuse it.
    virtual bool Available() const { return true; }

protected:
    /// This purchasable as shared; one made on the stack or as a member throws std::bad_weak_ptr.
    std::shared_ptr<IPurchasable> Keep() { return shared_from_this(); }

    DESCRIBE(IPurchasable, (), ())
};

/// Marks the bundle offers.
class IBundle : public IPurchasable {
    DESCRIBE(IBundle, (IPurchasable), ())
};

}  // namespace Tavimo::Runtime
