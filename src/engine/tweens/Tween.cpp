/*
 * Implements the controls that the tween handles offer. Setters reach the shared tweener through
 * Core, which rejects an empty handle, store a setting there and return the handle for chaining;
 * playback calls are passed on to the tweener itself. Since copies of a handle share one tweener,
 * a change made through one shows in the others. Ease and relative ends go through Property, which
 * also demands that the tweener changes a property.
 */
#include "engine/tweens/Tween.h"

#include "engine/tweens/Sequence.h"

#include <stdexcept>

namespace Engine {

template <class Self>
Tweener& TweenControls<Self>::Core() const {
    if (!core) {
        throw std::logic_error("an empty tween handle was used");
    }
    return *core;
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    // Any negative count is stored as -1; 0 stays 0 and leaves a timeline of nothing but the
    // delay.
    Core().loops = loops < 0 ? -1 : loops;
    // Core has thrown by now if the handle is empty, so core can be used directly.
    core->loopType = type;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    Core().delay = seconds > 0 ? seconds : 0;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    Core().unscaled = unscaled;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Tracked& target) {
    // The address is what a lookup compares; the token tells whether the object there is still the
    // same one.
    Core().target = &target;
    core->targetAlive = target.Token();
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLink(const Tracked& owner) {
    Core().linked = true;
    core->link = owner.Token();
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    Core().onStart = std::move(callback);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    Core().onUpdate = std::move(callback);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    Core().onComplete = std::move(callback);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    Core().onKill = std::move(callback);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Play() {
    if (!Core().killed && !core->parent) {
        core->playing = true;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Pause() {
    if (!Core().parent) {
        core->playing = false;
    }
    return Me();
}

template <class Self>
void TweenControls<Self>::Restart() {
    Core().Restart();
}

template <class Self>
void TweenControls<Self>::Complete(bool withCallbacks) {
    Core().Complete(withCallbacks);
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    Core().Kill(complete);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return core && core->Active();
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    return IsActive() && core->playing && !core->complete;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    return static_cast<float>(Core().Duration(includeLoops));
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
    // The position counts the delay too: 0.2 s into a delay of 0.5 s the difference is -0.3,
    // reported as 0.
    return static_cast<float>(std::max(Core().position - core->delay, 0.0));
}

template <class Self>
void TweenControls<Self>::await_suspend(Routine::Handle routine) const {
    // The predicate holds its own share of the tweener, so it can still be asked after the last
    // handle is gone.
    Until([core = core] { return !core->Active(); }).await_suspend(routine);
}

// The bodies above are visible in this file alone, so a further handle type needs its own line
// here to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// A Tween can also hold a sequence, as those from Tweens::Delay and Tweens::Call do; setting an
// ease on one throws here.
PropertyTweenBase& Tween::Property() const {
    if (auto* property = dynamic_cast<PropertyTweenBase*>(&Core())) {
        return *property;
    }
    throw std::logic_error("only a tween of a property has an ease, a relative end or a start value");
}

Tween& Tween::SetEase(Ease ease) {
    Property().ease = ease;
    // Drops a curve set earlier, so that the last SetEase call decides.
    Property().curve = nullptr;
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    Property().curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    Property().relative = relative;
    return *this;
}

}  // namespace Engine
