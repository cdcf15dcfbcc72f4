#pragma once

#include "engine/core/Math.h"

namespace Engine::World {

/// A component whose colour clips may animate.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color Tint() const = 0;
    virtual void SetTint(Color tint) = 0;
};

}  // namespace Engine::World
