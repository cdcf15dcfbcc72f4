#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace Engine {

enum class LoopType {
    Restart,      // each loop plays from the start again
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop goes on from where the last one ended
};

/// What tweens and sequences share: a timeline of delay, then `loops` plays of one loop, and the callbacks and the
/// play state around it. `Tween` and `Sequence` are handles to one; a tweener that is not inside a sequence is
/// ticked by the `Tweens` phase until it completes or is killed.
///
/// The position runs over [0, Length()]. Moving it forwards passes every loop in between, so that a sequence fires
/// the callbacks of each; moving it backwards goes straight to the target. A tweener inside a sequence is moved by
/// its sequence and receives `runs`: how many times its whole timeline has been played and stacked before, for
/// incremental loops of the sequences around it.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    virtual ~Tweener() = default;

    /// Seconds of one loop.
    virtual double OneLoop() const = 0;
    double Duration(bool includeLoops) const;
    /// Delay and every loop; infinite with infinite loops.
    double Length() const;
    bool Infinite() const { return loops < 0; }

    /// Moves to `to` on the timeline; `fire` false keeps the callbacks quiet.
    void Goto(double to, int runs, bool fire);
    /// Back before the start, as if never played; start values stay as they were read.
    void Rewind(bool fire);
    /// As if never played, but left where it is.
    void Forget();

    /// Its target, link and the owner of what it changes are alive.
    virtual bool Alive() const;
    /// Inside no sequence, or its sequence is still active.
    bool Active() const { return !killed && (!parent || parent->Active()); }

    void Kill(bool complete);
    void Complete(bool withCallbacks);
    void Restart();
    /// Called by the `Tweens` phase once a frame while it is at the top.
    void Tick(float delta);

    // Settings.
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    const Tracked* target = nullptr;
    std::weak_ptr<const void> targetAlive;
    bool linked = false;
    std::weak_ptr<const void> link;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // State.
    Tweener* parent = nullptr;  // the sequence that adopted it
    bool playing = true;
    bool begun = false;  // the Tweens phase has seen it
    bool started = false;
    bool complete = false;
    bool killed = false;
    double position = 0;
    double cursor = -1;  // time past the delay at the last render; negative before the first

protected:
    /// Reads start values.
    virtual void Begin() {}
    /// Shows the state at `local` seconds into one loop, coming from `from` (negative: a fresh start).
    virtual void Apply(double from, double local, int stack, bool fire) = 0;
    /// Called between two loops, before the next is shown from a fresh start.
    virtual void Wrap(LoopType) {}
    /// Sequences need every loop shown in turn for their callbacks; a tween only the last.
    virtual bool ShowsEveryLoop() const { return false; }
    /// After a rewind; sequences forget where they were.
    virtual void Rewound() {}

    void Fire(const std::function<void()>& callback);

private:
    void Render(double from, double to, int runs, bool fire);
    /// How many plays of one loop a whole timeline leaves behind, for stacking.
    int Displacement() const;
    void Settle();

    int lastRuns = 0;
    int busy = 0;
    bool completeRequested = false;
    bool requestedCallbacks = true;
    bool killRequested = false;
};

/// Puts a new tweener at the top, to play from the next `Tweens` phase unless a sequence takes it over first.
void Launch(std::shared_ptr<Tweener> tweener);

}  // namespace Engine
