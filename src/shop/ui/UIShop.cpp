#include "shop/ui/UIShop.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Layout.h"
#include "framework/popups/PopUp.h"
#include "net/config/VeltraConfig.h"
#include "platform/Log.h"
#include "shop/IapCoinPackConfig.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/packs/StorePacks.h"

#include <charconv>

namespace Tavimo::Runtime {
namespace {

using RemoteConfig::IapCoinPackConfig;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

/// The width of the screen in the canvas units of `rect`: that of its outermost rect.
float ScreenWidth(Engine::UI::RectTransform& rect) {
    Engine::UI::RectTransform* outer = &rect;
    for (Engine::Transform* at = rect.Parent(); at; at = at->Parent()) {
        if (auto* up = dynamic_cast<Engine::UI::RectTransform*>(at)) {
            outer = up;
        }
    }
    return outer->Size().x;
}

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
    return VeltraConfig::Instance<IapCoinPackConfig>()->ActivateIapCoinPacksConfig ? FetchData() : packs;
}

std::vector<std::shared_ptr<IPurchasable>> UIShop::ShopCoinGroup::FetchData() {
    if (ConfigPacks) {
        return *ConfigPacks;
    }
    std::vector<int> values;
    const std::string text = VeltraConfig::Instance<IapCoinPackConfig>()->IapCoinPacksValue;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        values.push_back(ParseOr0(std::string_view(text).substr(start, comma - start)));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    std::vector<std::shared_ptr<IPurchasable>> made;
    for (size_t i = 0; i < std::min(packs.size(), values.size()); ++i) {
        if (values[i] <= 0) {
            continue;
        }
        const auto& model = dynamic_cast<const CoinPack&>(*packs[i]);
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
    content.SetLocalScale({0, 0, 0});
    ++index;
    Engine::Sequence sequence;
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
        rect->SetAnchoredPosition({ScreenWidth(*rect), 0});
        sequence.Append(Engine::Tweens::To(rect->AnchoredPositionProperty(), Engine::Vector2{0, 0}, ANIMATION_TIME)
                            .SetEase(Engine::Ease::OutBack));
    }
    return sequence;
}

Engine::Transform* UIShop::Get(Engine::Transform& parent) {
    return parent.GetObject().ChildCount() > 0 ? &parent.GetObject().Child(0).GetTransform() : nullptr;
}

void UIShop::Place(const std::shared_ptr<IPurchasable>& purchasable, Engine::UI::RectTransform& parent) {
    if (!purchasable) {
        return;
    }
    const IPurchasable& pack = *purchasable;
    UIPurchasable* view = elementShopManager.Get(typeid(pack), parent);
    if (!view) {
        Platform::Log::Error("the shop has no view for {}", typeid(pack).name());
        return;
    }
    // Named after its product, and its buy button after the view, so that each can be told apart.
    if (const auto* store = dynamic_cast<const StorePack*>(&pack)) {
        view->GetObject().SetName(store->ProductId());
        for (ButtonPurchase* button : view->GetObject().GetComponentsInChildren<ButtonPurchase>(true)) {
            button->GetObject().SetName("buy-" + store->ProductId());
        }
    }
    map.emplace_back(purchasable, Engine::Ref<UIPurchasable>(view));
}

void UIShop::OnCreate() {
    if (otherShop) {
        for (const auto& pack : otherPacks) {
            Place(pack, *otherShop);
        }
    }
    for (const auto& group : gridGroups) {
        if (group && group->container) {
            for (const auto& pack : group->Packs()) {
                Place(pack, *group->container);
            }
        }
    }
}

void UIShop::OnEnable() {
    Refresh();
    if (scrollRect && content) {
        // The list scrolls up and down only; its sideways place is the layout's.
        const float x = content->AnchoredPosition().x;
        scrollRect->SetNormalizedPosition({0, 1});
        content->SetAnchoredPosition({x, content->AnchoredPosition().y});
    }
    ForceRebuilt();
    subscriptions.push_back(
        Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { Refresh(); }));
    subscriptions.push_back(IAPManager::onInitPurchaserSuccessEvent.Subscribe(*this, [this] { Refresh(); }));
}

void UIShop::OnDisable() {
    for (Engine::Subscription& subscription : subscriptions) {
        subscription.Unsubscribe();
    }
    subscriptions.clear();
    Engine::Tweens::Kill(*this);
}

void UIShop::ForceRebuilt() {
    for (const auto& rect : {otherShop, scrollShop}) {
        if (rect) {
            Engine::UI::RebuildNow(*rect);
        }
    }
    for (const auto& group : gridGroups) {
        if (group && group->container) {
            Engine::UI::RebuildNow(*group->container);
        }
    }
    if (content) {
        Engine::UI::RebuildNow(*content);
    }
}

void UIShop::Refresh() {
    for (auto& [purchasable, view] : map) {
        if (!view) {
            continue;
        }
        const bool available = purchasable->Available();
        if (available) {
            Adapter::Bind(purchasable, *view);
        }
        view->GetObject().SetActive(available);
    }
    ForceRebuilt();

    Engine::Tweens::Kill(*this, true);
    Engine::Sequence entrance;
    entrance.SetTarget(*this);
    int index = 0;
    const auto join = [&](Engine::Transform* first, bool slide) {
        if (first) {
            entrance.Join(slide ? SlideBuild(*first, index) : Build(*first, index));
        }
    };
    if (shopTitle) {
        join(Get(shopTitle->GetTransform()), false);
    }
    const auto viewOf = [this](const std::shared_ptr<IPurchasable>& purchasable) -> UIPurchasable* {
        for (auto& [placed, view] : map) {
            if (placed == purchasable) {
                return view.Get();
            }
        }
        return nullptr;
    };
    for (const auto& pack : otherPacks) {
        if (UIPurchasable* view = viewOf(pack); view && pack->Available()) {
            join(Get(view->GetTransform()), true);
        }
    }
    for (const auto& group : gridGroups) {
        if (!group) {
            continue;
        }
        if (group->hasTitle && group->title) {
            join(Get(group->title->GetTransform()), false);
        }
        bool any = false;
        for (const auto& pack : group->Packs()) {
            if (UIPurchasable* view = viewOf(pack); view && pack->Available()) {
                any = true;
                join(Get(view->GetTransform()), false);
            }
        }
        if (!any && group->title) {
            group->title->SetActive(false);
        }
    }
}

}  // namespace Tavimo::Runtime
