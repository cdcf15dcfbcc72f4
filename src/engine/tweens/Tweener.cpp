/*
 * Moves one tweener along its timeline and decides when its callbacks run and when it ends. Tick
 * turns frame time into a position, Goto handles the delay, start and completion around it, and
 * Render splits the time past the delay into loops and hands them to the virtual Apply. Callbacks
 * may kill, complete or restart the tweener they belong to, so Active is asked again after they
 * run. Completion requested while Goto or Rewind is at work is noted and carried out by Settle.
 */
#include "engine/tweens/Tweener.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Frame times are sums of floats: a delay or an end this close has been reached.
constexpr double TIME_TOLERANCE = 1e-6;

}  // namespace

double Tweener::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return OneLoop();
    }
    // Infinite loops are stored as a negative count, which would make the product negative.
    return Infinite() ? std::numeric_limits<double>::infinity() : OneLoop() * loops;
}

double Tweener::Length() const {
    return delay + Duration(true);
}

// Three incremental loops leave 3 displacements behind. Three yoyo loops leave 1, and two leave 0,
// having come back to the start.
int Tweener::Displacement() const {
    switch (loopType) {
    case LoopType::Incremental:
        return std::max(loops, 0);
    case LoopType::Yoyo:
        return std::max(loops, 0) % 2;
    case LoopType::Restart:
        return 1;
    }
    return 1;
}

bool Tweener::Alive() const {
    return (!target || !targetAlive.expired()) && (!linked || !link.expired());
}

void Tweener::Fire(const std::function<void()>& callback) {
    if (callback) {
        // A copy: the callback may replace itself.
        const std::function<void()> call = callback;
        Platform::Log::Guarded(call);
    }
}

void Tweener::Goto(double to, int runs, bool fire) {
    to = std::clamp(to, 0.0, Length());
    // The cursor test lets the first move to 0 through: the position is already 0 then, but
    // nothing has been shown.
    if (started && cursor >= 0 && to == position) {
        return;
    }
    ++busy;
    position = to;
    if (to < delay) {
        // Moving back into the delay shows the start once, then marks the tweener as not yet
        // rendered.
        if (cursor >= 0) {
            Render(cursor, 0, runs, fire);
            cursor = -1;
            complete = false;
            Rewound();
        }
    } else {
        // A rewind does not clear started, so start values are read and onStart is fired at most
        // once, even across restarts.
        if (!started) {
            started = true;
            Begin();
            if (fire) {
                Fire(onStart);
            }
        }
        const double time = to - delay;
        if (Active()) {
            // The cursor moves before Render runs, so a callback that rewinds starts from the new
            // time.
            const double from = cursor;
            cursor = time;
            lastRuns = runs;
            Render(from, time, runs, fire);
        }
        if (fire && Active()) {
            Fire(onUpdate);
        }
        const bool atEnd = !Infinite() && time >= Duration(true);
        // The flag is set before onComplete fires and cleared when the position leaves the end, so
        // the callback runs once per arrival.
        if (atEnd && !complete && Active()) {
            complete = true;
            if (fire) {
                Fire(onComplete);
            }
        } else if (!atEnd) {
            complete = false;
        }
    }
    --busy;
    Settle();
}

void Tweener::Render(double from, double to, int runs, bool fire) {
    const double one = OneLoop();
    const int64_t lastLoop = Infinite() ? std::numeric_limits<int64_t>::max() : loops - 1;
    // Incremental loops add their own index to what earlier runs left: with 3 loops, runs 2 and
    // loop 1 this is 2 * 3 + 1 = 7.
    auto stackOf = [&](int64_t loop) {
        return runs * Displacement() + (loopType == LoopType::Incremental ? static_cast<int>(loop) : 0);
    };
    // Odd yoyo loops are mirrored: 0.5 s into loop 1 of a 2 s loop shows 1.5 s.
    auto localOf = [&](int64_t loop, double within) {
        return loopType == LoopType::Yoyo && loop % 2 == 1 ? one - within : within;
    };
    if (one <= 0) {
        // Every loop of nothing passes at once, the first time it is reached.
        if (from >= 0) {
            return;
        }
        // An infinite count of empty loops would never finish, so one stands for all.
        const int64_t count = Infinite() ? 1 : loops;
        for (int64_t loop = 0; loop < count; ++loop) {
            if (loop > 0) {
                Wrap(loopType);
            }
            Apply(-1, 0, stackOf(loop), fire);
            if (!Active()) {
                return;
            }
        }
        return;
    }
    // With 3 loops of 2 s, 2.5 gives loop 1 at 0.5. The end, 6, gives loop 2 at 2 rather than a
    // fourth loop at 0.
    auto split = [&](double time) -> std::pair<int64_t, double> {
        if (!Infinite() && time >= one * loops) {
            return {lastLoop, one};
        }
        const auto loop = static_cast<int64_t>(std::floor(time / one));
        return {loop, time - static_cast<double>(loop) * one};
    };
    const auto [toLoop, toWithin] = split(to);
    if (from >= 0 && to < from) {
        const auto [fromLoop, fromWithin] = split(from);
        Apply(localOf(fromLoop, fromWithin), localOf(toLoop, toWithin), stackOf(toLoop), fire);
        return;
    }
    // Loop -1 stands for not yet rendered, so the loop below begins at loop 0 with a fresh start.
    int64_t fromLoop = -1;
    double fromWithin = -1;
    if (from >= 0) {
        std::tie(fromLoop, fromWithin) = split(from);
    }
    if (fromLoop == toLoop) {
        Apply(localOf(toLoop, fromWithin), localOf(toLoop, toWithin), stackOf(toLoop), fire);
        return;
    }
    // The loop being left is played to its end first, so that what lies in its remainder is not
    // lost.
    if (fromLoop >= 0) {
        Apply(localOf(fromLoop, fromWithin), localOf(fromLoop, one), stackOf(fromLoop), fire);
        if (!Active()) {
            return;
        }
    }
    // Going from loop 0 to loop 3, a sequence shows 1, 2 and 3, a plain tween just 3.
    const int64_t first = ShowsEveryLoop() ? fromLoop + 1 : toLoop;
    for (int64_t loop = first; loop <= toLoop; ++loop) {
        if (loop > 0) {
            Wrap(loopType);
        }
        // A yoyo turns round where it is; the others begin afresh.
        const double start = loopType == LoopType::Yoyo && loop > 0 ? localOf(loop, 0) : -1;
        Apply(start, localOf(loop, loop == toLoop ? toWithin : one), stackOf(loop), fire);
        if (!Active()) {
            return;
        }
    }
}

void Tweener::Rewind(bool fire) {
    if (cursor >= 0) {
        ++busy;
        // Uses the runs of the last render, so the start is shown with the same stacked offset.
        Render(cursor, 0, lastRuns, fire);
        --busy;
    }
    Forget();
}

void Tweener::Forget() {
    cursor = -1;
    position = 0;
    complete = false;
    Rewound();
}

void Tweener::Restart() {
    if (killed || parent) {
        return;
    }
    Rewind(false);
    playing = true;
    // Counts as seen, so the next Tick advances by its delta instead of spending a frame at 0.
    begun = true;
}

void Tweener::Complete(bool withCallbacks) {
    if (killed || parent || Infinite()) {
        return;
    }
    if (busy > 0) {
        completeRequested = true;
        requestedCallbacks = withCallbacks;
        return;
    }
    Goto(Length(), 0, withCallbacks);
    // A callback may have restarted it on the way; then complete is false and it lives on.
    if (complete) {
        Kill(false);
    }
}

void Tweener::Kill(bool complete) {
    if (killed || parent) {
        return;
    }
    if (complete) {
        if (busy > 0) {
            // Only records the request while busy. The kill noted next also ends infinite loops,
            // which Complete leaves alone.
            Complete(true);
            killRequested = true;
            return;
        }
        Complete(true);
    }
    // Complete normally kills it already; without this check onKill would fire twice.
    if (killed) {
        return;
    }
    // Set before onKill fires, so a Kill from inside that callback returns at once.
    killed = true;
    playing = false;
    Fire(onKill);
}

void Tweener::Settle() {
    if (busy > 0 || parent) {
        return;
    }
    if (completeRequested) {
        // Cleared first, because Complete calls Goto, which comes back here.
        completeRequested = false;
        Complete(requestedCallbacks);
    }
    if (killRequested) {
        killRequested = false;
        Kill(false);
    }
}

void Tweener::Tick(float delta) {
    if (killed) {
        return;
    }
    // The first tick shows position 0 without adding the delta, so time before the tweener was
    // seen is not counted.
    if (!begun) {
        begun = true;
        if (playing) {
            Goto(0, 0, true);
        }
    } else if (playing) {
        double to = position + delta;
        // With a delay of 0.5, a sum of 0.4999995 counts as 0.5, so the start does not slip by a
        // frame.
        if (to < delay && to > delay - TIME_TOLERANCE) {
            to = delay;
        }
        if (!Infinite() && to > Length() - TIME_TOLERANCE) {
            to = Length();
        }
        Goto(to, 0, true);
    }
    // Restarting from onComplete clears the flag, which keeps the tweener from being killed here.
    if (complete && !killed) {
        Kill(false);
    }
}

}  // namespace Engine
