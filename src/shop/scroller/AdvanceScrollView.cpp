/*
 * Shows a flat list of items as rows of one or more cells, on top of a recycling list. OnCreate
 * reads the cell templates, ReloadData groups the items into rows, and each row fills a view
 * chosen by its first item's identifier. Items may arrive before the templates are read; they are
 * kept and laid out in OnCreate. Row numbers count the rows of the items, while list positions
 * count only the rows that have a template, and the methods convert between the two.
 */
#include "shop/scroller/AdvanceScrollView.h"

#include "engine/scene/Object.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Scroller {

/// The list's row for the items from `start` on, shown by a view of its first item's identifier.
class AdvanceScrollView::RowItems : public Brackwell::Runtime::Lists::ICellData {
public:
    // Keeps a pointer to the list's own vector, not a copy, so rows must be rebuilt whenever its
    // items change.
    RowItems(const CellList& items, int row, int start) : items(&items), row(row), start(start) {}

    void Craw(Brackwell::Runtime::Lists::ICellView* view) override {
        auto& cell = dynamic_cast<ICellView&>(*view);
        // The indices are set before SetData, so the view can already read them there.
        cell.cellIndex = row;
        cell.dataIndex = start;
        cell.active = true;
        cell.SetData(*items, start);
    }
    void Released(Brackwell::Runtime::Lists::ICellView& view) override {
        dynamic_cast<ICellView&>(view).active = false;
    }
    std::type_index ViewType() const override { return typeid(ICellView); }
    // The kind separates views that share one type, so a view is reused only for rows of the same
    // identifier.
    std::string ViewKind() const override { return First().Identifier(); }

    const Scroller::ICellData& First() const { return *(*items)[static_cast<size_t>(start)]; }
    int Row() const { return row; }

private:
    const CellList* items;
    int row;
    int start;
};

void AdvanceScrollView::OnCreate() {
    std::vector<Engine::UI::RectTransform*> templates;
    for (const auto& wrapper : cellViewWrappers) {
        if (!wrapper) {
            continue;
        }
        if (auto* view = wrapper->GetComponent<ICellView>()) {
            cellViewsDict[view->CellIdentifier()] = view;
            templates.push_back(&dynamic_cast<Engine::UI::RectTransform&>(wrapper->GetTransform()));
            wrapper->SetActive(false);
        }
    }
    pool.Build(templates, GetObject());
    RecyclingListView::OnCreate();
    if (!items.empty()) {
        ReloadData();
    }
}

Brackwell::Runtime::Lists::Layout& AdvanceScrollView::TheLayout() {
    if (horizontal) {
        return across;
    }
    return vertical;
}

int AdvanceScrollView::NumberOfCells() const {
    const int perRow = std::max(1, numberOfCellsPerRow);
    // Rounds up so that a partly filled last row counts: 7 items at 3 per row give (7 + 2) / 3 = 3
    // rows, and no items give 0. The minimum of 1 prevents a division by zero.
    return (static_cast<int>(items.size()) + perRow - 1) / perRow;
}

int AdvanceScrollView::RowsShown() const {
    return static_cast<int>(std::count_if(Cells().begin(), Cells().end(), [](const auto& row) { return row.view; }));
}

float AdvanceScrollView::RowLength(int index) {
    const auto& row = dynamic_cast<const RowItems&>(*data[static_cast<size_t>(index)]);
    // The first item decides the length of the whole row. The lookup cannot miss, because
    // ReloadData leaves out rows whose identifier has no template.
    return cellViewsDict.at(row.First().Identifier())->CellViewSize(row.First());
}

void AdvanceScrollView::LoadData(CellList newData) {
    items = std::move(newData);
    ReloadData();
}

void AdvanceScrollView::ReloadData() {
    if (cellViewsDict.empty()) {
        // Data that comes before the list was first active (an answer faster than its screen) waits for it: the
        // templates are read then.
        return;
    }
    // Views are given back before the rows they show are dropped.
    RecycleAll();
    data.clear();
    const int perRow = std::max(1, numberOfCellsPerRow);
    for (int row = 0; row < NumberOfCells(); ++row) {
        const int start = row * perRow;
        const auto& first = items[static_cast<size_t>(start)];
        // A row that no template shows is left out, as if 0 long.
        if (!first || !cellViewsDict.contains(first->Identifier())) {
            Platform::Log::Warning("a list has no cell view \"{}\"", first ? first->Identifier() : "");
            continue;
        }
        data.push_back(std::make_shared<RowItems>(items, row, start));
    }
    Initialize();
    SetPosition(0);
}

// Views carry the index of their row's first item. At 3 per row, 3 finds the second row while 4
// gives null, as does a row that is not shown.
ICellView* AdvanceScrollView::GetCellViewAtDataIndex(int dataIndex) {
    for (const auto& row : Cells()) {
        if (auto* view = dynamic_cast<ICellView*>(row.view.Get()); view && view->dataIndex == dataIndex) {
            return view;
        }
    }
    return nullptr;
}

void AdvanceScrollView::RefreshActiveCellView() {
    for (const auto& row : Cells()) {
        if (auto* view = dynamic_cast<ICellView*>(row.view.Get())) {
            view->RefreshCellView();
        }
    }
}

int AdvanceScrollView::GetCurrentCellViewIndexAtPosition() {
    const auto& rows = Cells();
    if (rows.empty()) {
        return 0;
    }
    const float at = Position();
    auto best = static_cast<size_t>(RowAt(at));
    // Picks the nearer of two neighbouring rows: at 60, between rows at 0 and 100, the distances
    // are 60 and 40, so the second wins.
    if (best + 1 < rows.size() && std::abs(rows[best + 1].point - at) < std::abs(rows[best].point - at)) {
        ++best;
    }
    return dynamic_cast<const RowItems&>(*rows[best].data).Row();
}

void AdvanceScrollView::ScrollToItem(int index, float duration, Engine::Ease ease,
                                     std::function<void()> completeAction) {
    // The list's rows leave out the rows that no template shows: the nearest at or after `index` stands for it.
    int listRow = static_cast<int>(data.size()) - 1;
    // If row 2 of rows 0 to 4 was left out, the list holds 0, 1, 3 and 4, and asking for 2 goes to
    // position 2, which is row 3. An index past the end goes to the last row.
    for (size_t i = 0; i < data.size(); ++i) {
        if (dynamic_cast<const RowItems&>(*data[i]).Row() >= index) {
            listRow = static_cast<int>(i);
            break;
        }
    }
    JumpTo(listRow, Brackwell::Runtime::Lists::Align::Start, duration, ease, std::move(completeAction));
}

}  // namespace Scroller
