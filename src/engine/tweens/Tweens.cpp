/*
 * Makes the ready-made tweens and runs those that stand at the top level. A factory wraps a
 * transform or colour in a Property, builds a tween on it, and Launch puts it in a shared list.
 * RunTweens walks that list in the Tweens phase, ticks what is alive and drops what was killed or
 * taken over by a sequence. Effects such as jumps, punches, shakes and paths replace plain
 * interpolation with a shape function of the start, the end and t. Kill, Complete and IsTweening
 * search the same list by target.
 */
#include "engine/tweens/Tweens.h"

#include "engine/core/Random.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float FULL_TURN = 360;
// A Catmull-Rom span is walked as this many straight pieces, to move along it at an even speed.
constexpr int PIECES_PER_SPAN = 16;

std::vector<std::shared_ptr<Tweener>>& TopLevel() {
    // Never destroyed: handles may outlive the scene at exit.
    static auto* tweeners = new std::vector<std::shared_ptr<Tweener>>;
    return *tweeners;
}

void RunTweens() {
    auto& tweeners = TopLevel();
    // Indexed over those present now: tweens made in a callback start on the next frame.
    const size_t count = tweeners.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer: a callback may launch a tween, and the growing vector would
        // invalidate a reference into it.
        const std::shared_ptr<Tweener> tweener = tweeners[i];
        // A sequence that adopted the tweener moves it itself; ticking it here too would advance
        // it twice.
        if (tweener->parent || tweener->killed) {
            continue;
        }
        if (!tweener->Alive()) {
            // Ends without completing, so onKill runs but onComplete does not.
            tweener->Kill(false);
            continue;
        }
        tweener->Tick(tweener->unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    // Removal waits until the walk is over, so indices stay valid during it. Handles may still
    // hold what is dropped here.
    std::erase_if(tweeners, [](const auto& tweener) { return tweener->parent || tweener->killed; });
}

template <class Visit>
void ForTarget(const Tracked& target, Visit visit) {
    // A copy: what the callbacks do to the list waits for the next frame.
    const auto tweeners = TopLevel();
    for (const auto& tweener : tweeners) {
        // The address may since have been reused by another object, hence the token check. Testing
        // at each step also skips a tweener that an earlier visit killed.
        if (!tweener->parent && !tweener->killed && tweener->target == &target && !tweener->targetAlive.expired()) {
            visit(*tweener);
        }
    }
}

Property<Vector3> Position(Transform& transform) {
    return {transform, &Transform::Position, &Transform::SetPosition};
}

Property<Vector3> LocalPosition(Transform& transform) {
    return {transform, &Transform::LocalPosition, &Transform::SetLocalPosition};
}

Property<Vector3> LocalScale(Transform& transform) {
    return {transform, &Transform::LocalScale, &Transform::SetLocalScale};
}

// Writes one component by reading the whole vector afresh and putting it back, so tweens of x and
// y can run on one transform together without undoing each other. The owner is passed along
// because the two functions hide which object they change.
Property<float> Axis(Property<Vector3> whole, int axis, const Tracked& owner) {
    return {[whole, axis] { return whole.Get()[axis]; },
            [whole, axis](const float& value) {
                Vector3 changed = whole.Get();
                changed[axis] = value;
                whole.Set(changed);
            },
            &owner};
}

template <class V>
std::shared_ptr<PropertyTween<V>> Make(Property<V> property, V end, float duration) {
    return std::make_shared<PropertyTween<V>>(std::move(property), std::move(end), duration);
}

template <class V>
Tween Launched(std::shared_ptr<PropertyTween<V>> tween) {
    // The list gets one share of the tween and the returned handle the other, so it plays on even
    // if the caller drops the handle.
    Launch(tween);
    return Tween(std::move(tween));
}

Tween RotateEuler(Property<Vector3> angles, Vector3 end, float duration) {
    auto tween = Make(std::move(angles), end, duration);
    tween->heading = [](const Vector3& start, const Vector3& end) {
        Vector3 toward = end;
        for (int axis = 0; axis < 3; ++axis) {
            // An axis below a full turn in size goes from its start by DeltaAngle; from 360 up, in
            // either direction, the end is kept as given, so 720 stays 720 and can spin more than
            // once.
            if (std::abs(end[axis]) < FULL_TURN) {
                toward[axis] = start[axis] + DeltaAngle(start[axis], end[axis]);
            }
        }
        return toward;
    };
    return Launched(std::move(tween));
}

Tween Punch(Property<Vector3> property, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The end value is a placeholder: the shape below ignores it and works from the start and the
    // punch.
    auto tween = Make(std::move(property), Vector3{}, duration);
    tween->returns = true;
    tween->ease = Ease::Linear;
    // At least one swing, since with 0 the sine would stay at 0 throughout.
    const float swings = static_cast<float>(std::max(vibrato, 1));
    elasticity = Clamp01(elasticity);
    tween->shape = [punch, swings, elasticity](const Vector3& start, const Vector3&, float t) {
        // A sine that fades out linearly and is 0 at both ends. With 2 swings, t = 0.25 gives 1 *
        // 0.75 = 0.75 and t = 0.75 gives -1 * 0.25 = -0.25.
        float swing = std::sin(swings * PI * t) * (1 - t);
        if (swing < 0) {
            // Scales the swing to the far side of the start: elasticity 0.5 turns -0.25 into
            // -0.125, and 0 removes it.
            swing *= elasticity;
        }
        return start + punch * swing;
    };
    return Launched(std::move(tween));
}

Tween Shake(Property<Vector3> property, float duration, Vector3 strength, int vibrato) {
    auto tween = Make(std::move(property), Vector3{}, duration);
    tween->returns = true;
    tween->ease = Ease::Linear;
    // The vibrato counts offsets per second: 10 over 0.5 s makes 5 steps. A minimum of 1 keeps the
    // divisions by steps valid.
    const int steps = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // Offsets at even steps, shrinking to none; drawn once, when the shake first moves.
    auto knots = std::make_shared<std::vector<Vector3>>();
    tween->shape = [knots, steps, strength](const Vector3& start, const Vector3&, float t) {
        // Filled through a shared pointer, so copies of the shape use the same offsets, and
        // further loops or a restart repeat the same shake.
        if (knots->empty()) {
            knots->push_back({});
            for (int i = 1; i < steps; ++i) {
                // With 5 steps the fades are 0.8, 0.6, 0.4 and 0.2, between a zero offset at
                // either end; a single step has just those two zeros and stays still.
                const float fade = 1 - static_cast<float>(i) / static_cast<float>(steps);
                knots->push_back(
                    Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)} *
                    strength * fade);
            }
            knots->push_back({});
        }
        const float at = Clamp01(t) * static_cast<float>(steps);
        // At t = 1 with 5 steps, at is 5; holding the index at 4 keeps index + 1 on the last
        // offset.
        const int index = std::min(static_cast<int>(at), steps - 1);
        return start + glm::mix((*knots)[index], (*knots)[index + 1], at - static_cast<float>(index));
    };
    return Launched(std::move(tween));
}

/// A path through points, walked at an even speed.
class PathWalk {
public:
    PathWalk(std::vector<Vector3> points, PathType type) : points(std::move(points)), type(type) {}

    /// Lays the path out from `start`, the first time or when it starts elsewhere.
    void From(Vector3 start) {
        // Called on every frame by the path tween, so an unchanged start must return here rather
        // than lay out the path again.
        if (laid && start == origin) {
            return;
        }
        laid = true;
        origin = start;
        std::vector<Vector3> through{start};
        through.insert(through.end(), points.begin(), points.end());
        pieces = {start};
        for (size_t span = 0; span + 1 < through.size(); ++span) {
            if (type == PathType::Linear) {
                pieces.push_back(through[span + 1]);
                continue;
            }
            const Vector3 p1 = through[span];
            const Vector3 p2 = through[span + 1];
            // The first and last spans lack an outer neighbour, so one is mirrored: from 0 to 4
            // the point before is taken as -4.
            const Vector3 p0 = span > 0 ? through[span - 1] : 2.0f * p1 - p2;
            const Vector3 p3 = span + 2 < through.size() ? through[span + 2] : 2.0f * p2 - p1;
            // Starts at 1 because u = 0 is the end of the previous span, already in the list. At u
            // = 1 the formula yields p2, so the path passes through the given points.
            for (int piece = 1; piece <= PIECES_PER_SPAN; ++piece) {
                const float u = static_cast<float>(piece) / PIECES_PER_SPAN;
                pieces.push_back(0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u * u +
                                         (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u * u));
            }
        }
        // Running distance at each entry of pieces: stretches of 3 and 5 give 0, 3, 8. Both
        // vectors must keep the same size.
        lengths = {0};
        for (size_t i = 1; i < pieces.size(); ++i) {
            lengths.push_back(lengths.back() + glm::length(pieces[i] - pieces[i - 1]));
        }
    }

    // Finds the point at a share of the path's length. From must have run first, as lengths is
    // empty until then. With lengths 0, 3, 8 and t = 0.5 the distance is 4, which lies 1 / 5 = 0.2
    // into the second piece.
    Vector3 At(float t) const {
        const float distance = Clamp01(t) * lengths.back();
        // The first entry beyond the distance. Since the distance is at least 0 and the first
        // length is 0, index - 1 below is valid. Pieces of no length are passed over.
        const auto after = std::upper_bound(lengths.begin(), lengths.end(), distance);
        // Reached at t = 1, and for a path of no length at all.
        if (after == lengths.end()) {
            return pieces.back();
        }
        const auto index = static_cast<size_t>(after - lengths.begin());
        const float span = lengths[index] - lengths[index - 1];
        const float within = span > 0 ? (distance - lengths[index - 1]) / span : 0;
        return glm::mix(pieces[index - 1], pieces[index], within);
    }

private:
    std::vector<Vector3> points;
    PathType type;
    bool laid = false;
    // The start the current pieces were laid out from.
    Vector3 origin{};
    std::vector<Vector3> pieces;
    std::vector<float> lengths;
};

}  // namespace

// Does not tick the tweener: if this happens during RunTweens, the new entry lies beyond the count
// taken there. One that a sequence adopts is dropped from the list after the next walk.
void Launch(std::shared_ptr<Tweener> tweener) {
    TopLevel().push_back(std::move(tweener));
}

namespace Tweens {

Tween Move(Transform& transform, Vector3 end, float duration) {
    return To(Position(transform), end, duration);
}

Tween MoveX(Transform& transform, float end, float duration) {
    // The transform is passed as owner as well, because Axis wraps the position in plain
    // functions.
    return To(Axis(Position(transform), 0, transform), end, duration);
}

Tween MoveY(Transform& transform, float end, float duration) {
    return To(Axis(Position(transform), 1, transform), end, duration);
}

Tween MoveZ(Transform& transform, float end, float duration) {
    return To(Axis(Position(transform), 2, transform), end, duration);
}

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
    return To(LocalPosition(transform), end, duration);
}

Tween LocalMoveX(Transform& transform, float end, float duration) {
    return To(Axis(LocalPosition(transform), 0, transform), end, duration);
}

Tween LocalMoveY(Transform& transform, float end, float duration) {
    return To(Axis(LocalPosition(transform), 1, transform), end, duration);
}

Tween LocalMoveZ(Transform& transform, float end, float duration) {
    return To(Axis(LocalPosition(transform), 2, transform), end, duration);
}

Tween Jump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
    auto tween = Make(Position(transform), end, duration);
    // The hops divide t evenly, so an even t gives them equal time.
    tween->ease = Ease::Linear;
    const float arcs = static_cast<float>(std::max(jumps, 1));
    tween->shape = [power, arcs](const Vector3& start, const Vector3& toward, float t) {
        Vector3 at = glm::mix(start, toward, t);
        // The fraction of the current hop. At t = 1 it is 0, so the jump lands on the end itself.
        const float within = t * arcs - std::floor(t * arcs);
        // A parabola that is 0 at both ends of a hop and 1 in its middle, so power is the height
        // above the straight line. With 2 jumps, t = 0.125 gives within 0.25 and 0.75 of that
        // height.
        at.y += power * 4 * within * (1 - within);
        return at;
    };
    return Launched(std::move(tween));
}

// Angles are turned axis by axis and may go round more than once; the quaternion overload below
// takes an orientation, which cannot express extra turns.
Tween Rotate(Transform& transform, Vector3 end, float duration) {
    return RotateEuler({transform, &Transform::EulerAngles, &Transform::SetEulerAngles}, end, duration);
}

Tween LocalRotate(Transform& transform, Vector3 end, float duration) {
    return RotateEuler({transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles}, end, duration);
}

Tween Rotate(Transform& transform, Quaternion end, float duration) {
    return To(Property<Quaternion>(transform, &Transform::Rotation, &Transform::SetRotation), end, duration);
}

Tween LocalRotate(Transform& transform, Quaternion end, float duration) {
    return To(Property<Quaternion>(transform, &Transform::LocalRotation, &Transform::SetLocalRotation), end, duration);
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
    return To(LocalScale(transform), end, duration);
}

Tween Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween Tint(Property<Color> color, Color end, float duration) {
    return To(std::move(color), end, duration);
}

Tween Fade(Property<Color> color, float alpha, float duration) {
    const Tracked* owner = color.Owner();
    // Reads the colour again on every write, so changes made meanwhile to the other channels are
    // kept. The owner is carried over from the colour property.
    Property<float> channel([color] { return color.Get().a; },
                            [color](const float& value) { color.Set(color.Get().WithAlpha(value)); }, owner);
    return To(std::move(channel), alpha, duration);
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Works on the local position, so the punch is measured in the parent's space, unlike Move,
    // which uses Position.
    return Punch(LocalPosition(transform), punch, duration, vibrato, elasticity);
}

Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(LocalScale(transform), punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato) {
    return Shake(LocalPosition(transform), duration, strength, vibrato);
}

Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato) {
    return Shake(LocalScale(transform), duration, strength, vibrato);
}

Tween Path(Transform& transform, std::vector<Vector3> points, float duration, PathType type, float lookAhead) {
    if (points.empty()) {
        // Takes the same time as the path would, so a sequence keeps its timing. The result is a
        // sequence, and setting an ease on it throws.
        return Delay(duration);
    }
    // Read before the points are moved into the walk on the next line.
    const Vector3 end = points.back();
    auto walk = std::make_shared<PathWalk>(std::move(points), type);
    auto tween = Make(Position(transform), end, duration);
    tween->shape = [walk](const Vector3& start, const Vector3&, float t) {
        // The start is known only once the tween has begun, so the path is laid out here rather
        // than in advance.
        walk->From(start);
        return walk->At(t);
    };
    // A negative lookAhead leaves the rotation alone.
    if (lookAhead >= 0) {
        Transform* moved = &transform;
        tween->after = [walk, moved, lookAhead](const Vector3& start, float t) {
            walk->From(start);
            const Vector3 here = walk->At(t);
            Vector3 ahead = walk->At(t + lookAhead) - here;
            // At stops at the end of the path, so the difference would shrink to nothing there.
            // With lookAhead 0.05 the direction from 0.95 to 1 is used instead, and the 0.01 keeps
            // that stretch from being empty.
            if (t + lookAhead >= 1) {
                // Past the end: keep facing the way the path last went.
                ahead = walk->At(1) - walk->At(std::max(0.0f, 1 - std::max(lookAhead, 0.01f)));
            }
            // A zero vector has no direction and cannot be normalized; the last rotation stays.
            if (glm::length(ahead) > 0) {
                moved->SetRotation(LookRotation(Normalized(ahead)));
            }
        };
    }
    return Launched(std::move(tween));
}

Tween Delay(float seconds) {
    Sequence wait;
    wait.AppendInterval(seconds);
    // Converts to a Tween that shares the sequence's tweener, so the local handle may go.
    return wait;
}

Tween Call(std::function<void()> callback) {
    Sequence call;
    call.AppendCallback(std::move(callback));
    return call;
}

void Kill(const Tracked& target, bool complete) {
    ForTarget(target, [complete](Tweener& tweener) { tweener.Kill(complete); });
}

void Complete(const Tracked& target, bool withCallbacks) {
    // Infinite loops are left running, as Tweener::Complete ignores them; Kill ends them.
    ForTarget(target, [withCallbacks](Tweener& tweener) { tweener.Complete(withCallbacks); });
}

void KillAll() {
    // A copy, since onKill callbacks may launch tweens while this runs; those new ones are not
    // killed.
    const auto tweeners = TopLevel();
    for (const auto& tweener : tweeners) {
        if (!tweener->parent) {
            tweener->Kill(false);
        }
    }
}

bool IsTweening(const Tracked& target) {
    bool tweening = false;
    // Paused tweens count too. One that is running its onComplete does not, though it has not been
    // killed yet.
    ForTarget(target, [&tweening](Tweener& tweener) { tweening = tweening || !tweener.complete; });
    return tweening;
}

std::string Describe() {
    int running = 0;
    int paused = 0;
    const Tweener* oldest = nullptr;
    for (const auto& tweener : TopLevel()) {
        if (tweener->parent || tweener->killed) {
            continue;
        }
        // Paused tweens are included: three entries with one paused read as 3 running, 1 paused.
        ++running;
        paused += tweener->playing ? 0 : 1;
        // Oldest means furthest along its own timeline, delay included, not first launched; on a
        // tie the earlier entry stays.
        if (!oldest || tweener->position > oldest->position) {
            oldest = tweener.get();
        }
    }
    std::string text = fmt::format("{} running, {} paused", running, paused);
    if (oldest) {
        text += fmt::format(", the oldest at {:.1f} of {:.1f} s", oldest->position, oldest->Length());
    }
    return text;
}

}  // namespace Tweens

// Until this has run, launched tweens gather in the list without being ticked.
void InstallTweens() {
    Loop::Add(Loop::Phase::Tweens, RunTweens);
}

}  // namespace Engine
