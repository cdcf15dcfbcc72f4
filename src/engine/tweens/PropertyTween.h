#pragma once

#include "engine/core/Math.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Property.h"
#include "engine/tweens/Tweener.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {

/// The arithmetic a tween needs of its value: blending, and offsets for relative ends and incremental loops.
namespace TweenMath {

template <class V>
V Lerp(const V& from, const V& to, float t) {
    return from + (to - from) * t;
}
inline int Lerp(int from, int to, float t) {
    return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * t));
}
inline Color Lerp(const Color& from, const Color& to, float t) {
    return Engine::Lerp(from, to, t);
}
inline Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::slerp(from, to, t);
}

template <class V>
V Add(const V& value, const V& offset) {
    return value + offset;
}
inline Color Add(const Color& value, const Color& offset) {
    return {value.r + offset.r, value.g + offset.g, value.b + offset.b, value.a + offset.a};
}
inline Quaternion Add(const Quaternion& value, const Quaternion& offset) {
    return offset * value;
}

/// The offset from `from` to `to`.
template <class V>
V Offset(const V& from, const V& to) {
    return to - from;
}
inline Color Offset(const Color& from, const Color& to) {
    return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
}
inline Quaternion Offset(const Quaternion& from, const Quaternion& to) {
    return to * glm::inverse(from);
}

/// `offset` added `times` times.
template <class V>
V Repeat(const V& value, const V& offset, int times) {
    V result = value;
    for (int i = 0; i < times; ++i) {
        result = Add(result, offset);
    }
    return result;
}

}  // namespace TweenMath

/// What every property tween has, whatever its value type.
class PropertyTweenBase : public Tweener {
public:
    float duration = 0;
    Ease ease = Ease::Unset;
    std::shared_ptr<const AnimationCurve> curve;
    bool relative = false;

    double OneLoop() const override { return duration; }

protected:
    float Eased(double local) const {
        const float progress = duration > 0 ? static_cast<float>(local / duration) : 1;
        if (curve) {
            return progress <= 0 ? curve->EvaluateSpan(0) : curve->EvaluateSpan(progress);
        }
        return Evaluate(ease, progress);
    }
};

/// The one generic tween: it moves a property from its value at the start (or `from`) to an end. Every kind in
/// `Tweens` is this with a property and, for some, a shape.
template <class V>
class PropertyTween final : public PropertyTweenBase {
public:
    /// The value at eased progress `t`, strictly between 0 and 1; the ends are always exactly the start and end.
    using Shape = std::function<V(const V& start, const V& toward, float t)>;
    /// Where the value heads for, when it differs from where it lands, as for a turn by the shorter way.
    using Heading = std::function<V(const V& start, const V& end)>;

    PropertyTween(Property<V> property, V end, float duration) : property(std::move(property)), endSetting(end) {
        this->duration = duration > 0 ? duration : 0;
        if (const Tracked* owner = this->property.Owner()) {
            target = owner;
            targetAlive = owner->Token();
        }
    }

    bool Alive() const override { return property.Alive() && Tweener::Alive(); }

    Property<V> property;
    V endSetting;
    std::optional<V> from;
    Shape shape;
    Heading heading;
    /// Lands where it started, as punches and shakes do.
    bool returns = false;
    /// Called after each change with the eased progress, for what goes with the value, such as facing along a path.
    std::function<void(const V& start, float t)> after;

protected:
    void Begin() override {
        if (!property.Alive()) {
            return;
        }
        start = from ? *from : property.Get();
        end = returns ? start : relative ? TweenMath::Add(start, endSetting) : endSetting;
        toward = heading && !relative && !returns ? heading(start, end) : end;
    }

    void Apply(double, double local, int stack, bool) override {
        if (!property.Alive()) {
            return;
        }
        const float t = Eased(local);
        V value = t == 0 ? start : t == 1 ? end : shape ? shape(start, toward, t) : TweenMath::Lerp(start, toward, t);
        if (stack != 0) {
            value = TweenMath::Repeat(value, TweenMath::Offset(start, toward), stack);
        }
        property.Set(value);
        if (after) {
            after(start, t);
        }
    }

private:
    V start{};
    V end{};
    V toward{};
};

}  // namespace Engine
