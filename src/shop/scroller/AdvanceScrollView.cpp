#include "shop/scroller/AdvanceScrollView.h"

#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace Scroller {
namespace {

ICellView* ViewOf(Engine::Object& object) {
    return object.GetComponent<ICellView>();
}

}  // namespace

void AdvanceScrollView::OnCreate() {
    for (const auto& wrapper : cellViewWrappers) {
        if (!wrapper) {
            continue;
        }
        if (ICellView* view = ViewOf(*wrapper)) {
            cellViewsDict[view->CellIdentifier()] = wrapper.Get();
            wrapper->SetActive(false);
        }
    }
}

int AdvanceScrollView::NumberOfCells() const {
    const int perRow = std::max(1, numberOfCellsPerRow);
    return (static_cast<int>(data.size()) + perRow - 1) / perRow;
}

float AdvanceScrollView::RowSize(int row) {
    const int item = row * std::max(1, numberOfCellsPerRow);
    if (item >= static_cast<int>(data.size()) || !data[item]) {
        return 0;
    }
    const auto found = cellViewsDict.find(data[item]->Identifier());
    if (found == cellViewsDict.end()) {
        return 0;
    }
    return ViewOf(*found->second)->CellViewSize(*data[item]);
}

float AdvanceScrollView::Offset(int row) {
    float offset = 0;
    for (int i = 0; i < row && i < static_cast<int>(sizes.size()); ++i) {
        offset += sizes[i];
    }
    return offset;
}

float AdvanceScrollView::Scrolled() const {
    Engine::UI::RectTransform* content = scroller ? scroller->Content() : nullptr;
    if (!content) {
        return 0;
    }
    return horizontal ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
}

float AdvanceScrollView::WindowLength() const {
    const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(&GetTransform());
    return rect ? (horizontal ? rect->Size().x : rect->Size().y) : 0;
}

void AdvanceScrollView::LoadData(CellList newData) {
    data = std::move(newData);
    ReloadData();
}

void AdvanceScrollView::ReloadData() {
    for (Shown& each : shown) {
        Return(*each.view);
    }
    shown.clear();
    sizes.clear();
    const int rows = NumberOfCells();
    float length = 0;
    for (int row = 0; row < rows; ++row) {
        sizes.push_back(RowSize(row));
        length += sizes.back();
    }
    if (Engine::UI::RectTransform* content = scroller ? scroller->Content() : nullptr) {
        const Engine::Vector2 size = content->SizeDelta();
        content->SetSizeDelta(horizontal ? Engine::Vector2{length, size.y} : Engine::Vector2{size.x, length});
        content->SetAnchoredPosition({0, 0});
    }
    Window();
}

void AdvanceScrollView::OnUpdate() {
    Window();
}

void AdvanceScrollView::Window() {
    const float from = Scrolled();
    const float to = from + std::max(WindowLength(), 1.0f);
    std::vector<Shown> keep;
    for (Shown& each : shown) {
        const float start = Offset(each.row);
        if (start + sizes[each.row] < from || start > to) {
            Return(*each.view);
        } else {
            keep.push_back(each);
        }
    }
    shown = std::move(keep);
    const int perRow = std::max(1, numberOfCellsPerRow);
    float start = 0;
    for (int row = 0; row < static_cast<int>(sizes.size()); start += sizes[row], ++row) {
        if (start + sizes[row] < from || start > to) {
            continue;
        }
        if (std::any_of(shown.begin(), shown.end(), [row](const Shown& each) { return each.row == row; })) {
            continue;
        }
        const int item = row * perRow;
        ICellView* view = data[item] ? Borrow(data[item]->Identifier()) : nullptr;
        if (!view) {
            continue;
        }
        view->cellIndex = row;
        view->dataIndex = item;
        view->active = true;
        Place(row, *view);
        view->SetData(data, item);
        shown.push_back({row, view});
    }
}

void AdvanceScrollView::Place(int row, ICellView& view) {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&view.Transform());
    if (!rect) {
        return;
    }
    const float middle = Offset(row) + sizes[row] / 2;
    rect->SetAnchoredPosition(horizontal ? Engine::Vector2{middle, 0} : Engine::Vector2{0, -middle});
}

ICellView* AdvanceScrollView::Borrow(const std::string& identifier) {
    std::vector<ICellView*>& spare = idle[identifier];
    if (!spare.empty()) {
        ICellView* view = spare.back();
        spare.pop_back();
        view->Transform().GetObject().SetActive(true);
        return view;
    }
    const auto found = cellViewsDict.find(identifier);
    Engine::UI::RectTransform* content = scroller ? scroller->Content() : nullptr;
    if (found == cellViewsDict.end() || !content) {
        Platform::Log::Warning("a list has no cell view \"{}\"", identifier);
        return nullptr;
    }
    Engine::Object& made = Engine::Templates::Clone(*found->second, &content->GetObject());
    made.SetActive(true);
    return ViewOf(made);
}

void AdvanceScrollView::Return(ICellView& view) {
    view.active = false;
    view.Transform().GetObject().SetActive(false);
    idle[view.CellIdentifier()].push_back(&view);
}

ICellView* AdvanceScrollView::GetCellViewAtDataIndex(int dataIndex) {
    for (const Shown& each : shown) {
        if (each.view->dataIndex == dataIndex) {
            return each.view;
        }
    }
    return nullptr;
}

void AdvanceScrollView::RefreshActiveCellView() {
    for (const Shown& each : shown) {
        each.view->RefreshCellView();
    }
}

int AdvanceScrollView::GetCurrentCellViewIndexAtPosition() {
    const float at = Scrolled();
    int best = 0;
    float distance = INFINITY;
    for (int row = 0; row < static_cast<int>(sizes.size()); ++row) {
        const float away = std::abs(Offset(row) - at);
        if (away < distance) {
            distance = away;
            best = row;
        }
    }
    return best;
}

void AdvanceScrollView::ScrollToItem(int index, float duration, Engine::Ease ease,
                                     std::function<void()> completeAction) {
    Engine::UI::RectTransform* content = scroller ? scroller->Content() : nullptr;
    if (!content) {
        return;
    }
    const int row = std::clamp(index, 0, std::max(0, static_cast<int>(sizes.size()) - 1));
    const float offset = sizes.empty() ? 0 : Offset(row);
    const Engine::Vector2 target = horizontal ? Engine::Vector2{-offset, content->AnchoredPosition().y}
                                              : Engine::Vector2{content->AnchoredPosition().x, offset};
    if (scrolling) {
        scrolling.Kill();
    }
    if (scroller) {
        scroller->StopMovement();
    }
    if (duration <= 0) {
        content->SetAnchoredPosition(target);
        Window();
        if (completeAction) {
            completeAction();
        }
        return;
    }
    scrolling =
        Engine::Tweens::To(content->AnchoredPositionProperty(), target, duration).SetEase(ease).SetTarget(*this);
    if (completeAction) {
        scrolling.OnComplete(std::move(completeAction));
    }
}

void AdvanceScrollView::ScrollToTop() {
    if (scroller) {
        scroller->SetNormalizedPosition({1, 1});
    }
}

}  // namespace Scroller
