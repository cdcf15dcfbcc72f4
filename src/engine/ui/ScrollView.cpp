/*
 * Scrolls content by setting its anchored position, from drags, the wheel, and a glide or spring
 * run each frame. Bounds measures content and view in the view's space, OffsetFor turns that into
 * the correction that brings content back inside, and MoveContent applies the result on the
 * allowed axes. Those corrections are added straight to the anchored position, so the content's
 * parent must share the view's scale and rotation. OnBeginDrag records where pointer and content
 * started, OnDrag works from that pair, and OnUpdate measures the speed that carries on after
 * release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"

#include <cmath>

namespace Engine::UI {
namespace {

// Slower than this, in canvas pixels a second, the content stops.
constexpr float REST_SPEED = 1;
// How quickly the released speed follows the drag's, per second.
constexpr float SPEED_FOLLOW = 10;
// How hard an elastic edge pulls back while dragged beyond it.
constexpr float RUBBER = 0.55f;

/// How far the content shows beyond its bound when pulled `overStretch` past it in a view of `viewSize`.
float RubberDelta(float overStretch, float viewSize) {
    // Grows ever more slowly and stays below the view's size: a pull of 100 in a view of 400 shows
    // about 48.
    return (1 - 1 / (std::abs(overStretch) * RUBBER / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

/// Moves towards `target`, like a critically damped spring that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float delta) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * delta;
    // Approximates exp(-x) without a call to it. The caller must hand the same speed back next
    // frame, or the spring starts from rest each time.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * delta;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}

}  // namespace

RectTransform& ScrollView::View() const {
    return viewport ? *viewport : RectTransform::Of(*this);
}

std::pair<Rect, Rect> ScrollView::Bounds() const {
    const RectTransform& view = View();
    const Rect viewBounds = view.GetRect();
    if (!content) {
        return {viewBounds, viewBounds};
    }
    const Matrix toView = view.WorldToLocal();
    // Inside out, so the first corner sets both ends. Taking all four corners gives rotated or
    // scaled content its enclosing box.
    Rect bounds{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector2 point = Vector2(toView * Vector4(corner, 1));
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Pads short content by its pivot, which decides where it rests: 300 tall in a view of 400
        // with pivot y 1 gets all 100 below it, so it stays at the top.
        const float missing = viewBounds.Size()[axis] - bounds.Size()[axis];
        if (missing > 0) {
            bounds.min[axis] -= missing * pivot[axis];
            bounds.max[axis] += missing * (1 - pivot[axis]);
        }
    }
    return {bounds, viewBounds};
}

Vector2 ScrollView::OffsetFor(Vector2 delta) const {
    if (movement == Movement::Unrestricted) {
        return {0, 0};
    }
    auto [bounds, view] = Bounds();
    Vector2 offset{0, 0};
    const std::array<bool, 2> allowed{horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis]) {
            continue;
        }
        // Padding makes the bounds at least as large as the view, so a gap can open at only one
        // end. With a view of 0 to 400 and content from -100 to 900, a delta of 150 puts low at 50
        // and the offset is -50.
        const float low = bounds.min[axis] + delta[axis];
        const float high = bounds.max[axis] + delta[axis];
        if (low > view.min[axis]) {
            offset[axis] = view.min[axis] - low;
        } else if (high < view.max[axis]) {
            offset[axis] = view.max[axis] - high;
        }
    }
    return offset;
}

// Needs content, which callers check first.
void ScrollView::MoveContent(Vector2 position) {
    if (!horizontal) {
        position.x = content->AnchoredPosition().x;
    }
    if (!vertical) {
        position.y = content->AnchoredPosition().y;
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::SetDirections(bool alongX, bool alongY) {
    horizontal = alongX;
    vertical = alongY;
}

Vector2 ScrollView::NormalizedPosition() const {
    auto [bounds, view] = Bounds();
    Vector2 position{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        position[axis] = hidden > 0 ? (view.min[axis] - bounds.min[axis]) / hidden : 0;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    if (!content) {
        return;
    }
    auto [bounds, view] = Bounds();
    Vector2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // With 600 hidden, position 1 puts the content's lower edge 600 below the view's, so the
        // top edges meet. Content that fits lines up at the lower edge whatever the position.
        anchored[axis] += view.min[axis] - position[axis] * std::max(hidden, 0.0f) - bounds.min[axis];
    }
    content->SetAnchoredPosition(anchored);
    velocity = {0, 0};
}

void ScrollView::OnBeginDrag(const PointerData& pointer) {
    // From the press, so the content stays under the finger rather than lagging by the drag threshold.
    const auto local = pointer.LocalPoint(View(), pointer.pressPosition);
    if (!content || !local) {
        return;
    }
    dragging = true;
    velocity = {0, 0};
    pointerStart = *local;
    contentStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerData& pointer) {
    const auto local = pointer.LocalPosition(View());
    if (!dragging || !content || !local) {
        return;
    }
    // Measured from the start of the drag, not the last event, so content held at a bound meets
    // the pointer again at the same spot on the way back.
    Vector2 position = contentStart + (*local - pointerStart);
    const Vector2 offset = OffsetFor(position - content->AnchoredPosition());
    position += offset;
    if (movement == Movement::Elastic) {
        const Vector2 viewSize = View().GetRect().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                // The offset points back inside, so subtracting its damped form leaves content
                // slightly past the bound, on the side it was pulled to.
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerData& /*pointer*/) {
    dragging = false;
}

void ScrollView::OnScroll(const PointerData& pointer) {
    if (!content) {
        return;
    }
    Vector2 delta = pointer.scroll * WHEEL_STEP;
    // The wheel moves what is below into view, so content moves up as the wheel turns down.
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        delta = {0, delta.y != 0 ? delta.y : delta.x};
    }
    Vector2 position = content->AnchoredPosition() + delta;
    if (movement != Movement::Unrestricted) {
        // The wheel stops dead at the bounds, even with elastic movement.
        position += OffsetFor(position - content->AnchoredPosition());
    }
    MoveContent(position);
}

void ScrollView::OnUpdate() {
    if (!content) {
        return;
    }
    const float delta = Time::UnscaledDelta();
    if (!dragging && delta > 0 && (velocity != Vector2(0, 0) || OffsetFor({0, 0}) != Vector2(0, 0))) {
        const Vector2 offset = OffsetFor({0, 0});
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring comes before inertia and takes over the glide's speed, so content that
            // runs past a bound slows and returns without a jump.
            if (movement == Movement::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, delta);
                velocity[axis] = std::abs(speed) < REST_SPEED ? 0 : speed;
            } else if (inertia) {
                // The power makes the slowing independent of frame rate: at 0.135, a speed of 600
                // falls to 81 after one second, however many frames that took.
                velocity[axis] *= std::pow(decelerationRate, delta);
                if (std::abs(velocity[axis]) < REST_SPEED) {
                    velocity[axis] = 0;
                }
                position[axis] += velocity[axis] * delta;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) {
            position += OffsetFor(position - content->AnchoredPosition());
        }
        MoveContent(position);
    }
    if (dragging && inertia && delta > 0) {
        const Vector2 speed = (content->AnchoredPosition() - previousPosition) / delta;
        // Blends in about 17% of the new speed at 60 frames a second, so one jerky frame counts
        // little and holding still before release lets the speed fade.
        velocity = glm::mix(velocity, speed, std::min(1.0f, delta * SPEED_FOLLOW));
    }
    previousPosition = content->AnchoredPosition();

    const Vector2 shown = Bounds().first.min;
    if (reported && *reported != shown) {
        // Runs over a copy, so an action may change the list.
        for (const Action& action : std::vector<Action>(onValueChanged)) {
            action();
        }
        ValueChanged(NormalizedPosition());
    }
    // Taken before the actions ran, so a move they make is reported next frame.
    reported = shown;
}

}  // namespace Engine::UI
