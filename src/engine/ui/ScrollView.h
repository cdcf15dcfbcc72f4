#pragma once

#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine::UI {

/// Moves its `content` inside its `viewport` (its own rect when none is given; give the viewport a `Mask`) by
/// dragging and by the wheel, along the axes it allows.
///
/// Released, the content glides on and slows by `decelerationRate` each second. Elastic, it may be pulled past its
/// bounds with growing resistance and springs back over about `elasticity` seconds; clamped, it stops at them.
/// `onValueChanged` runs on each frame that the content moved, whoever moved it. The normalized position is 0 at the
/// left and bottom, 1 at the right and top.
class ScrollView : public Component, public IBeginDrag, public IDrag, public IEndDrag, public IScroll {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };
    DESCRIBE_NESTED_ENUM(Movement, Unrestricted, Elastic, Clamped)

    /// Canvas pixels that one wheel step moves.
    static constexpr float WHEEL_STEP = 60;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* rect) { content = rect; }
    /// The axes that dragging and the wheel move along.
    void SetDirections(bool alongX, bool alongY);
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {0, 0}; }
    bool Dragging() const { return dragging; }

    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnScroll(const PointerData& pointer) override;

    /// Raised with `onValueChanged`, with the normalized position, for code that follows the scrolling.
    Notice<Vector2> ValueChanged;

protected:
    void OnUpdate() override;

private:
    RectTransform& View() const;
    /// The content's and the view's bounds in the view's space; content smaller than the view is padded to it.
    std::pair<Rect, Rect> Bounds() const;
    /// How far the content must move, after moving by `delta`, to sit inside its bounds.
    Vector2 OffsetFor(Vector2 delta) const;
    void MoveContent(Vector2 position);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    std::vector<Action> onValueChanged;

    bool dragging = false;
    Vector2 velocity{0, 0};
    Vector2 pointerStart{0, 0};
    Vector2 contentStart{0, 0};
    Vector2 previousPosition{0, 0};
    std::optional<Vector2> reported;

    DESCRIBE(ScrollView, (),
             (content, viewport, horizontal, vertical, movement, elasticity, inertia, decelerationRate, onValueChanged))
};

}  // namespace Engine::UI
