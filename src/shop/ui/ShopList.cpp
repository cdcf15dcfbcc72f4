/*
 * Shows the shop's rows and recycles the pack views in them. A row's data picks the row view by
 * its kind; a pack row then borrows one view for each pack through `Lend`, binds the pack to it,
 * and gives the views back through `Return` when it is shown again or released. Returned views
 * wait under an inactive park object, queued by template path, and `Lend` takes from that queue
 * before it makes a new one. `RowLength` borrows from the same stock to measure a template it has
 * not met yet.
 */
#include "shop/ui/ShopList.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"
#include "shop/iap/Adapter.h"
#include "shop/packs/StorePacks.h"

#include <algorithm>
#include <stdexcept>

namespace Tavimo::Runtime {
namespace {

constexpr const char* PARK_NAME = ">------> pack views <-------<";

}  // namespace

void ShopTitleRow::Show(const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void ShopPackRow::Show(ShopList& list, const std::vector<std::shared_ptr<IPurchasable>>& packs, bool wide) {
    // The same row view is shown again with other packs, so the views of the last ones go back
    // first.
    Empty(list);
    if (auto* layout = GetComponent<Engine::UI::HorizontalLayout>()) {
        // Wide and grid rows share this view class, so the setting is written at each showing: a
        // view last used for a wide row may now hold a grid.
        layout->SetControl(0, wide, wide);
    }
    for (const auto& pack : packs) {
        // A pack without a view is passed over, so `views` can be shorter than `packs`.
        if (UIPurchasable* view = list.Lend(pack, GetTransform())) {
            if (!wide) {
                auto& rect = Engine::UI::RectTransform::Of(*view);
                rect.SetSize(0, cellSize.x);
                rect.SetSize(1, cellSize.y);
            }
            // Binding comes after lending, since `Lend` puts the template's texts back into a
            // reused view and would wipe out what was bound.
            Adapter::Bind(pack, *view);
            views.emplace_back(view);
        }
    }
}

void ShopPackRow::Empty(ShopList& list) {
    for (const auto& view : views) {
        if (view) {
            list.Return(*view);
        }
    }
    // Forgetting the views makes a second call harmless, as when a released row is shown again: a
    // view returned twice would wait twice and could be lent to two packs at once.
    views.clear();
}

void ShopRowData::Craw(Brackwell::Runtime::Lists::ICellView* cellView) {
    if (kind == Kind::Title) {
        if (auto* row = Brackwell::Runtime::Lists::ViewAs<ShopTitleRow>(cellView)) {
            row->Show(title);
        }
    } else if (auto* row = Brackwell::Runtime::Lists::ViewAs<ShopPackRow>(cellView)) {
        row->Show(*list, packs, kind == Kind::Wide);
    }
}

void ShopRowData::Released(Brackwell::Runtime::Lists::ICellView& cellView) {
    // A title row borrows nothing, so only pack rows have something to give back.
    if (auto* row = dynamic_cast<ShopPackRow*>(&cellView)) {
        row->Empty(*list);
    }
}

std::type_index ShopRowData::ViewType() const {
    return kind == Kind::Title ? std::type_index(typeid(ShopTitleRow)) : std::type_index(typeid(ShopPackRow));
}

void ShopList::OnCreate() {
    if (!titleRow || !packRow) {
        throw std::logic_error("the shop's list needs its title and pack row templates");
    }
    // The pool and the park are set up before the base class's `OnCreate`, so that they exist for
    // whatever it asks of this list.
    pool.Build({titleRow.Get(), packRow.Get()}, GetObject());
    Engine::Object& parked = Engine::Scene::Create<Engine::UI::RectTransform>(PARK_NAME, &GetObject());
    parked.SetActive(false);
    park = &parked;
    RecyclingListView::OnCreate();
}

void ShopList::OnEnable() {
    RecyclingListView::OnEnable();
    if (onEnabled) {
        onEnabled();
    }
}

// `index` must lie within `data`, as it is not checked. For a wide row holding packs of heights
// 300 and 420 the result is 420; a pack without a template adds nothing.
float ShopList::RowLength(int index) {
    const auto* row = dynamic_cast<const ShopRowData*>(data[static_cast<size_t>(index)].get());
    if (!row || row->RowKind() == ShopRowData::Kind::Title) {
        return RecyclingListView::RowLength(index);
    }
    if (row->RowKind() == ShopRowData::Kind::Grid) {
        return packRow->GetObject().GetComponent<ShopPackRow>()->CellSize().y;
    }
    float tallest = 0;
    for (const auto& pack : row->Packs()) {
        // Through a reference to the object, `typeid` gives the pack's own class, the key its
        // template is registered under.
        const IPurchasable& shown = *pack;
        const std::string* path = ElementShopManager::PathOf(typeid(shown));
        if (!path) {
            continue;
        }
        auto found = heightOf.find(*path);
        if (found == heightOf.end()) {
            // The first pack of a template is measured on a real view, which then waits in the
            // park for a row to use it. Later packs of that template take the kept height; if no
            // view could be made, the kept height is 0.
            UIPurchasable* view = Lend(pack, park->GetTransform());
            found = heightOf.emplace(*path, view ? Engine::UI::RectTransform::Of(*view).Size().y : 0.0f).first;
            if (view) {
                Return(*view);
            }
        }
        tallest = std::max(tallest, found->second);
    }
    return tallest;
}

UIPurchasable* ShopList::Lend(const std::shared_ptr<IPurchasable>& purchasable, Engine::Transform& parent) {
    if (!purchasable) {
        return nullptr;
    }
    const IPurchasable& pack = *purchasable;
    const std::string* path = ElementShopManager::PathOf(typeid(pack));
    if (!path) {
        Platform::Log::Error("the shop has no view for {}", typeid(pack).name());
        return nullptr;
    }
    UIPurchasable* view = nullptr;
    // The step of the loop runs after the body, so the view just taken also leaves the queue
    // before the condition ends the loop.
    for (auto& waiting = idle[*path]; !view && !waiting.empty(); waiting.pop_front()) {
        // A view destroyed while it waited is passed over.
        view = waiting.front().Get();
    }
    if (view) {
        view->GetObject().SetParent(&parent.GetObject(), false);
        view->GetObject().SetActive(true);
        for (const auto& [label, text] : madeTexts[view]) {
            if (label) {
                label->SetText(text);
            }
        }
    } else {
        view = elementShopManager.Get(typeid(pack), parent);
        if (!view) {
            return nullptr;
        }
        pathOf[view] = *path;
        // Recorded before the view is handed out for binding, so these are still the template's
        // own texts.
        auto& texts = madeTexts[view];
        for (Engine::UI::Label* label : view->GetObject().GetComponentsInChildren<Engine::UI::Label>(true)) {
            texts.emplace_back(label, label->GetText());
        }
        ++packViewsMade;
    }
    // A row borrows its views in pack order, and going last each time keeps the siblings in that
    // order.
    view->GetObject().SetAsLastSibling();
    // Named after its product, and its buy button after the view, so that each can be told apart.
    if (const auto* store = dynamic_cast<const StorePack*>(&pack)) {
        view->GetObject().SetName(store->ProductId());
        for (ButtonPurchase* button : view->GetObject().GetComponentsInChildren<ButtonPurchase>(true)) {
            button->GetObject().SetName("buy-" + store->ProductId());
        }
    }
    return view;
}

void ShopList::Return(UIPurchasable& view) {
    // Only views made by `Lend` have a path here; another view is left untouched.
    const auto found = pathOf.find(&view);
    if (found == pathOf.end()) {
        return;
    }
    view.GetObject().SetParent(park.Get(), false);
    view.GetObject().SetActive(false);
    idle[found->second].emplace_back(&view);
}

}  // namespace Tavimo::Runtime
