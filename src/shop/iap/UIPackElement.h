#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "framework/popups/IPopUp.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/UIPurchasable.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Tavimo::Runtime {

/// A pack popup that the home pack sequence shows one after another.
class IPopupPack : public Brackwell::Runtime::IPopUp {
public:
    virtual Engine::Transform& Transform() = 0;
    virtual std::shared_ptr<IPurchasable> Purchasable() const = 0;
    virtual void BindData(std::shared_ptr<IPurchasable> purchasable) = 0;
    /// Replaces the one action run after the popup's next close.
    virtual void RegistryActionOnClose(std::function<void()> action) = 0;
    /// Seconds the sequence waits after this popup's pack was bought, before the next popup.
    virtual float LoadTime() const = 0;
};

/// The base of every pack popup: one purchasable in one view, a close button, and a refresh after each purchase
/// (a pack that is no longer offered hides its popup). The close handler is `Close`, bound to the close button; it
/// runs the registered close action once the hide has played, whoever closed the popup.
class UIPackElement : public Engine::Component, public IPopupPack {
public:
    Engine::Transform& Transform() override;
    std::shared_ptr<IPurchasable> Purchasable() const override { return purchasable; }
    void BindData(std::shared_ptr<IPurchasable> purchasable) override;
    void RegistryActionOnClose(std::function<void()> action) override { OnClose = std::move(action); }
    float LoadTime() const override { return loadTime; }

    /// The close handler: hides the popup, then runs the close action once and forgets it.
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// After a purchase: rebinds a pack still offered, hides the popup of one that is not.
    virtual void OnBuyPack();

    Engine::Ref<UIPurchasable> uiPurchasable;
    float loadTime = 0;
    std::shared_ptr<IPurchasable> purchasable;
    std::function<void()> OnClose;

private:
    std::vector<Engine::Subscription> subscriptions;
    bool closing = false;

    DESCRIBE(UIPackElement, (), (uiPurchasable, loadTime, Close))
};

}  // namespace Tavimo::Runtime
