#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/PropertyTween.h"
#include "engine/tweens/Tweener.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Engine {

/// The controls that tweens and sequences share. Every setter returns the handle, so that a tween is built in one
/// expression. A routine may `co_await` either; it goes on once it has completed or been killed.
///
/// A tween plays from the `Tweens` phase after it was made; until then a sequence may take it over. Inside a
/// sequence only the sequence is controlled: the controls of the tweens in it do nothing.
template <class Self>
class TweenControls {
public:
    /// -1 loops for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetDelay(float seconds);
    /// Runs on unscaled time, as a pause menu does.
    Self& SetUpdate(bool unscaled);
    /// What `Tweens::Kill` and `Tweens::Complete` find it by. It ends when its target is destroyed.
    Self& SetTarget(const Tracked& target);
    /// It ends when `owner` is destroyed.
    Self& SetLink(const Tracked& owner);
    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    /// After it completes or is killed.
    Self& OnKill(std::function<void()> callback);

    Self& Play();
    Self& Pause();
    /// From its start values again, delay included.
    void Restart();
    /// Goes to its end at once; every callback on the way runs, in time order, unless `withCallbacks` is false.
    /// Does nothing to infinite loops.
    void Complete(bool withCallbacks = true);
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    /// Without its delay.
    float Duration(bool includeLoops = true) const;
    /// Seconds played since its delay ended, loops included.
    float Elapsed() const;

    explicit operator bool() const { return core != nullptr; }

    bool await_ready() const { return !IsActive(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<Tweener> core) : core(std::move(core)) {}

    Tweener& Core() const;
    Self& Me() { return static_cast<Self&>(*this); }

    std::shared_ptr<Tweener> core;
};

/// A handle to one tween, made by `Tweens`. Copies share the tween.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Tweener> core) : TweenControls(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);
    /// The end is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// Starts from `start` rather than from the property's value.
    template <class V>
    Tween& From(const V& start);

    const std::shared_ptr<Tweener>& Shared() const { return core; }

private:
    PropertyTweenBase& Property() const;
    template <class V>
    bool TryFrom(const V& start);
};

template <class V>
bool Tween::TryFrom(const V& start) {
    if (auto* typed = dynamic_cast<PropertyTween<V>*>(&Property())) {
        typed->from = start;
        return true;
    }
    return false;
}

template <class V>
Tween& Tween::From(const V& start) {
    bool done = TryFrom(start);
    if constexpr (std::is_arithmetic_v<V>) {
        done = done || TryFrom(static_cast<float>(start)) || TryFrom(static_cast<int>(start));
    }
    if (!done) {
        throw std::logic_error("a tween was given a start value of another type");
    }
    return *this;
}

}  // namespace Engine
