#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/RectTransform.h"
#include "framework/lists/CellPool.h"
#include "framework/lists/ListLayout.h"
#include "framework/lists/RecyclingListView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A general list over a scroll view: plain cell data, each naming the cell view that shows it, and a few cell
/// views made from templates and lent to the rows in sight. Shop carousels, the lives list, clans and events use it.
namespace Scroller {

class IDetermine {
public:
    virtual ~IDetermine() = default;
    /// The `CellIdentifier` of the cell view that shows this data.
    virtual std::string Identifier() const = 0;
};

class ICellData : public IDetermine {};

using CellList = std::vector<std::shared_ptr<ICellData>>;

/// A cell view: a component on the root of a cell template.
class ICellView : public Brackwell::Runtime::Lists::ICellView {
public:
    virtual std::string CellIdentifier() const = 0;
    virtual void RefreshCellView() = 0;
    int cellIndex = 0;
    int dataIndex = 0;
    bool active = false;
    virtual Engine::Transform& Transform() = 0;
    /// Shows the items from `startingIndex` on (one row's worth).
    virtual void SetData(const CellList& data, int startingIndex) = 0;
    /// The row's length along the list.
    virtual float CellViewSize(const ICellData& data) = 0;

    std::string ViewKind() const override { return CellIdentifier(); }
};

class IScrollView {
public:
    virtual ~IScrollView() = default;
    virtual ICellView* GetCellViewAtDataIndex(int dataIndex) = 0;
    virtual void LoadData(CellList data) = 0;
    virtual void ReloadData() = 0;
    virtual void RefreshActiveCellView() = 0;
    virtual int GetCurrentCellViewIndexAtPosition() = 0;
    virtual void ScrollToItem(int index, float duration, Engine::Ease ease, std::function<void()> completeAction) = 0;
};

/// One row of an `AdvanceScrollView`.
struct AdvanceRow : Brackwell::Runtime::Lists::Row {};

/// Rows of `numberOfCellsPerRow` items, laid along the list's one axis (vertical unless `horizontal`), and views
/// only for the rows in sight, recycled by identifier as the list scrolls. The game's recycling list under this
/// name: it needs a scroll view on its object, and its cell templates are `cellViewWrappers`.
class AdvanceScrollView : public Brackwell::Runtime::Lists::RecyclingListView<AdvanceRow>, public IScrollView {
public:
    ICellView* GetCellViewAtDataIndex(int dataIndex) override;
    void LoadData(CellList data) override;
    /// Stores the list without reloading.
    void UpdateData(CellList data) { items = std::move(data); }
    /// Lays the rows out again and shows the start of the list.
    void ReloadData() override;
    void RefreshActiveCellView() override;
    /// The row whose start lies nearest the window's start.
    int GetCurrentCellViewIndexAtPosition() override;
    /// Brings row `index` (clamped to the rows) to the window's start over `duration` seconds, then calls
    /// `completeAction`; 0 or below jumps at once.
    void ScrollToItem(int index, float duration, Engine::Ease ease, std::function<void()> completeAction) override;
    /// Jumps to the item at once.
    void MoveScrollViewToItem(int index) { ScrollToItem(index, 0, Engine::Ease::Linear, nullptr); }
    void ScrollToTop() { SetPosition(0); }

    const CellList& Data() const { return items; }
    /// Rows: the data count over `numberOfCellsPerRow`, rounded up.
    int NumberOfCells() const;
    /// Rows that hold a view now.
    int RowsShown() const;

protected:
    Brackwell::Runtime::Lists::Layout& TheLayout() override;
    Brackwell::Runtime::Lists::Order& TheOrder() override { return ascending; }
    Brackwell::Runtime::Lists::CellPool& Pool() override { return pool; }
    float RowLength(int index) override;
    void OnCreate() override;

private:
    class RowItems;

    CellList items;
    std::vector<Engine::Ref<Engine::Object>> cellViewWrappers;
    int numberOfCellsPerRow = 1;
    bool horizontal = false;

    Brackwell::Runtime::Lists::Vertical vertical;
    Brackwell::Runtime::Lists::Horizontal across;
    Brackwell::Runtime::Lists::Ascending ascending;
    Brackwell::Runtime::Lists::CellPool pool;
    /// The template's view for each identifier.
    std::map<std::string, ICellView*> cellViewsDict;

    DESCRIBE(AdvanceScrollView, (RecyclingListView<AdvanceRow>), (cellViewWrappers, numberOfCellsPerRow, horizontal))
};

}  // namespace Scroller
