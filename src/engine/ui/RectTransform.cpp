/*
 * Works out a UI rectangle's size and place from its parent's rect, its anchors, pivot, position
 * and size delta. GetRect goes through ParentRect to the parent's GetRect, so sizes resolve from
 * the top down and are kept until Forget drops them. Setters write the fields and end in Changed,
 * which reports the move and marks the layout out of date. A named anchor preset read from JSON
 * waits in its own field until AfterLoad copies it into the anchors.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"

#include <glm/gtc/matrix_transform.hpp>

#include <stdexcept>
#include <utility>

namespace Engine::UI {
namespace {

struct Preset {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

// Name, lower-left anchor, upper-right anchor; y is up, so 1 is the top. An axis with equal
// anchors is pinned, one with different anchors stretches: "stretch-top" spans x from 0 to 1 with
// y at 1, a full-width strip along the top edge.
constexpr std::array<Preset, 16> PRESETS{{
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-horizontal", {0, 0.5f}, {1, 0.5f}},
    {"stretch-vertical", {0.5f, 0}, {0.5f, 1}},
}};

}  // namespace

std::optional<Anchors> Anchors::Named(std::string_view name) {
    for (const Preset& preset : PRESETS) {
        if (preset.name == name) {
            return Anchors{true, preset.min, preset.max};
        }
    }
    return std::nullopt;
}

Json::value JsonWrite(const Anchors& /*anchors*/, Json::Writer& /*writer*/) {
    // A preset lives only until the anchors take it; they are written themselves.
    return nullptr;
}

// Null leaves the preset unset, so AfterLoad keeps the anchors as they are. The lines after each
// Fail use the string and the preset unchecked, relying on Fail not to return.
void JsonRead(const Json::value& json, Anchors& anchors, Json::Reader& reader) {
    if (json.is_null()) {
        anchors = {};
        return;
    }
    if (!json.is_string()) {
        reader.Fail("expected the name of an anchor preset");
    }
    const auto named = Anchors::Named(json.get_string());
    if (!named) {
        reader.Fail(fmt::format("\"{}\" is not an anchor preset", std::string_view(json.get_string())));
    }
    anchors = *named;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (anchorMin != min || anchorMax != max) {
        anchorMin = min;
        anchorMax = max;
        Changed();
    }
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (this->pivot != pivot) {
        this->pivot = pivot;
        Changed();
    }
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (anchoredPosition != position) {
        anchoredPosition = position;
        Changed();
    }
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (sizeDelta != size) {
        sizeDelta = size;
        Changed();
    }
}

// Moves the lower-left corner while the upper-right one stays put. With size 100, pivot 0.5 and
// position 0 the offset is -50; setting -30 gives size 80 and position 10, and OffsetMax is still
// 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (Vector2(1) - pivot);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
    Changed();
}

Rect RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    const auto* parentRect = parent ? parent->GetTransform().As<RectTransform>() : nullptr;
    return parentRect ? parentRect->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    if (!rectKept) {
        const Vector2 parentSize = ParentRect().Size();
        // In a parent 400 wide, anchors 0 and 1 with a size delta of -20 give 380, from -190 to
        // 190 around a pivot of 0.5.
        const Vector2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
        rect = {-pivot * size, (Vector2(1) - pivot) * size};
        rectKept = true;
    }
    return rect;
}

void RectTransform::SetSize(int axis, float size) {
    const float spread = (anchorMax[axis] - anchorMin[axis]) * ParentRect().Size()[axis];
    Vector2 delta = sizeDelta;
    delta[axis] = size - spread;
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSize(int axis, float inset, float size) {
    // Horizontal insets run from the left edge, vertical ones from the top, as layouts fill rows and columns.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    Vector2 min = anchorMin;
    Vector2 max = anchorMax;
    Vector2 delta = sizeDelta;
    Vector2 position = anchoredPosition;
    min[axis] = edge;
    max[axis] = edge;
    delta[axis] = size;
    // Both anchors now sit on one edge, so this is the pivot's distance from it, negative going
    // down from the top. Inset 10, size 40 and pivot 0.5 give 30 on x and -30 on y.
    position[axis] = axis == 0 ? inset + size * pivot[axis] : -inset - size * (1 - pivot[axis]);
    // Stays quiet when nothing differs, so a layout that repeats its result doesn't mark the
    // layout out of date again.
    if (min != anchorMin || max != anchorMax || delta != sizeDelta || position != anchoredPosition) {
        anchorMin = min;
        anchorMax = max;
        sizeDelta = delta;
        anchoredPosition = position;
        Changed();
    }
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Matrix world = LocalToWorld();
    auto corner = [&](float x, float y) { return Vector3(world * Vector4(x, y, 0, 1)); };
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y), corner(rect.max.x, rect.max.y),
            corner(rect.max.x, rect.min.y)};
}

Matrix RectTransform::LocalMatrix() const {
    const Rect parent = ParentRect();
    // Starts from the parent's min because the parent's origin is its own pivot, not its corner.
    const Vector2 low = parent.min + anchorMin * parent.Size();
    const Vector2 high = parent.min + anchorMax * parent.Size();
    const Vector2 place = low + (high - low) * pivot + anchoredPosition;
    return glm::translate(Matrix(1), Vector3(place, 0) + LocalPosition()) * glm::mat4_cast(LocalRotation()) *
           glm::scale(Matrix(1), LocalScale());
}

RectTransform& RectTransform::Of(const Component& component) {
    auto* rect = component.GetTransform().As<RectTransform>();
    if (!rect) {
        throw std::logic_error("this component needs an object with a rect");
    }
    return *rect;
}

// Loading writes the fields without the setters, so Changed runs even without a preset. A preset
// wins over anchorMin and anchorMax, and is cleared so that it applies once.
void RectTransform::AfterLoad() {
    if (anchors.set) {
        anchorMin = anchors.min;
        anchorMax = anchors.max;
        anchors = {};
    }
    Changed();
}

void RectTransform::OnEnable() {
    Changed();
}

void RectTransform::OnDisable() {
    Changed();
}

// Tells whether there was a kept rect to drop. If not, no child has computed its rect from this
// one since it was last forgotten, because doing so would have filled this one first.
bool RectTransform::Forget() {
    return std::exchange(rectKept, false);
}

void RectTransform::Rehung(Object* formerParent) {
    Object* parent = GetObject().Parent();
    if (formerParent && formerParent != parent) {
        MarkChildrenDirty(*formerParent);
    }
    if (parent == formerParent) {
        if (parent) {
            MarkChildrenDirty(*parent);
        }
    } else {
        // Under another rect it may have another size, and what it asks now matters to its new parent's layout.
        MarkLayoutDirty(GetObject());
    }
}

void RectTransform::Changed() {
    Moved();
    MarkLayoutDirty(GetObject());
}

Vector3 WorldCenter(const Transform& transform) {
    if (const auto* rect = transform.As<RectTransform>()) {
        const auto corners = rect->WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    return transform.Position();
}

}  // namespace Engine::UI
