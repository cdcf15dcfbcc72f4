#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/signals/Handlers.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/lists/CellPool.h"
#include "framework/lists/CoveredBottom.h"
#include "framework/lists/ListCell.h"
#include "framework/lists/ListLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Brackwell::Runtime::Lists {

/// Where a jump puts its row in the window.
enum class Align { Start, Center, End };

/// The game's one recycling list: a long list in a scroll view where only the rows inside the window own a view.
/// Rows before and after the window are stood in for by a header and a footer spacer as long as the rows they
/// replace, and the list places the window's rows where the full list has them. Every list of the game is this one
/// under the name its feature gives it: `CellT` is the face's row record (a `Row`), and the face says where its
/// layout, order and pool of views are.
///
/// Rows may be of several templates, and each row is as long as its template's layout element says, or, where that
/// sets no minimum along the axis, as long as its view asks once filled (its wrapped text, say); a row may be 0
/// long. Positions are along the axis from the content's start: 0 shows the first row, `ScrollableSize()` the last.
/// One row may be pinned: while its real place is not wholly in the window, a view of it stays at the window's
/// edge on the side where that place lies, over the other rows.
///
/// A vertical list raises its own bottom edge as far as `CoveredBottom` reaches over it, and lowers it back when
/// the strip goes.
///
/// Owners switch the object off, fill `data` (one entry a row, in display order), switch it on, call `Initialize`,
/// and then set the scroll position or refresh the view. Initializing with no rows clears the list. Main thread.
template <class CellT>
class RecyclingListView : public Engine::Component {
    static_assert(std::is_base_of_v<Row, CellT>, "a list's rows are Rows");

public:
    std::vector<std::shared_ptr<ICellData>> data;

    /// Lays the rows of `data` out and shows the window at the start of the list; the views of the rows before go
    /// back to the pool.
    void Initialize();
    /// Lays the rows of `data` out again, their lengths measured anew, and keeps the position as far as the new
    /// content allows; every view is filled again.
    void Relayout();

    /// Animates the content, over `time` seconds and along `curve` when one is given, so that the first row whose
    /// data is a `T` accepted by `accept` starts the window, as far as the content allows. A second call stops the
    /// first one's animation; a `time` of 0 or below jumps at once. Nothing happens when no row matches or
    /// everything fits.
    template <class T, class Accept>
    void ScrollTo(Accept accept, float time, std::optional<Engine::AnimationCurve> curve = std::nullopt);

    /// Brings row `row` (clamped to the rows) to the window's start, centre or end, as far as the content allows,
    /// over `duration` seconds along `ease`, then calls `done`. A `duration` of 0 or below jumps at once, and
    /// `done` runs before this returns. A new jump or `SetPosition` stops one under way.
    void JumpTo(int row, Align align, float duration, Engine::Ease ease = Engine::Ease::OutQuad,
                std::function<void()> done = {});
    /// Whether a jump or scroll animation is under way.
    bool Moving() const { return iePlay.Running(); }

    /// How far the window's start lies from the content's start; 0 while the content fits.
    float Position() const;
    /// Moves the window's start there at once (within 0 to `ScrollableSize()`) and brings the views up to date.
    void SetPosition(float position);
    /// How far the content can move: its length beyond the window's, or 0 when it fits.
    float ScrollableSize() const { return std::max(0.0f, ContentLength() - WindowLength()); }
    float ContentLength() const { return contentLength; }
    /// The window's length along the axis.
    float WindowLength() const;

    /// Gives every view back to the pool; the window stays empty until `Refresh`, a scroll or `Initialize`.
    void RecycleAll();
    /// Brings the window up to date with the current position, giving views to the rows in it.
    void Refresh() { Follow(Position()); }

    /// Keeps row `row` in sight as described above; -1 pins none.
    void Pin(int row);
    int Pinned() const { return pinned; }
    /// The view that stands in for the pinned row at the edge, or null while its real place shows it.
    ICellView* PinnedView() const { return pinView.Get(); }
    /// Whether that view sits at the window's start edge (the top of a list that runs down) or at its end edge.
    bool PinnedAtStart() const { return pinAtStart; }

    /// The first row whose data is a `T` accepted by `accept`, or null.
    template <class T, class Accept>
    CellT* Find(Accept accept);

    /// Copies the list view's own size into `size`, for authoring.
    void GetSize() { size = dynamic_cast<Engine::UI::RectTransform&>(GetTransform()).Size(); }

    const std::vector<CellT>& Cells() const { return cells; }
    /// The window: the first and the last row that own a view; `Bottom() < Top()` when it is empty.
    int Top() const { return top; }
    int Bottom() const { return bottom; }
    /// The row whose span holds `position` (the window's start when none is given).
    int RowAt(float position) const;
    Engine::UI::RectTransform& Content() const { return *tContent; }
    Engine::UI::LayoutElement& Header() const { return *leHeader; }
    Engine::UI::LayoutElement& Footer() const { return *leFooter; }
    /// The views the list holds, shown or waiting in its pool.
    size_t ViewsAlive() { return Pool().Alive(); }

protected:
    static constexpr const char* CONTENT_NAME = ">-------content---------<";
    static constexpr size_t SPARE_VIEWS = 2;
    static constexpr const char* HEADER_NAME = ">--------Header--------<";
    static constexpr const char* FOOTER_NAME = ">--------Footer--------<";

    virtual Layout& TheLayout() = 0;
    virtual Order& TheOrder() = 0;
    virtual CellPool& Pool() = 0;
    /// The length of row `index` along the axis; by default the template's, or its view's measure.
    virtual float RowLength(int index);
    /// After `Initialize`, when the content is no longer than the window.
    virtual void ContentFits() {}
    /// When an animated scroll has worked out where it goes, before it moves.
    virtual void ScrollStarting(const CellT& /*cell*/, float /*target*/, float /*start*/, float /*delta*/) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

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
    void Lay();
    void Follow(float point);
    void Active(int begin, int end);
    void DeActive(int begin, int end);
    /// Puts the views of the window's rows in their places, as wide as the content is across.
    void PlaceRows();
    int CellAt(int lo, int hi, float x) const;
    void CorrectSibling();
    void CorrectHeader();
    void CorrectFooter();
    void CorrectHeaderAndFooterWithContentSize(float length);
    void Clear();
    void UpdateWindowLength();
    void KeepClearOfCovered();
    void UpdatePin(float point);
    void ReleasePin();
    /// The content's anchored position along the axis, times this, is the position.
    float Sign() { return static_cast<float>(TheOrder().Mul() * TheLayout().Mul()); }
    float AnchoredAlong() const;
    void Glide(float start, float delta, float time, std::function<float(float)> shape, std::function<void()> done);
    Engine::Routine IEScroll(float start, float delta, float time, std::function<float(float)> shape,
                             std::function<void()> done);

    Engine::Ref<Engine::UI::ScrollView> scrollRect;
    Engine::Ref<Engine::UI::RectTransform> tContent;
    Engine::Ref<Engine::UI::LayoutElement> leHeader;
    Engine::Ref<Engine::UI::LayoutElement> leFooter;
    std::vector<CellT> cells;
    int top = 0;
    int bottom = -1;
    /// The most rows the window has shown at once.
    int longestWindow = 0;
    float contentLength = 0;
    /// How far the bottom edge stands above the template's place, to keep clear of `CoveredBottom`.
    float raised = 0;
    /// The content's size when the rows were last placed: across it, they follow its size.
    Engine::Vector2 placedIn{-1, -1};
    int pinned = -1;
    Engine::Ref<ICellView> pinView;
    bool pinAtStart = true;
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
    RecycleAll();
    // An empty window, so that the next scroll or refresh fills every row in sight, the first one included.
    top = 0;
    bottom = -1;
}

template <class CellT>
void RecyclingListView<CellT>::OnUpdate() {
    KeepClearOfCovered();
    if (tContent->Size() != placedIn) {
        PlaceRows();
    }
}

template <class CellT>
void RecyclingListView<CellT>::PlaceRows() {
    placedIn = tContent->Size();
    Layout& layout = TheLayout();
    for (int i = top; i <= bottom; ++i) {
        if (ICellView* view = cells[i].view.Get()) {
            layout.Place(Engine::UI::RectTransform::Of(ComponentOf(*view)), cells[i].point, cells[i].size);
        }
    }
}

template <class CellT>
void RecyclingListView<CellT>::UpdateWindowLength() {
    // The window follows its rect, which a resized screen may change.
    Layout& layout = TheLayout();
    const auto& viewport = Engine::UI::RectTransform::Of(*this);
    layout.SetListViewSize(std::max(layout.GetAxis(viewport.Size()), layout.GetAxis(size)));
}

template <class CellT>
void RecyclingListView<CellT>::KeepClearOfCovered() {
    if (TheLayout().Mul() < 0) {
        // A row across the window has nowhere to go: a horizontal list keeps its height.
        return;
    }
    const float before = raised;
    raised = CoveredBottom::KeepClear(Engine::UI::RectTransform::Of(*this), raised);
    if (raised != before && !cells.empty()) {
        UpdateWindowLength();
        SetPosition(Position());
    }
}

template <class CellT>
float RecyclingListView<CellT>::WindowLength() const {
    return const_cast<RecyclingListView*>(this)->TheLayout().ListViewSize();
}

template <class CellT>
void RecyclingListView<CellT>::Clear() {
    DeActive(top, bottom);
    ReleasePin();
    cells.clear();
    top = 0;
    bottom = -1;
    Layout& layout = TheLayout();
    contentLength = layout.FirstPadding() + layout.LastPadding();
    layout.SetContent(contentLength);
    leHeader->GetObject().SetActive(false);
    leFooter->GetObject().SetActive(false);
}

template <class CellT>
float RecyclingListView<CellT>::RowLength(int index) {
    CellPool& pool = Pool();
    ICellData& row = *data[index];
    Layout& layout = TheLayout();
    const int axis = layout.Mul() > 0 ? 1 : 0;
    if (pool.Measured(row, axis)) {
        const auto& viewport = Engine::UI::RectTransform::Of(*this);
        const float across = axis == 1 ? viewport.Size().x - padding.left - padding.right
                                       : viewport.Size().y - padding.top - padding.bottom;
        return pool.Measure(row, axis, across);
    }
    return layout.GetAxis(pool.CellSize(row));
}

template <class CellT>
void RecyclingListView<CellT>::Lay() {
    Layout& layout = TheLayout();
    const auto count = static_cast<int>(data.size());
    cells.assign(data.size(), CellT{});
    for (int i = 0; i < count; ++i) {
        cells[i].data = data[i];
    }
    float pos = layout.FirstPadding();
    const float s = spacing;
    CellT& first = cells[0];
    first.size = RowLength(0);
    first.head = 0;
    first.point = pos;
    pos += first.size;
    first.tail = pos + s * 0.5f;
    if (count >= 2) {
        pos += s;
        for (int i = 1; i < count - 1; ++i) {
            CellT& cell = cells[i];
            cell.size = RowLength(i);
            cell.point = pos;
            cell.tail = pos + cell.size + s * 0.5f;
            cell.head = pos - s * 0.5f;
            pos += cell.size;
            pos += s;
        }
        CellT& last = cells[count - 1];
        last.size = RowLength(count - 1);
        last.point = pos;
        last.head = pos + s * -0.5f;
        pos += last.size;
        last.tail = pos + layout.LastPadding();
    }
    contentLength = pos + layout.LastPadding();
    layout.SetContent(contentLength);
}

template <class CellT>
void RecyclingListView<CellT>::Initialize() {
    UpdateWindowLength();
    const float window = WindowLength();
    if (data.empty()) {
        Clear();
        return;
    }
    // The views of the rows before go back, so that none stays in the content showing a row that left.
    RecycleAll();
    Lay();
    const auto count = static_cast<int>(cells.size());
    top = 0;
    bottom = -1;
    while (bottom + 1 < count && cells[bottom + 1].point < window) {
        ++bottom;
    }
    Active(top, bottom);
    CorrectSibling();
    CorrectHeaderAndFooterWithContentSize(contentLength);
    PlaceRows();
    UpdatePin(0);
}

template <class CellT>
void RecyclingListView<CellT>::Relayout() {
    const float kept = Position();
    RecycleAll();
    if (data.empty()) {
        Clear();
        return;
    }
    UpdateWindowLength();
    Lay();
    CorrectHeaderAndFooterWithContentSize(contentLength);
    SetPosition(kept);
}

template <class CellT>
void RecyclingListView<CellT>::Active(int begin, int end) {
    for (int i = begin; i <= end; ++i) {
        CellT& cell = cells[i];
        if (cell.view) {
            continue;
        }
        ICellView& view = Pool().Get(*cell.data, &tContent->GetObject());
        cell.view = &view;
        cell.data->Craw(&view);
    }
}

template <class CellT>
void RecyclingListView<CellT>::DeActive(int begin, int end) {
    if (cells.empty() || begin >= static_cast<int>(cells.size()) || end < begin) {
        return;
    }
    for (int i = std::max(begin, 0); i <= end; ++i) {
        CellT& cell = cells[i];
        if (ICellView* view = cell.view.Get()) {
            Pool().Release(*cell.data, *view);
            cell.view = nullptr;
        }
    }
}

template <class CellT>
void RecyclingListView<CellT>::RecycleAll() {
    DeActive(0, static_cast<int>(cells.size()) - 1);
    ReleasePin();
    top = 0;
    bottom = -1;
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
int RecyclingListView<CellT>::RowAt(float position) const {
    if (cells.empty()) {
        return -1;
    }
    const auto n = static_cast<int>(cells.size());
    if (position < cells[0].head) {
        return 0;
    }
    return position > cells[n - 1].tail ? n - 1 : CellAt(0, n - 1, position);
}

template <class CellT>
void RecyclingListView<CellT>::OnValueChanged(Engine::Vector2 normalized) {
    if (cells.empty()) {
        return;
    }
    UpdateWindowLength();
    Follow(TheLayout().CalculatePoint(normalized));
}

template <class CellT>
void RecyclingListView<CellT>::Follow(float point) {
    if (cells.empty()) {
        return;
    }
    const float window = WindowLength();
    const auto n = static_cast<int>(cells.size());
    const int begin = point < cells[0].head ? 0 : CellAt(0, n - 1, point);
    const int end = point + window > cells[n - 1].tail ? n - 1 : CellAt(0, n - 1, point + window);
    UpdatePin(point);
    if (begin == top && end == bottom) {
        return;
    }
    // Views of rows that leave go back before rows that enter take any, and the pool keeps no more views than the
    // longest window, the pinned view and two spares, whatever the mix of kinds.
    if (bottom < begin || end < top) {
        DeActive(top, bottom);
    } else {
        DeActive(top, begin - 1);
        DeActive(end + 1, bottom);
    }
    Active(begin, end);
    top = begin;
    bottom = end;
    longestWindow = std::max(longestWindow, end - begin + 1);
    Pool().Trim(static_cast<size_t>(longestWindow) + SPARE_VIEWS + (pinView ? 1 : 0));
    CorrectSibling();
    CorrectHeader();
    CorrectFooter();
    PlaceRows();
    // The pinned view stays over the rows that just entered.
    if (ICellView* view = pinView.Get()) {
        ComponentOf(*view).GetObject().SetAsLastSibling();
    }
}

template <class CellT>
void RecyclingListView<CellT>::CorrectSibling() {
    const auto count = static_cast<int>(tContent->GetObject().ChildCount());
    for (int i = top; i <= bottom; ++i) {
        if (cells[i].view) {
            TheOrder().SetSibling(ComponentOf(*cells[i].view).GetTransform(), i - top, count);
        }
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
        // With an empty window the footer stands in for every row.
        const CellT& shown = bottom >= 0 ? cells[bottom] : cells[0];
        const float length = bottom >= 0 ? (((last.point - shown.point) - spacing) - shown.size) + last.size
                                         : last.point + last.size - shown.point;
        TheLayout().SetElement(*leFooter, length);
    } else {
        footer.SetActive(false);
    }
    TheOrder().SetFooterSibling();
}

template <class CellT>
void RecyclingListView<CellT>::CorrectHeaderAndFooterWithContentSize(float length) {
    Layout& layout = TheLayout();
    if (length <= layout.ListViewSize()) {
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
float RecyclingListView<CellT>::AnchoredAlong() const {
    auto* self = const_cast<RecyclingListView*>(this);
    return self->TheLayout().GetAxis(tContent->AnchoredPosition());
}

template <class CellT>
float RecyclingListView<CellT>::Position() const {
    // Content that fits has nowhere to go; centred, its anchored place is not a position.
    if (ScrollableSize() <= 0) {
        return 0;
    }
    return AnchoredAlong() * const_cast<RecyclingListView*>(this)->Sign();
}

template <class CellT>
void RecyclingListView<CellT>::SetPosition(float position) {
    iePlay.Stop();
    scrollRect->StopMovement();
    UpdateWindowLength();
    const float at = std::clamp(position, 0.0f, ScrollableSize());
    if (ScrollableSize() > 0) {
        tContent->SetAnchoredPosition(TheLayout().MakeVector(tContent->AnchoredPosition(), at * Sign()));
    }
    Follow(at);
}

template <class CellT>
void RecyclingListView<CellT>::ReleasePin() {
    if (ICellView* view = pinView.Get()) {
        if (pinned >= 0 && pinned < static_cast<int>(cells.size())) {
            Pool().Release(*cells[pinned].data, *view);
        } else {
            ComponentOf(*view).GetObject().SetActive(false);
        }
    }
    pinView = nullptr;
}

template <class CellT>
void RecyclingListView<CellT>::Pin(int row) {
    if (row == pinned) {
        return;
    }
    ReleasePin();
    pinned = row;
    UpdatePin(Position());
}

template <class CellT>
void RecyclingListView<CellT>::UpdatePin(float point) {
    if (pinned < 0 || pinned >= static_cast<int>(cells.size())) {
        ReleasePin();
        return;
    }
    const CellT& row = cells[pinned];
    const float window = WindowLength();
    if (row.point >= point && row.point + row.size <= point + window) {
        ReleasePin();
        return;
    }
    pinAtStart = row.point < point;
    if (!pinView) {
        ICellView& view = Pool().Get(*row.data, &GetObject());
        row.data->Craw(&view);
        pinView = &view;
    }
    Engine::Object& object = ComponentOf(*pinView).GetObject();
    object.SetAsLastSibling();
    auto& rect = dynamic_cast<Engine::UI::RectTransform&>(object.GetTransform());
    // The start edge is the top of a list that runs down and the left of one that runs right.
    const bool vertical = TheLayout().Mul() > 0;
    const bool descending = TheOrder().Mul() < 0;
    const float start = vertical == descending ? 0.0f : 1.0f;
    const float edge = pinAtStart ? start : 1 - start;
    if (vertical) {
        rect.SetAnchors({0, edge}, {1, edge});
        rect.SetPivot({0.5f, edge});
        rect.SetSizeDelta({-(padding.left + padding.right), row.size});
        rect.SetAnchoredPosition({(padding.left - padding.right) / 2, 0});
    } else {
        rect.SetAnchors({edge, 0}, {edge, 1});
        rect.SetPivot({edge, 0.5f});
        rect.SetSizeDelta({row.size, -(padding.top + padding.bottom)});
        rect.SetAnchoredPosition({0, (padding.bottom - padding.top) / 2});
    }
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
    CellT* cell = Find<T>(accept);
    if (!cell) {
        return;
    }
    Layout& layout = TheLayout();
    const float length = layout.GetAxis(tContent->Size());
    const float start = AnchoredAlong();
    float target = cell->head == 0 ? 0 : cell->point;
    target = std::max(target, 0.0f);
    target = std::min(target, length - layout.ListViewSize());
    const float m = Sign();
    const float delta = target - start * m;
    ScrollStarting(*cell, target, start, delta);
    std::function<float(float)> shape;
    if (curve) {
        shape = [curve = std::move(*curve)](float t) { return curve.Evaluate(t); };
    }
    Glide(start, delta, time, std::move(shape), {});
}

template <class CellT>
void RecyclingListView<CellT>::JumpTo(int row, Align align, float duration, Engine::Ease ease,
                                      std::function<void()> done) {
    UpdateWindowLength();
    if (cells.empty() || ScrollableSize() <= 0) {
        if (done) {
            done();
        }
        return;
    }
    const auto n = static_cast<int>(cells.size());
    const CellT& cell = cells[std::clamp(row, 0, n - 1)];
    const float window = WindowLength();
    // The first and the last row take their padding with them.
    const float from = cell.head == 0 ? 0 : cell.point;
    const float to = &cell == &cells.back() ? contentLength : cell.point + cell.size;
    float target = align == Align::Start ? from : align == Align::End ? to - window : (from + to - window) / 2;
    target = std::clamp(target, 0.0f, ScrollableSize());
    if (duration <= 0) {
        SetPosition(target);
        if (done) {
            done();
        }
        return;
    }
    const float start = AnchoredAlong();
    Glide(
        start, target - start * Sign(), duration, [ease](float t) { return Engine::Evaluate(ease, t); },
        std::move(done));
}

template <class CellT>
void RecyclingListView<CellT>::Glide(float start, float delta, float time, std::function<float(float)> shape,
                                     std::function<void()> done) {
    iePlay.Stop();
    scrollRect->StopMovement();
    if (time <= 0) {
        // At once: a zero or negative time has no steps to divide.
        tContent->SetAnchoredPosition(TheLayout().MakeVector(tContent->AnchoredPosition(), start + delta * Sign()));
        Follow(Position());
        if (done) {
            done();
        }
        return;
    }
    iePlay = StartRoutine(IEScroll(start, delta, time, std::move(shape), std::move(done)));
}

template <class CellT>
Engine::Routine RecyclingListView<CellT>::IEScroll(float start, float delta, float time,
                                                   std::function<float(float)> shape, std::function<void()> done) {
    const float m = Sign();
    float elapsed = 0;
    while (elapsed <= time) {
        elapsed += Engine::Time::Delta();
        float t = std::min(elapsed / time, 1.0f);
        if (shape) {
            t = shape(t);
        }
        tContent->SetAnchoredPosition(TheLayout().MakeVector(tContent->AnchoredPosition(), start + delta * (t * m)));
        Follow(Position());
        co_await Engine::NextFrame();
    }
    if (done) {
        done();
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
