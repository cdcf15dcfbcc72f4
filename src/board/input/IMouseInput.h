#pragma once

#include "engine/core/Math.h"

namespace Tavimo::Runtime {

/// An in-level gesture that the pointer router drives from press to release. `pointer` is in window pixels.
class IMouseInput {
public:
    virtual ~IMouseInput() = default;
    virtual void OnMouseUp(Engine::Vector2 pointer) = 0;
    virtual void OnUpdate(Engine::Vector2 pointer) = 0;
    virtual void OnMouseDown(Engine::Vector2 pointer) = 0;
    /// The game was sent to the background mid-gesture.
    virtual void Revert() = 0;
};

}  // namespace Tavimo::Runtime
