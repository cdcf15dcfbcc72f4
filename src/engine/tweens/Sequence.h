#pragma once

#include "engine/tweens/Tween.h"

#include <functional>

namespace Engine {

/// Tweens and callbacks laid out on one timeline, as in
///
///     Sequence drop;
///     drop.Append(Tweens::Move(stack, slot, DROP_SECONDS).SetEase(Ease::InQuad));
///     drop.Join(Tweens::Scale(stack, 1, DROP_SECONDS));
///     drop.AppendCallback([this] { board->Settle(); });
///
/// A new sequence plays from the next `Tweens` phase; it is built before then and cannot change after. Adding a
/// tween takes it over: it plays only as part of the sequence, from when the sequence reaches it, and reads its
/// start values then. A tween whose target or property owner is gone is skipped; the rest of the sequence plays on.
/// Callbacks at the same time run in the order they were added, after the tweens that end at that time.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence();

    /// After everything added so far.
    Sequence& Append(const Tween& tween);
    /// At the start of the last thing appended, an interval or a callback included.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// Moves everything later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
    Sequence& JoinCallback(std::function<void()> callback);

    operator Tween() const { return Tween(core); }
};

}  // namespace Engine
