#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/tweens/Sequence.h"
#include "framework/popups/IPopUp.h"
#include "shop/iap/IPurchasable.h"
#include "shop/ui/ShopList.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavimo::Runtime {

/// The shop: every pack in groups, a strip of featured packs that slide in from the right and grids that pop in one
/// after another. Its content is data: the purchasables listed on its template, each shown in the view made from the
/// template registered for its class, on rows of one recycling list (`ShopList`): the shop's title, a wide row for
/// each featured pack, then each group's title and its packs a grid row at a time. Only packs on offer have a place.
/// After every purchase, and when the store becomes ready, the rows are made again from the packs on offer, the list
/// keeps its place, and the rows in sight play the entrance again; each showing starts at the top.
class UIShop : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UIShop";
    static constexpr float INTERVAL = 0.1f;
    static constexpr float ANIMATION_TIME = 0.3f;

    /// One grid of the shop, with its title; a group with no pack on offer shows neither.
    class ShopGroup : public Engine::Record {
    public:
        virtual std::vector<std::shared_ptr<IPurchasable>> Packs() { return packs; }

        bool hasTitle = false;
        std::string title;
        /// Packs a grid row holds.
        int columns = 3;
        std::vector<std::shared_ptr<IPurchasable>> packs;

        DESCRIBE(ShopGroup, (), (hasTitle, title, columns, packs))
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

    /// Makes the rows again from the packs on offer, keeping the list's place, and plays the entrance.
    void Refresh();

    /// The list of rows; null when the template has none.
    ShopList* List() const { return scrollRect.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The rows for the packs on offer now, in display order.
    std::vector<std::shared_ptr<Brackwell::Runtime::Lists::ICellData>> Rows();
    /// Fills the list with `Rows()`, from the top when `fromTop`, else where it stands, and plays the entrance.
    void Fill(bool fromTop);
    void Entrance();

    std::vector<std::shared_ptr<IPurchasable>> otherPacks;
    std::vector<std::shared_ptr<ShopGroup>> gridGroups;
    std::string shopTitle;
    Engine::Ref<ShopList> scrollRect;

    std::vector<Engine::Subscription> subscriptions;

    DESCRIBE(UIShop, (), (otherPacks, gridGroups, shopTitle, scrollRect, Refresh))
};

/// A button that opens the shop over the current screen.
class UIShopButton : public Engine::Component {
public:
    /// Bound to its button.
    void OnClick() { UIShop::Open(); }

    DESCRIBE(UIShopButton, (), (OnClick))
};

}  // namespace Tavimo::Runtime
