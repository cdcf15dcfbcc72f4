#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Property.h"

#include <array>

namespace Engine::UI {

/// A named anchor preset, as templates write it: "stretch", "top", "top-left", "stretch-top", ... Reading an
/// unknown name is an error naming the file and field.
struct Anchors {
    bool set = false;
    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};

    /// The preset of that name; nothing for an unknown one.
    static std::optional<Anchors> Named(std::string_view name);
};

Json::value JsonWrite(const Anchors& anchors, Json::Writer& writer);
void JsonRead(const Json::value& json, Anchors& anchors, Json::Reader& reader);

/// A rectangle placed inside its parent's rectangle, the transform of every UI object. Space is y up, in canvas
/// pixels at the canvas's scale.
///
/// Each edge hangs from an anchor, a fraction of the parent's rect: equal anchors pin a point, spread ones stretch
/// with the parent. `sizeDelta` is the size beyond the anchors' spread, and `anchoredPosition` moves the `pivot`
/// from the point the anchors give it. The local position adds to that (templates and layouts use the anchored
/// position; the local position stays for code that moves things by world position). A rect whose parent has no
/// rect measures from a zero rect at the parent's origin.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);
    Property<Vector2> AnchoredPositionProperty() {
        return {*this, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition};
    }
    Property<Vector2> SizeDeltaProperty() { return {*this, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta}; }

    /// The lower-left corner relative to the lower-left anchor, and the upper-right one relative to its anchor.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1) - pivot); }
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    /// The rect in local space, around the pivot at the origin.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    /// Sets the size along one axis (0: x, 1: y), keeping the anchors: the size delta takes up the difference.
    void SetSize(int axis, float size);
    /// Pins the rect `inset` pixels from its parent's left (axis 0) or top (axis 1) edge with `size`, for layouts.
    void SetInsetAndSize(int axis, float inset, float size);

    /// Corners in world space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The parent's rect (in the parent's space), or a zero rect when the parent has none.
    Rect ParentRect() const;

    Matrix LocalMatrix() const override;

    /// The rect of `component`'s object; throws when the object has a plain transform.
    static RectTransform& Of(const Component& component);

    /// Called after templates read the fields: applies an anchor preset and marks the layout out of date.
    void AfterLoad();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool Forget() override;
    void Rehung(Object* formerParent) override;

private:
    void Changed();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    /// Sets both anchors at once; applied after the other fields.
    Anchors anchors;
    // `GetRect`, kept until this rect or one above it changes.
    mutable Rect rect;
    mutable bool rectKept = false;

    DESCRIBE(RectTransform, (), (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, anchors))
};

/// The centre of a rect in world space, or a plain transform's position: where a flight to or from it aims.
Vector3 WorldCenter(const Transform& transform);

}  // namespace Engine::UI
