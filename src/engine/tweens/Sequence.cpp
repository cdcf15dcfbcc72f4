/*
 * Plays tweens and callbacks along one timeline by placing each child at a time relative to its
 * own start. The building methods of Sequence all end up in the SequenceTweener, which keeps its
 * items sorted by start and refuses changes once it has begun. While playing, Apply finds the
 * callbacks between the last position and the new one, and Move brings the tweens up to each of
 * them before it runs. The remembered position decides both the direction and which callbacks have
 * already been passed.
 */
#include "engine/tweens/Sequence.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

/// The timeline behind a `Sequence`.
class SequenceTweener final : public Tweener {
public:
    struct Item {
        double start;
        std::shared_ptr<Tweener> tweener;  // or else a callback
        std::function<void()> callback;
    };

    double OneLoop() const override { return duration; }

    void Add(Item item, bool appended) {
        Unstarted();
        double end = item.start;
        if (Tweener* adopted = item.tweener.get()) {
            // Comes before any change to the timeline, so a refused tween leaves duration and
            // items as they were. It also rules out endless tweens before their length is used.
            Adopt(*adopted);
            end += adopted->Length();
        }
        // Only appended items move the point where Join places things; inserted and joined ones
        // leave it alone, though they may lengthen the timeline.
        if (appended) {
            lastStart = item.start;
        }
        duration = std::max(duration, end);
        // Goes behind items with the same start, so callbacks at one time run forward in the order
        // they were added.
        const auto at = std::upper_bound(items.begin(), items.end(), item.start,
                                         [](double time, const Item& other) { return time < other.start; });
        items.insert(at, std::move(item));
    }

    void AppendInterval(double seconds) {
        Unstarted();
        // A Join after an interval starts together with the interval: after a 2 s tween and a 1 s
        // interval it starts at 2, while the next Append starts at 3.
        lastStart = duration;
        duration += seconds;
    }

    void Prepend(double seconds) {
        Unstarted();
        // Every start shifts by the same amount, so the items stay sorted.
        for (Item& item : items) {
            item.start += seconds;
        }
        duration += seconds;
        lastStart += seconds;
    }

    double duration = 0;
    double lastStart = 0;

protected:
    bool ShowsEveryLoop() const override { return true; }

    void Apply(double from, double local, int stack, bool fire) override {
        if (from < 0) {
            at = -1;
        }
        // Copied because PassCallback moves the position while the loops below still need the old
        // one.
        const double was = at;
        if (was < 0 || local >= was) {
            for (const Item& item : items) {
                if (item.start > local) {
                    break;
                }
                // The old position is excluded and the new one included, so no callback runs twice
                // on the way forward: from 1 to 3 passes a callback at 3 but not one at 1. The
                // initial -1 lets callbacks at 0 through.
                if (item.callback && item.start > was) {
                    if (!PassCallback(item, stack, fire, true)) {
                        return;
                    }
                }
            }
        } else {
            for (auto item = items.rbegin(); item != items.rend(); ++item) {
                // The mirror image: from 3 back to 1 passes a callback at 1 but not one at 3,
                // latest first.
                if (item->callback && item->start < was && item->start >= local) {
                    if (!PassCallback(*item, stack, fire, false)) {
                        return;
                    }
                }
            }
        }
        Move(local, stack, fire, was < 0 || local >= was);
        at = local;
    }

    void Wrap(LoopType type) override {
        if (type == LoopType::Restart) {
            // Rewinds every living tween without firing callbacks, since no start lies before 0.
            Move(0, 0, false, false);
        }
        Rewound();
    }

    void Rewound() override {
        // Makes the next render count as the first, so callbacks at 0 are passed again.
        at = -1;
        for (const Item& item : items) {
            if (item.tweener) {
                item.tweener->Forget();
            }
        }
    }

private:
    void Unstarted() const {
        if (begun || started) {
            throw std::logic_error("a sequence cannot change once it has started");
        }
    }

    void Adopt(Tweener& tweener) {
        // Climbs from this sequence through its parents, so that neither it nor a sequence
        // containing it can become its own child.
        for (const Tweener* at = this; at; at = at->parent) {
            if (at == &tweener) {
                throw std::logic_error("a sequence cannot hold itself");
            }
        }
        // A parent already set also stops the same tween from being added twice.
        if (tweener.parent || tweener.begun || tweener.killed) {
            throw std::logic_error("only a tween that has not yet played can join a sequence");
        }
        if (tweener.Infinite()) {
            throw std::logic_error("a tween that loops for ever cannot join a sequence");
        }
        tweener.parent = this;
    }

    // Brings the tweens up to the callback's time, then runs it. False when that ended this sequence.
    bool PassCallback(const Item& item, int stack, bool fire, bool forward) {
        Move(item.start, stack, fire, forward);
        at = item.start;
        // Checked before and after the callback, as either the tweens' own callbacks or this one
        // may end the sequence.
        if (!Active()) {
            return false;
        }
        if (fire) {
            Fire(item.callback);
        }
        return Active();
    }

    // Forward, tweens not yet due stay untouched, and where several change one property the latest
    // started has the last word. Backward runs in reverse, so the earliest has it. A tween
    // starting at 2 is sent to 1.5 when the time is 3.5.
    void Move(double time, int stack, bool fire, bool forward) {
        auto step = [&](const Item& item) {
            Tweener& tweener = *item.tweener;
            // A dead tween is passed over and the rest play on.
            if (!tweener.Alive()) {
                return;
            }
            if (forward) {
                tweener.Goto(time - item.start, stack, fire);
            } else if (time <= item.start) {
                tweener.Rewind(fire);
            } else {
                tweener.Goto(time - item.start, stack, fire);
            }
        };
        if (forward) {
            for (const Item& item : items) {
                if (item.start > time) {
                    break;
                }
                if (item.tweener) {
                    step(item);
                    if (!Active()) {
                        return;
                    }
                }
            }
        } else {
            for (auto item = items.rbegin(); item != items.rend(); ++item) {
                if (item->tweener) {
                    step(*item);
                    if (!Active()) {
                        return;
                    }
                }
            }
        }
    }

    std::vector<Item> items;
    double at = -1;  // where the last render left the loop's timeline; negative before the first
};

SequenceTweener& Timeline(Tweener& core) {
    // Needs no check at run time, because the constructor below always creates the core as a
    // SequenceTweener.
    return static_cast<SequenceTweener&>(core);
}

}  // namespace

Sequence::Sequence() : TweenControls(std::make_shared<SequenceTweener>()) {
    Launch(core);
}

Sequence& Sequence::Append(const Tween& tween) {
    SequenceTweener& timeline = Timeline(Core());
    // Starts at the end of the whole timeline, not of the last appended tween: after a 1 s Append
    // and a 3 s Insert at 0, that is 3.
    timeline.Add({timeline.duration, tween.Shared(), {}}, true);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    SequenceTweener& timeline = Timeline(Core());
    timeline.Add({timeline.lastStart, tween.Shared(), {}}, false);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    // Clamped, since a negative start would clash with the negative position that means nothing
    // has been rendered.
    Timeline(Core()).Add({std::max(time, 0.0f), tween.Shared(), {}}, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A negative interval would cut the duration short of items already placed.
    Timeline(Core()).AppendInterval(std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    Timeline(Core()).Prepend(std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    SequenceTweener& timeline = Timeline(Core());
    timeline.Add({timeline.duration, nullptr, std::move(callback)}, true);
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    Timeline(Core()).Add({std::max(time, 0.0f), nullptr, std::move(callback)}, false);
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> callback) {
    SequenceTweener& timeline = Timeline(Core());
    timeline.Add({timeline.lastStart, nullptr, std::move(callback)}, false);
    return *this;
}

}  // namespace Engine
