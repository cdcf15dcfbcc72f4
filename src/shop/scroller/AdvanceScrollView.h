#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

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
class ICellView {
public:
    virtual ~ICellView() = default;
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

/// Rows of `numberOfCellsPerRow` items, laid along the scroll view's one axis (vertical unless `horizontal`), and
/// views only for the rows in sight, recycled by identifier as the list scrolls.
class AdvanceScrollView : public Engine::Component, public IScrollView {
public:
    ICellView* GetCellViewAtDataIndex(int dataIndex) override;
    void LoadData(CellList data) override;
    /// Stores the list without reloading.
    void UpdateData(CellList data) { this->data = std::move(data); }
    void ReloadData() override;
    void RefreshActiveCellView() override;
    int GetCurrentCellViewIndexAtPosition() override;
    void ScrollToItem(int index, float duration, Engine::Ease ease, std::function<void()> completeAction) override;
    /// Jumps to the item at once.
    void MoveScrollViewToItem(int index) { ScrollToItem(index, 0, Engine::Ease::Linear, nullptr); }
    void ScrollToTop();

    const CellList& Data() const { return data; }
    /// Rows: the data count over `numberOfCellsPerRow`, rounded up.
    int NumberOfCells() const;
    int RowsShown() const { return static_cast<int>(shown.size()); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Shown {
        int row = 0;
        ICellView* view = nullptr;
    };

    float RowSize(int row);
    float Offset(int row);
    float Scrolled() const;
    float WindowLength() const;
    void Place(int row, ICellView& view);
    ICellView* Borrow(const std::string& identifier);
    void Return(ICellView& view);
    void Window();

    CellList data;
    Engine::Ref<Engine::UI::ScrollView> scroller;
    std::vector<Engine::Ref<Engine::Object>> cellViewWrappers;
    int numberOfCellsPerRow = 1;
    bool horizontal = false;

    std::map<std::string, Engine::Object*> cellViewsDict;
    std::map<std::string, std::vector<ICellView*>> idle;
    std::vector<Shown> shown;
    std::vector<float> sizes;
    Engine::Tween scrolling;

    DESCRIBE(AdvanceScrollView, (), (scroller, cellViewWrappers, numberOfCellsPerRow, horizontal))
};

}  // namespace Scroller
