#pragma once

#include "engine/tweens/Tween.h"

#include <string>

namespace Brackwell::Runtime {

/// One tween for the UI object it sits on, built on demand and played under a tag.
class ITransition {
public:
    virtual ~ITransition() = default;

    /// The tag under which this transition plays.
    virtual std::string Tag() const = 0;
    /// A fresh tween each call, not yet started: the caller adds it to a sequence of its own.
    virtual Engine::Tween Get() = 0;
};

}  // namespace Brackwell::Runtime
