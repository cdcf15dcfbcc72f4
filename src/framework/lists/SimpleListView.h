#pragma once

#include "engine/scene/Component.h"
#include "framework/lists/CellPool.h"
#include "framework/lists/ListCell.h"
#include "framework/lists/ListLayout.h"
#include "framework/lists/RecyclingListView.h"
#include "framework/serialization/Wrapper.h"

#include <memory>
#include <vector>

/// The game's recycling list view, under the leaderboards, friend lists and ranking boards.
namespace Tavimo::Runtime::Leaderboard::CustomListView {

/// One row of a `SimpleListView`.
struct SimpleCell : Brackwell::Runtime::Lists::Row {
    using ICellData = Brackwell::Runtime::Lists::ICellData;
    using ICellView = Brackwell::Runtime::Lists::ICellView;
};

/// The data of a row shown by a view of class `T`, a component that is a `SimpleCell::ICellView`.
template <class T>
class SimpleCellData : public SimpleCell::ICellData {
public:
    void Craw(SimpleCell::ICellView* cellView) override { Setup(Brackwell::Runtime::Lists::ViewAs<T>(cellView)); }
    std::type_index ViewType() const override { return typeid(T); }

protected:
    /// Fills the row's view; null when handed none.
    virtual void Setup(T* cellView) = 0;
};

using Vertical = Brackwell::Runtime::Lists::KindOf<Brackwell::Runtime::Lists::Vertical, SimpleCell>;
using Horizontal = Brackwell::Runtime::Lists::KindOf<Brackwell::Runtime::Lists::Horizontal, SimpleCell>;
using Ascending = Brackwell::Runtime::Lists::KindOf<Brackwell::Runtime::Lists::Ascending, SimpleCell>;
using Descending = Brackwell::Runtime::Lists::KindOf<Brackwell::Runtime::Lists::Descending, SimpleCell>;

/// The views of a `SimpleListView`: one template (a rect with a layout element and a view component) for each
/// class of view, kept in wrappers.
class CellCreator : public Engine::Component {
public:
    Brackwell::Runtime::Lists::CellPool& Pool() { return pool; }

protected:
    void OnCreate() override;

private:
    std::vector<InterfaceWrapper::Runtime::Wrapper<Engine::UI::RectTransform>> cellTemplates;
    Brackwell::Runtime::Lists::CellPool pool;

    DESCRIBE(CellCreator, (), (cellTemplates))
};

/// Needs a scroll view and a `CellCreator` on its object. See `RecyclingListView` for what owners do.
class SimpleListView : public Brackwell::Runtime::Lists::RecyclingListView<SimpleCell> {
public:
    using Layout = Brackwell::Runtime::Lists::Layout;
    using Order = Brackwell::Runtime::Lists::Order;

    /// Runs the scroll handling for the scroll view's current position.
    void RefreshView() { OnValueChanged(ScrollRect().NormalizedPosition()); }
    /// Removes data row `id` (and gives its view back when `releaseView`). The rows are laid out again only by the
    /// next `Initialize`.
    using RecyclingListView::RemoveData;
    using RecyclingListView::RemoveDataAt;

protected:
    Layout& TheLayout() override { return *layout.Value(); }
    Order& TheOrder() override { return *order.Value(); }
    Brackwell::Runtime::Lists::CellPool& Pool() override;

private:
    Engine::Ref<CellCreator> creator;
    InterfaceWrapper::Runtime::Wrapper<Layout> layout{std::make_shared<Vertical>()};
    InterfaceWrapper::Runtime::Wrapper<Order> order{std::make_shared<Ascending>()};

    DESCRIBE(SimpleListView, (RecyclingListView<SimpleCell>), (layout, order))
};

/// Its components and the kinds of layout and order that templates may name.
void Register();

}  // namespace Tavimo::Runtime::Leaderboard::CustomListView
