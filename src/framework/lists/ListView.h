#pragma once

#include "engine/scene/Component.h"
#include "framework/lists/CellPool.h"
#include "framework/lists/ListCell.h"
#include "framework/lists/ListLayout.h"
#include "framework/lists/RecyclingListView.h"

#include <memory>
#include <vector>

/// The list-view package: the same recycling list as the game's, with its own names, under the win-streak popup.
namespace Pennick {

/// One row of a `ListView`.
struct Cell : Brackwell::Runtime::Lists::Row {
    using IData = Brackwell::Runtime::Lists::ICellData;
    using IView = Brackwell::Runtime::Lists::ICellView;

    /// The data of a row shown by a view of class `T`, a component that is a `Cell::IView`.
    template <class T>
    class Data : public IData {
    public:
        void Craw(IView* cellView) override { SetUp(Brackwell::Runtime::Lists::ViewAs<T>(cellView)); }
        std::type_index ViewType() const override { return typeid(T); }

    protected:
        virtual void SetUp(T* cellView) = 0;
    };
};

using Vertical = Brackwell::Runtime::Lists::KindOf<Brackwell::Runtime::Lists::Vertical, Cell>;
using Horizontal = Brackwell::Runtime::Lists::KindOf<Brackwell::Runtime::Lists::Horizontal, Cell>;
using Ascending = Brackwell::Runtime::Lists::KindOf<Brackwell::Runtime::Lists::Ascending, Cell>;
using Descending = Brackwell::Runtime::Lists::KindOf<Brackwell::Runtime::Lists::Descending, Cell>;

/// The views of a `ListView`: one template rect for each class of view.
class CellCreator : public Engine::Component {
public:
    Brackwell::Runtime::Lists::CellPool& Pool() { return pool; }

protected:
    void OnCreate() override;

private:
    std::vector<Engine::Ref<Engine::UI::RectTransform>> cellTemplates;
    Brackwell::Runtime::Lists::CellPool pool;

    DESCRIBE(CellCreator, (), (cellTemplates))
};

/// Needs a scroll view and a `Pennick::CellCreator` on its object. Unlike the game's list, content that fits the
/// window switches the scroll view off for good, and each animated scroll logs where it goes.
class ListView : public Brackwell::Runtime::Lists::RecyclingListView<Cell> {
public:
    using Layout = Brackwell::Runtime::Lists::Layout;
    using Order = Brackwell::Runtime::Lists::Order;

protected:
    Layout& TheLayout() override { return *layout; }
    Order& TheOrder() override { return *order; }
    Brackwell::Runtime::Lists::CellPool& Pool() override;
    void ContentFits() override;
    void ScrollStarting(const Cell& cell, float target, float start, float delta) override;

private:
    Engine::Ref<CellCreator> creator;
    std::shared_ptr<Layout> layout = std::make_shared<Vertical>();
    std::shared_ptr<Order> order = std::make_shared<Ascending>();

    DESCRIBE(ListView, (RecyclingListView<Cell>), (layout, order))
};

/// Its components and the kinds of layout and order that templates may name.
void Register();

}  // namespace Pennick
