#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/popups/IPopUp.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/UIPurchasable.h"
#include "shop/ui/ElementShopManager.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tavimo::Runtime {

/// The shop: every pack in groups, a strip of featured packs that slide in from the right and grids that pop in one
/// after another. Its content is data: the purchasables listed on its template, each shown in the view made from the
/// template registered for its class. After every purchase, and when the store becomes ready, each view is rebound
/// and shown exactly while its pack is offered, and the whole shop plays its entrance again.
class UIShop : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UIShop";
    static constexpr float INTERVAL = 0.1f;
    static constexpr float ANIMATION_TIME = 0.3f;

    /// One grid of the shop, with its title.
    class ShopGroup : public Engine::Record {
    public:
        virtual std::vector<std::shared_ptr<IPurchasable>> Packs() { return packs; }

        bool hasTitle = false;
        Engine::Ref<Engine::Object> title;
        Engine::Ref<Engine::UI::RectTransform> container;
        std::vector<std::shared_ptr<IPurchasable>> packs;

        DESCRIBE(ShopGroup, (), (hasTitle, title, container, packs))
    };

    /// The coin group, whose amounts the remote configuration may replace.
    class ShopCoinGroup : public ShopGroup {
    public:
        std::vector<std::shared_ptr<IPurchasable>> Packs() override;
        /// The template's coin packs with the configured amounts, built once; a value of 0 or less, or one that
        /// does not parse, leaves its pack out.
        std::vector<std::shared_ptr<IPurchasable>> FetchData();

    private:
        std::optional<std::vector<std::shared_ptr<IPurchasable>>> ConfigPacks;

        DESCRIBE(ShopCoinGroup, (ShopGroup), ())
    };

    /// Opens the shop over the current screen, as wherever coins run short; null when its template is missing.
    static UIShop* Open();

    /// Pops `content` in from nothing, `INTERVAL` after the one before it; `index` counts the elements so far.
    static Engine::Sequence Build(Engine::Transform& content, int& index);
    /// Slides `content` in from the right edge of the screen, as `Build` times it.
    static Engine::Sequence SlideBuild(Engine::Transform& content, int& index);
    /// The first child, which the entrance animates.
    static Engine::Transform* Get(Engine::Transform& parent);

    void ForceRebuilt();
    /// Rebinds every view, shows those whose pack is offered, and plays the entrance.
    void Refresh();

    /// The views in placement order, for the screens that check them.
    const std::vector<std::pair<std::shared_ptr<IPurchasable>, Engine::Ref<UIPurchasable>>>& Map() const { return map; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place(const std::shared_ptr<IPurchasable>& purchasable, Engine::UI::RectTransform& parent);

    std::vector<std::shared_ptr<IPurchasable>> otherPacks;
    std::vector<std::shared_ptr<ShopGroup>> gridGroups;
    Engine::Ref<Engine::UI::RectTransform> otherShop;
    Engine::Ref<Engine::UI::RectTransform> scrollShop;
    Engine::Ref<Engine::UI::RectTransform> content;
    Engine::Ref<Engine::Object> shopTitle;
    Engine::Ref<Engine::UI::ScrollView> scrollRect;

    ElementShopManager elementShopManager;
    std::vector<std::pair<std::shared_ptr<IPurchasable>, Engine::Ref<UIPurchasable>>> map;
    std::vector<Engine::Subscription> subscriptions;

    DESCRIBE(UIShop, (), (otherPacks, gridGroups, otherShop, scrollShop, content, shopTitle, scrollRect, Refresh))
};

/// A button that opens the shop over the current screen.
class UIShopButton : public Engine::Component {
public:
    /// Bound to its button.
    void OnClick() { UIShop::Open(); }

    DESCRIBE(UIShopButton, (), (OnClick))
};

}  // namespace Tavimo::Runtime
