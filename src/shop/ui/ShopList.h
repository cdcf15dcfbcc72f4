#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/lists/CellPool.h"
#include "framework/lists/ListCell.h"
#include "framework/lists/ListLayout.h"
#include "framework/lists/RecyclingListView.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/UIPurchasable.h"
#include "shop/ui/ElementShopManager.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime {

class ShopList;

/// One row of the shop's list.
struct ShopRow : Brackwell::Runtime::Lists::Row {};

/// A title row's view: a banner whose label shows the row's text.
class ShopTitleRow : public Engine::Component, public Brackwell::Runtime::Lists::ICellView {
public:
    void Show(const std::string& text);

private:
    Engine::Ref<Engine::UI::Label> label;

    DESCRIBE(ShopTitleRow, (), (label))
};

/// A pack row's view: the views of its packs side by side, in the row's order. A wide row's one pack takes the
/// row's whole width; each pack of a grid row is `cellSize`.
class ShopPackRow : public Engine::Component, public Brackwell::Runtime::Lists::ICellView {
public:
    void Show(ShopList& list, const std::vector<std::shared_ptr<IPurchasable>>& packs, bool wide);
    /// Gives the pack views back to the list.
    void Empty(ShopList& list);
    const std::vector<Engine::Ref<UIPurchasable>>& Views() const { return views; }
    Engine::Vector2 CellSize() const { return cellSize; }

private:
    Engine::Vector2 cellSize{280, 400};
    std::vector<Engine::Ref<UIPurchasable>> views;

    DESCRIBE(ShopPackRow, (), (cellSize))
};

/// What a row of the shop shows: a title, or packs.
class ShopRowData : public Brackwell::Runtime::Lists::ICellData {
public:
    enum class Kind { Title, Wide, Grid };

    ShopRowData(ShopList& list, std::string title) : list(&list), kind(Kind::Title), title(std::move(title)) {}
    ShopRowData(ShopList& list, Kind kind, std::vector<std::shared_ptr<IPurchasable>> packs)
        : list(&list), kind(kind), packs(std::move(packs)) {}

    void Craw(Brackwell::Runtime::Lists::ICellView* cellView) override;
    void Released(Brackwell::Runtime::Lists::ICellView& cellView) override;
    std::type_index ViewType() const override;

    Kind RowKind() const { return kind; }
    const std::string& Title() const { return title; }
    const std::vector<std::shared_ptr<IPurchasable>>& Packs() const { return packs; }

private:
    ShopList* list;
    Kind kind;
    std::string title;
    std::vector<std::shared_ptr<IPurchasable>> packs;
};

/// The shop's rows on the game's recycling list: titles, wide rows of one featured pack, and grid rows of a few
/// packs. Only the rows in the window own a row view, and the pack views they show are lent by the list, one kind
/// of view for each shop template, and come back when their row leaves the window. Its row templates are
/// `titleRow` (with a `ShopTitleRow`, as tall as its layout element says) and `packRow` (with a `ShopPackRow`).
/// Needs a scroll view on its object.
class ShopList : public Brackwell::Runtime::Lists::RecyclingListView<ShopRow> {
public:
    /// Called each time the list is switched on, once it is ready to take rows: the shop fills it then.
    std::function<void()> onEnabled;

    /// A view of `purchasable`'s shop template under `parent`, named after its product; null when its class has no
    /// template.
    UIPurchasable* Lend(const std::shared_ptr<IPurchasable>& purchasable, Engine::Transform& parent);
    /// Takes a lent view back, switched off, to wait for the next row of its template.
    void Return(UIPurchasable& view);
    /// The pack views made so far, lent or waiting.
    size_t PackViewsMade() const { return packViewsMade; }

protected:
    Brackwell::Runtime::Lists::Layout& TheLayout() override { return vertical; }
    Brackwell::Runtime::Lists::Order& TheOrder() override { return ascending; }
    Brackwell::Runtime::Lists::CellPool& Pool() override { return pool; }
    /// A pack row is as tall as its tallest pack: a grid cell, or a wide pack's template. Worked out from the
    /// templates, since the list may be laid out while its views are not yet switched on.
    float RowLength(int index) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::RectTransform> titleRow;
    Engine::Ref<Engine::UI::RectTransform> packRow;

    Brackwell::Runtime::Lists::Vertical vertical;
    Brackwell::Runtime::Lists::Ascending ascending;
    Brackwell::Runtime::Lists::CellPool pool;
    ElementShopManager elementShopManager;
    Engine::Ref<Engine::Object> park;
    /// Waiting pack views by template path.
    std::map<std::string, std::deque<Engine::Ref<UIPurchasable>>> idle;
    /// The template path of every view made.
    std::map<const UIPurchasable*, std::string> pathOf;
    /// Every view's texts as made. A view lent again starts from them: views keep their template's price text while
    /// the store has no price, and must not keep the last pack's instead.
    std::map<const UIPurchasable*, std::vector<std::pair<Engine::Ref<Engine::UI::Label>, std::string>>> madeTexts;
    /// The height of each template's view.
    std::map<std::string, float> heightOf;
    size_t packViewsMade = 0;

    DESCRIBE(ShopList, (RecyclingListView<ShopRow>), (titleRow, packRow))
};

}  // namespace Tavimo::Runtime
