/*
 * Turns distances from the content's start into anchors, insets and scroll positions, for either
 * axis and either direction. The `Layout` subclass fixes the axis, and the `Order` handed to it
 * fixes the end the list starts from. `Awake` comes first, since it stores what the rest read;
 * `SetContent` must follow before `Place` or `CalculatePoint`, which need the content's length.
 */
#include "framework/lists/ListLayout.h"

#include "engine/scene/Object.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace Brackwell::Runtime::Lists {
namespace {

using Engine::Vector2;

// True for a `KindOf` built on `Descending` too, since that derives from it.
bool Descends(const Order* order) {
    return dynamic_cast<const Descending*>(order) != nullptr;
}

}  // namespace

// Keeps a pointer to `direction`, not a copy, so the order must outlive this layout. The axis's
// own `Awake()` reads these fields and so runs last.
void Layout::Awake(Engine::UI::RectTransform& rect, Engine::UI::Edges edges, Engine::Rect view, const Order& direction,
                   float gap) {
    content = &rect;
    padding = edges;
    viewport = view;
    order = &direction;
    spacing = gap;
    Awake();
}

// In 1000 of content, a row 100 long at point 20 is inset 20 when ascending, but 1000 - 20 - 100 =
// 880 when descending.
void Layout::Place(Engine::UI::RectTransform& row, float point, float size) const {
    const int axis = Axis();
    const int across = 1 - axis;
    // Insets run from the left and from the top; a descending list starts at the right or at the bottom.
    const float inset = Descends(order) ? contentSize - point - size : point;
    const float before = across == 0 ? padding.left : padding.top;
    const float after = across == 0 ? padding.right : padding.bottom;
    row.SetInsetAndSize(across, before, std::max(0.0f, content->Size()[across] - before - after));
    row.SetInsetAndSize(axis, inset, size);
}

void Vertical::Awake() {
    if (Descends(order)) {
        // Anchors and pivot sit on the starting edge, so a new length grows the content away from
        // it.
        content->SetAnchors({0, 0}, {1, 0});
        content->SetPivot({0.5f, 0});
        firstPadding = padding.bottom;
        lastPadding = padding.top;
    } else {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        firstPadding = padding.top;
        lastPadding = padding.bottom;
    }
    content->SetOffsetMin({0, content->OffsetMin().y});
    content->SetOffsetMax({0, content->OffsetMax().y});
    listViewSize = viewport.Size().y;
}

float Vertical::CalculatePoint(Vector2 normalized) const {
    return (contentSize - listViewSize) * order->CalculateVal(normalized.y);
}

void Vertical::SetElement(Engine::UI::LayoutElement& element, float size) const {
    element.SetMinSize(1, size);
}

void Vertical::SetContent(float size) {
    Layout::SetContent(size);
    content->SetSize(1, size);
}

void Vertical::Set(Engine::UI::ScrollView& scrollView) const {
    scrollView.SetDirections(false, true);
}

void Horizontal::Awake() {
    if (Descends(order)) {
        content->SetAnchors({1, 0}, {1, 1});
        content->SetPivot({1, 0.5f});
        firstPadding = padding.right;
        lastPadding = padding.left;
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        firstPadding = padding.left;
        lastPadding = padding.right;
    }
    content->SetOffsetMin({content->OffsetMin().x, 0});
    content->SetOffsetMax({content->OffsetMax().x, 0});
    listViewSize = viewport.Size().x;
}

// Normalized x grows from the left, but y from the bottom, hence the flip. With 1000 of content
// and a window of 400, x = 0.25 gives 150 ascending and 450 descending.
float Horizontal::CalculatePoint(Vector2 normalized) const {
    return (contentSize - listViewSize) * (1 - order->CalculateVal(normalized.x));
}

void Horizontal::SetElement(Engine::UI::LayoutElement& element, float size) const {
    element.SetMinSize(0, size);
}

void Horizontal::SetContent(float size) {
    Layout::SetContent(size);
    content->SetSize(0, size);
}

void Horizontal::Set(Engine::UI::ScrollView& scrollView) const {
    scrollView.SetDirections(true, false);
}

void Order::Awake(Engine::UI::RectTransform& headerRect, Engine::UI::RectTransform& footerRect) {
    header = &headerRect;
    footer = &footerRect;
}

void Ascending::SetHeaderSibling() const {
    header->GetObject().SetAsFirstSibling();
}

void Ascending::SetFooterSibling() const {
    footer->GetObject().SetAsLastSibling();
}

void Ascending::SetSibling(Engine::Transform& transform, int index, int /*count*/) const {
    transform.GetObject().SetSiblingIndex(index + 1);
}

void Descending::SetHeaderSibling() const {
    header->GetObject().SetAsLastSibling();
}

void Descending::SetFooterSibling() const {
    footer->GetObject().SetAsFirstSibling();
}

// The footer is child 0 and the header the last, so rows count back from `count - 2`: with 5 rows
// and 2 spacers, row 0 goes to 5 and row 4 to 1.
void Descending::SetSibling(Engine::Transform& transform, int index, int count) const {
    transform.GetObject().SetSiblingIndex(count - index - 2);
}

}  // namespace Brackwell::Runtime::Lists
