#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/signals/Handlers.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/lists/CellPool.h"
#include "framework/lists/ListCell.h"
#include "framework/lists/ListLayout.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Brackwell::Runtime::Lists {

/// A long list in a scroll view where only the rows inside the window own a view. Rows before and after the window
/// are stood in for by a header and a footer spacer as long as the rows they replace, so that the content's stack
/// sees the full length. The two list views of the game are this one with their own names: `CellT` is their row
/// record (a `Row`), and they say where their layout, order and pool of views are.
///
/// Owners switch the object off, fill `data` (one entry a row, in display order), switch it on, call `Initialize`,
/// and then set the scroll position or refresh the view. Initializing with no rows clears the list. Main thread.
template <class CellT>
class RecyclingListView : public Engine::Component {
    static_assert(std::is_base_of_v<Row, CellT>, "a list's rows are Rows");

public:
    std::vector<std::shared_ptr<ICellData>> data;

    /// Lays the rows of `data` out and shows the window at the start of the list.
    void Initialize();

    /// Animates the content, over `time` seconds and along `curve` when one is given, so that the first row whose
    /// data is a `T` accepted by `accept` starts the window, as far as the content allows. A second call stops the
    /// first one's animation. Nothing happens when no row matches or everything fits.
    template <class T, class Accept>
    void ScrollTo(Accept accept, float time, std::optional<Engine::AnimationCurve> curve = std::nullopt);

    /// The first row whose data is a `T` accepted by `accept`, or null.
    template <class T, class Accept>
    CellT* Find(Accept accept);

    /// Copies the list view's own size into `size`, for authoring.
    void GetSize() { size = dynamic_cast<Engine::UI::RectTransform&>(GetTransform()).Size(); }

    const std::vector<CellT>& Cells() const { return cells; }
    /// The window: the first and the last row that own a view; `Bottom() < Top()` when it is empty.
    int Top() const { return top; }
    int Bottom() const { return bottom; }
    Engine::UI::RectTransform& Content() const { return *tContent; }
    Engine::UI::LayoutElement& Header() const { return *leHeader; }
    Engine::UI::LayoutElement& Footer() const { return *leFooter; }

protected:
    static constexpr const char* CONTENT_NAME = ">-------content---------<";
    static constexpr const char* HEADER_NAME = ">--------Header--------<";
    static constexpr const char* FOOTER_NAME = ">--------Footer--------<";

    virtual Layout& TheLayout() = 0;
    virtual Order& TheOrder() = 0;
    virtual CellPool& Pool() = 0;
    /// After `Initialize`, when the content is no longer than the window.
    virtual void ContentFits() {}
    /// When an animated scroll has worked out where it goes, before it moves.
    virtual void ScrollStarting(const CellT& /*cell*/, float /*target*/, float /*start*/, float /*delta*/) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Follows the scroll view's position: rows that enter the window get views, rows that leave give theirs back.
    void OnValueChanged(Engine::Vector2 normalized);
    void RemoveDataAt(int id, bool releaseView);
    template <class T, class Accept>
    void RemoveData(Accept accept, bool releaseView);

    Engine::UI::ScrollView& ScrollRect() const { return *scrollRect; }

    float spacing = 0;
    bool alignCenterIfFitContent = false;
    /// The planned size of the list view; along the axis, the least the window is long.
    Engine::Vector2 size{0, 0};
    Engine::UI::Edges padding;

private:
    void Active(int begin, int end);
    void DeActive(int begin, int end);
    int CellAt(int lo, int hi, float x) const;
    void CorrectSibling();
    void CorrectHeader();
    void CorrectFooter();
    void CorrectHeaderAndFooterWithContentSize(float contentLength);
    void Clear();
    Engine::Routine IEScroll(CellT cell, float time, std::optional<Engine::AnimationCurve> curve);

    Engine::Ref<Engine::UI::ScrollView> scrollRect;
    Engine::Ref<Engine::UI::RectTransform> tContent;
    Engine::Ref<Engine::UI::LayoutElement> leHeader;
    Engine::Ref<Engine::UI::LayoutElement> leFooter;
    std::vector<CellT> cells;
    int top = 0;
    int bottom = 0;
    Engine::RoutineHandle iePlay;
    Engine::Subscription following;

    DESCRIBE(RecyclingListView, (), (spacing, alignCenterIfFitContent, size, padding))
};

template <class CellT>
void RecyclingListView<CellT>::OnCreate() {
    using Engine::UI::RectTransform;
    scrollRect = GetComponent<Engine::UI::ScrollView>();
    if (!scrollRect) {
        throw std::logic_error("a list view needs a scroll view on its object");
    }
    auto& viewport = dynamic_cast<RectTransform&>(GetTransform());
    Engine::Object& content = Engine::Scene::Create<RectTransform>(CONTENT_NAME, &GetObject());
    tContent = &dynamic_cast<RectTransform&>(content.GetTransform());
    scrollRect->SetContent(tContent.Get());
    Engine::Object& header = Engine::Scene::Create<RectTransform>(HEADER_NAME, &content);
    leHeader = &header.AddComponent<Engine::UI::LayoutElement>();
    Engine::Object& footer = Engine::Scene::Create<RectTransform>(FOOTER_NAME, &content);
    leFooter = &footer.AddComponent<Engine::UI::LayoutElement>();

    Layout& layout = TheLayout();
    Order& order = TheOrder();
    layout.Set(*scrollRect);
    layout.Awake(*tContent, padding, viewport.GetRect(), order, spacing);
    order.Awake(dynamic_cast<RectTransform&>(header.GetTransform()),
                dynamic_cast<RectTransform&>(footer.GetTransform()));
    layout.SetListViewSize(std::max(layout.ListViewSize(), layout.GetAxis(size)));
}

template <class CellT>
void RecyclingListView<CellT>::OnEnable() {
    following = scrollRect->ValueChanged.Subscribe(*this, [this](Engine::Vector2 at) { OnValueChanged(at); });
}

template <class CellT>
void RecyclingListView<CellT>::OnDisable() {
    following.Unsubscribe();
    DeActive(top, bottom);
    top = 0;
    bottom = 0;
}

template <class CellT>
void RecyclingListView<CellT>::Clear() {
    DeActive(top, bottom);
    cells.clear();
    top = 0;
    bottom = -1;
    Layout& layout = TheLayout();
    layout.SetContent(layout.FirstPadding() + layout.LastPadding());
    leHeader->GetObject().SetActive(false);
    leFooter->GetObject().SetActive(false);
}

template <class CellT>
void RecyclingListView<CellT>::Initialize() {
    Layout& layout = TheLayout();
    const float window = layout.ListViewSize();
    if (data.empty()) {
        Clear();
        return;
    }
    CellPool& pool = Pool();
    const auto count = static_cast<int>(data.size());
    cells.assign(data.size(), CellT{});
    for (int i = 0; i < count; ++i) {
        cells[i].data = data[i];
    }
    auto lengthOf = [&](int i) { return layout.GetAxis(pool.CellSize(*data[i])); };
    float pos = layout.FirstPadding();
    const float s = spacing;
    CellT& first = cells[0];
    first.size = lengthOf(0);
    first.head = 0;
    first.point = pos;
    pos += first.size;
    first.tail = pos + s * 0.5f;
    if (count >= 2) {
        pos += s;
        for (int i = 1; i < count - 1; ++i) {
            CellT& cell = cells[i];
            cell.size = lengthOf(i);
            cell.point = pos;
            cell.tail = pos + cell.size + s * 0.5f;
            cell.head = pos - s * 0.5f;
            pos += cell.size;
            pos += s;
        }
        CellT& last = cells[count - 1];
        last.size = lengthOf(count - 1);
        last.point = pos;
        last.head = pos + s * -0.5f;
        pos += last.size;
        last.tail = pos + layout.LastPadding();
    }
    top = 0;
    bottom = -1;
    while (bottom + 1 < count && cells[bottom + 1].point < window) {
        ++bottom;
    }
    const float contentLength = pos + layout.LastPadding();
    layout.SetContent(contentLength);
    Active(top, bottom);
    CorrectSibling();
    CorrectHeaderAndFooterWithContentSize(contentLength);
}

template <class CellT>
void RecyclingListView<CellT>::Active(int begin, int end) {
    for (int i = begin; i <= end; ++i) {
        CellT& cell = cells[i];
        if (cell.view) {
            continue;
        }
        ICellView& view = Pool().Get(*cell.data);
        cell.view = &view;
        cell.data->Craw(&view);
        ComponentOf(view).GetObject().SetParent(&tContent->GetObject(), false);
    }
}

template <class CellT>
void RecyclingListView<CellT>::DeActive(int begin, int end) {
    if (cells.empty() || begin >= static_cast<int>(cells.size()) || end < begin) {
        return;
    }
    for (int i = begin; i <= end; ++i) {
        CellT& cell = cells[i];
        if (ICellView* view = cell.view.Get()) {
            Pool().Release(*cell.data, *view);
            cell.view = nullptr;
        }
    }
}

template <class CellT>
int RecyclingListView<CellT>::CellAt(int lo, int hi, float x) const {
    if (lo == hi) {
        return lo;
    }
    while (true) {
        const int mid = (lo + hi) / 2;
        if (x < cells[mid].head) {
            hi = mid - 1;
            if (hi <= lo) {
                return lo;
            }
        } else if (x > cells[mid].tail) {
            lo = mid + 1;
            if (lo == hi) {
                return hi;
            }
        } else {
            return mid;
        }
    }
}

template <class CellT>
void RecyclingListView<CellT>::OnValueChanged(Engine::Vector2 normalized) {
    if (cells.empty()) {
        return;
    }
    Layout& layout = TheLayout();
    const float point = layout.CalculatePoint(normalized);
    const float window = layout.ListViewSize();
    const auto n = static_cast<int>(cells.size());
    const int begin = point < cells[0].head ? 0 : CellAt(0, n - 1, point);
    const int end = point + window > cells[n - 1].tail ? n - 1 : CellAt(0, n - 1, point + window);
    if (begin == top && end == bottom) {
        return;
    }
    // Views of rows that leave go back before rows that enter take any, so that the pool never holds more views
    // than the longest window.
    if (bottom < begin || end < top) {
        DeActive(top, bottom);
    } else {
        DeActive(top, begin - 1);
        DeActive(end + 1, bottom);
    }
    Active(begin, end);
    top = begin;
    bottom = end;
    CorrectSibling();
    CorrectHeader();
    CorrectFooter();
}

template <class CellT>
void RecyclingListView<CellT>::CorrectSibling() {
    const auto count = static_cast<int>(tContent->GetObject().ChildCount());
    for (int i = top; i <= bottom; ++i) {
        TheOrder().SetSibling(ComponentOf(*cells[i].view).GetTransform(), i - top, count);
    }
}

template <class CellT>
void RecyclingListView<CellT>::CorrectHeader() {
    Engine::Object& header = leHeader->GetObject();
    if (top <= 0) {
        header.SetActive(false);
    } else {
        header.SetActive(true);
        TheLayout().SetElement(*leHeader, (cells[top].point - cells[0].point) - spacing);
    }
    TheOrder().SetHeaderSibling();
}

template <class CellT>
void RecyclingListView<CellT>::CorrectFooter() {
    Engine::Object& footer = leFooter->GetObject();
    const auto n = static_cast<int>(cells.size());
    if (bottom < n - 1) {
        footer.SetActive(true);
        const CellT& last = cells[n - 1];
        const CellT& shown = cells[bottom];
        TheLayout().SetElement(*leFooter, (((last.point - shown.point) - spacing) - shown.size) + last.size);
    } else {
        footer.SetActive(false);
    }
    TheOrder().SetFooterSibling();
}

template <class CellT>
void RecyclingListView<CellT>::CorrectHeaderAndFooterWithContentSize(float contentLength) {
    Layout& layout = TheLayout();
    if (contentLength <= layout.ListViewSize()) {
        ContentFits();
        if (alignCenterIfFitContent) {
            tContent->SetPivot({0.5f, 0.5f});
            tContent->SetAnchoredPosition(
                layout.MakeVector({0, 0}, TheOrder().CalculateCenterPoint(layout.ListViewSize() * 0.5f) *
                                              static_cast<float>(layout.Mul())));
        }
    }
    CorrectHeader();
    CorrectFooter();
}

template <class CellT>
template <class T, class Accept>
CellT* RecyclingListView<CellT>::Find(Accept accept) {
    for (CellT& cell : cells) {
        if (auto* typed = dynamic_cast<T*>(cell.data.get()); typed && accept(*typed)) {
            return &cell;
        }
    }
    return nullptr;
}

template <class CellT>
template <class T, class Accept>
void RecyclingListView<CellT>::ScrollTo(Accept accept, float time, std::optional<Engine::AnimationCurve> curve) {
    if (cells.empty() || cells.back().tail <= TheLayout().ListViewSize()) {
        return;
    }
    if (CellT* cell = Find<T>(accept)) {
        iePlay.Stop();
        iePlay = StartRoutine(IEScroll(*cell, time, std::move(curve)));
    }
}

template <class CellT>
Engine::Routine RecyclingListView<CellT>::IEScroll(CellT cell, float time,
                                                   std::optional<Engine::AnimationCurve> curve) {
    Layout& layout = TheLayout();
    const float contentLength = layout.GetAxis(tContent->Size());
    const float start = layout.GetAxis(tContent->AnchoredPosition());
    float target = cell.head == 0 ? 0 : cell.point;
    target = std::max(target, 0.0f);
    target = std::min(target, contentLength - layout.ListViewSize());
    const auto m = static_cast<float>(TheOrder().Mul() * layout.Mul());
    const float delta = target - start * m;
    ScrollStarting(cell, target, start, delta);
    float elapsed = 0;
    while (elapsed <= time) {
        elapsed += Engine::Time::Delta();
        float t = std::min(elapsed / time, 1.0f);
        if (curve) {
            t = curve->Evaluate(t);
        }
        tContent->SetAnchoredPosition(layout.MakeVector(tContent->AnchoredPosition(), start + delta * (t * m)));
        co_await Engine::NextFrame();
    }
}

template <class CellT>
void RecyclingListView<CellT>::RemoveDataAt(int id, bool releaseView) {
    if (id < 0 || id >= static_cast<int>(data.size())) {
        return;
    }
    if (id < bottom) {
        --bottom;
    }
    if (id < top) {
        --top;
    }
    if (releaseView && id < static_cast<int>(cells.size())) {
        if (ICellView* view = cells[id].view.Get()) {
            Pool().Release(*cells[id].data, *view);
            cells[id].view = nullptr;
        }
    }
    data.erase(data.begin() + id);
}

template <class CellT>
template <class T, class Accept>
void RecyclingListView<CellT>::RemoveData(Accept accept, bool releaseView) {
    if (cells.empty()) {
        return;
    }
    int index = -1;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (auto* typed = dynamic_cast<T*>(cells[i].data.get()); typed && accept(*typed)) {
            index = static_cast<int>(i);
            break;
        }
    }
    RemoveDataAt(index, releaseView);
}

}  // namespace Brackwell::Runtime::Lists
