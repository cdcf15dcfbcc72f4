/*
 * Builds the shop's rows from the packs on offer, hands them to the list and animates those in
 * sight. `Fill` is the centre: the list calls it from the top when it is switched on, and
 * `Refresh` calls it in place after a purchase or once the store is ready. It takes the data from
 * `Rows`, has the list lay it out, and only then runs `Entrance`, which needs the row views that
 * the layout produced. Coin groups may swap their packs for ones with configured amounts before
 * the rows are cut.
 */
#include "shop/ui/UIShop.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "framework/popups/PopUp.h"
#include "net/config/VeltraConfig.h"
#include "shop/IapCoinPackConfig.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/packs/StorePacks.h"

#include <algorithm>
#include <charconv>

namespace Tavimo::Runtime {
namespace {

using RemoteConfig::IapCoinPackConfig;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

/// The width of the screen in the canvas units of `rect`: that of its outermost rect.
float ScreenWidth(Engine::UI::RectTransform& rect) {
    // Starts at the rect itself, so one with no rect above it gives its own width.
    Engine::UI::RectTransform* outer = &rect;
    for (Engine::Transform* at = rect.Parent(); at; at = at->Parent()) {
        if (auto* up = dynamic_cast<Engine::UI::RectTransform*>(at)) {
            outer = up;
        }
    }
    return outer->Size().x;
}

// Reads a whole number, or 0 when the text is anything else. Leading spaces are skipped but
// trailing characters are not allowed: " 500" gives 500, while "500 ", "12x", an empty text and a
// number too large for an int give 0. A minus sign is accepted, so "-5" gives -5.
int ParseOr0(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

std::vector<std::shared_ptr<IPurchasable>> UIShop::ShopCoinGroup::Packs() {
    // The flag is read at each call, so the group can change between the two sets of packs from
    // one filling to the next.
    return VeltraConfig::Instance<IapCoinPackConfig>()->ActivateIapCoinPacksConfig ? FetchData() : packs;
}

std::vector<std::shared_ptr<IPurchasable>> UIShop::ShopCoinGroup::FetchData() {
    // The first result is kept for the life of this group, even an empty one, so later changes to
    // the configured text have no effect on it and refreshes reuse the same pack objects.
    if (ConfigPacks) {
        return *ConfigPacks;
    }
    std::vector<int> values;
    const std::string text = VeltraConfig::Instance<IapCoinPackConfig>()->IapCoinPacksValue;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        // An empty field still yields a value, which keeps the later ones in position: "100,,300"
        // becomes 100, 0, 300. After the last comma the count runs past the end, and `substr` cuts
        // it to what is left.
        values.push_back(ParseOr0(std::string_view(text).substr(start, comma - start)));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    std::vector<std::shared_ptr<IPurchasable>> made;
    // Values and packs are matched by position, and the surplus of the longer list is dropped.
    // With three packs, "100,0,300" keeps the first and the third.
    for (size_t i = 0; i < std::min(packs.size(), values.size()); ++i) {
        if (values[i] <= 0) {
            continue;
        }
        // The group's packs must be non-null `CoinPack` objects; another class makes this cast
        // throw `std::bad_cast`.
        const auto& model = dynamic_cast<const CoinPack&>(*packs[i]);
        // A new pack is filled instead of changing the template's, which `Packs` still returns
        // when the configuration is off.
        auto pack = std::make_shared<CoinPack>();
        pack->coinGift = std::make_shared<CoinGift>(values[i]);
        pack->product = model.product;
        pack->where = model.where;
        pack->itemId = model.itemId;
        pack->showTag = model.showTag;
        pack->tagName = model.tagName;
        made.push_back(std::move(pack));
    }
    ConfigPacks = made;
    return made;
}

UIShop* UIShop::Open() {
    UIShop* shop = Brackwell::Runtime::PopUp::GetDefault<UIShop>(false);
    if (shop) {
        Brackwell::Runtime::PopUp::Show(shop->GetObject());
    }
    return shop;
}

Engine::Sequence UIShop::Build(Engine::Transform& content, int& index) {
    // Shrunk at once rather than when its turn comes, so the content stays out of sight while it
    // waits.
    content.SetLocalScale({0, 0, 0});
    ++index;
    Engine::Sequence sequence;
    // The first element waits 0 seconds and the third 0.2, as `index` was 2 on entry and is 3
    // here.
    sequence.AppendInterval(static_cast<float>(index - 1) * INTERVAL);
    sequence.Append(Engine::Tweens::Scale(content, 1.0f, ANIMATION_TIME).SetEase(Engine::Ease::OutBack));
    return sequence;
}

Engine::Sequence UIShop::SlideBuild(Engine::Transform& content, int& index) {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&content);
    Engine::Sequence sequence;
    ++index;
    sequence.AppendInterval(static_cast<float>(index - 1) * INTERVAL);
    if (rect) {
        // Moved out at once, before the wait has passed. The slide ends at (0, 0), so that must be
        // the content's resting position.
        rect->SetAnchoredPosition({ScreenWidth(*rect), 0});
        sequence.Append(Engine::Tweens::To(rect->AnchoredPositionProperty(), Engine::Vector2{0, 0}, ANIMATION_TIME)
                            .SetEase(Engine::Ease::OutBack));
    }
    return sequence;
}

Engine::Transform* UIShop::Get(Engine::Transform& parent) {
    // Animating the child leaves the view itself where the layout put it.
    return parent.GetObject().ChildCount() > 0 ? &parent.GetObject().Child(0).GetTransform() : nullptr;
}

std::vector<std::shared_ptr<Brackwell::Runtime::Lists::ICellData>> UIShop::Rows() {
    std::vector<std::shared_ptr<Brackwell::Runtime::Lists::ICellData>> rows;
    if (!scrollRect) {
        return rows;
    }
    ShopList& list = *scrollRect;
    const auto offered = [](const std::vector<std::shared_ptr<IPurchasable>>& packs) {
        std::vector<std::shared_ptr<IPurchasable>> kept;
        for (const auto& pack : packs) {
            if (!pack) {
                continue;
            }
            const IPurchasable& shown = *pack;
            // Packs without a registered template are dropped here, since `Lend` would return null
            // for them and leave their grid row short. The null check above matters too:
            // `ShopList::RowLength` dereferences the packs of a wide row unchecked.
            if (ElementShopManager::PathOf(typeid(shown)) && pack->Available()) {
                kept.push_back(pack);
            }
        }
        return kept;
    };
    if (!shopTitle.empty()) {
        rows.push_back(std::make_shared<ShopRowData>(list, shopTitle));
    }
    for (const auto& pack : offered(otherPacks)) {
        rows.push_back(std::make_shared<ShopRowData>(list, ShopRowData::Kind::Wide, std::vector{pack}));
    }
    for (const auto& group : gridGroups) {
        if (!group) {
            continue;
        }
        const std::vector<std::shared_ptr<IPurchasable>> packs = offered(group->Packs());
        // Decided before the title is added, so an empty group leaves no lone heading.
        if (packs.empty()) {
            continue;
        }
        if (group->hasTitle) {
            rows.push_back(std::make_shared<ShopRowData>(list, group->title));
        }
        // At least 1, since a step of 0 would never end the loop below. Seven packs in three
        // columns make rows of 3, 3 and 1.
        const auto columns = static_cast<size_t>(std::max(1, group->columns));
        for (size_t start = 0; start < packs.size(); start += columns) {
            const auto end = packs.begin() + static_cast<std::ptrdiff_t>(std::min(packs.size(), start + columns));
            rows.push_back(std::make_shared<ShopRowData>(
                list, ShopRowData::Kind::Grid, std::vector(packs.begin() + static_cast<std::ptrdiff_t>(start), end)));
        }
    }
    return rows;
}

void UIShop::OnCreate() {
    if (scrollRect) {
        // The list is switched on after the shop, each time the shop shows: the rows go in once it can hold them.
        scrollRect->onEnabled = [this] { Fill(true); };
    }
}

void UIShop::OnEnable() {
    subscriptions.push_back(
        Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { Refresh(); }));
    subscriptions.push_back(IAPManager::onInitPurchaserSuccessEvent.Subscribe(*this, [this] { Refresh(); }));
}

void UIShop::OnDisable() {
    for (Engine::Subscription& subscription : subscriptions) {
        subscription.Unsubscribe();
    }
    // Emptied so that subscriptions do not pile up over repeated showings; `OnEnable` adds new
    // ones.
    subscriptions.clear();
    // Finished rather than stopped: a pack view left half grown would show so when a later row borrows it.
    Engine::Tweens::Kill(*this, true);
}

void UIShop::Refresh() {
    Fill(false);
}

void UIShop::Fill(bool fromTop) {
    // Nothing is lost by skipping a hidden list, as it is filled again through `onEnabled` when it
    // is switched on.
    if (!scrollRect || !scrollRect->GetObject().ActiveInHierarchy()) {
        return;
    }
    ShopList& list = *scrollRect;
    list.data = Rows();
    if (fromTop) {
        list.Initialize();
        list.SetPosition(0);
    } else {
        list.Relayout();
    }
    Entrance();
}

void UIShop::Entrance() {
    // An entrance still running is finished first, so that two animations never drive the same
    // content.
    Engine::Tweens::Kill(*this, true);
    Engine::Sequence entrance;
    // The target is what lets `Kill(*this, ...)` find this sequence, here and in `OnDisable`.
    entrance.SetTarget(*this);
    int index = 0;
    const auto join = [&](Engine::Transform* first, bool slide) {
        // A view with no child is skipped before `index` moves, so it leaves no gap in the timing.
        if (first) {
            // Joined parts start together, and the stagger comes from the wait each one begins
            // with. As `index` runs on across rows, a title, one wide pack and a grid row of three
            // start at 0, 0.1, 0.2, 0.3 and 0.4 seconds.
            entrance.Join(slide ? SlideBuild(*first, index) : Build(*first, index));
        }
    };
    const auto& rows = scrollRect->Cells();
    // `Bottom()` is included, and when it is below 0 the loop does not run.
    for (int i = std::max(0, scrollRect->Top()); i <= scrollRect->Bottom(); ++i) {
        const auto* data = dynamic_cast<const ShopRowData*>(rows[static_cast<size_t>(i)].data.get());
        Brackwell::Runtime::Lists::ICellView* view = rows[static_cast<size_t>(i)].view.Get();
        if (!data || !view) {
            continue;
        }
        if (data->RowKind() == ShopRowData::Kind::Title) {
            join(Get(Brackwell::Runtime::Lists::ComponentOf(*view).GetTransform()), false);
        } else if (auto* packRow = dynamic_cast<ShopPackRow*>(view)) {
            for (const auto& pack : packRow->Views()) {
                if (pack) {
                    join(Get(pack->GetTransform()), data->RowKind() == ShopRowData::Kind::Wide);
                }
            }
        }
    }
}

}  // namespace Tavimo::Runtime
