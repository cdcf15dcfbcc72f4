#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "shop/iap/IPurchasable.h"

#include <memory>

namespace Tavimo::Runtime {

/// A view that shows one purchasable: every pack, offer and booster view derives from it. Only `Adapter::Bind`
/// sets what it shows.
class UIPurchasable : public Engine::Component {
public:
    const std::shared_ptr<IPurchasable>& Purchasable() const { return purchasable; }

private:
    friend class Adapter;

    std::shared_ptr<IPurchasable> purchasable;

    DESCRIBE(UIPurchasable, (), ())
};

/// Buys what its view shows, when the view holds something that is offered now. Without a view set on it, its view
/// is the nearest one above it, so that a view's template nested in another still finds its own.
class ButtonPurchase : public Engine::Component {
public:
    /// Bound to its button.
    void OnClick();

protected:
    void OnCreate() override;

private:
    Engine::Ref<UIPurchasable> uiPurchasable;

    DESCRIBE(ButtonPurchase, (), (uiPurchasable, OnClick))
};

/// The price check of every adapter: a view keeps its template's price text until the store has a price.
struct IapUtility {
    /// False for "", with `outPrice` "".
    static bool IsValidPrice(const std::string& price, std::string& outPrice);
};

}  // namespace Tavimo::Runtime
