#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class RectTransform;
}

namespace Brackwell::Runtime::Lists {

/// What stays over the bottom of every screen, such as a banner ad: how far up from the window's bottom edge it
/// reaches, in window pixels, or 0 when nothing does. Whoever shows such a strip keeps this up to date; vertical
/// lists keep their window above it, so that no row lies under it, at their farthest scroll too.
class CoveredBottom {
public:
    static float Pixels() { return pixels; }
    static void Set(float reach) { pixels = reach > 0 ? reach : 0; }

    /// Moves the bottom edge of `rect`, now `raised` canvas units above the place its template gave it, to just
    /// above the covered strip, or back to that place; returns how far above it the edge now stands.
    static float KeepClear(Engine::UI::RectTransform& rect, float raised);

private:
    static inline float pixels = 0;
};

/// Keeps the bottom edge of its own rect, a scrolling screen's window, clear of `CoveredBottom`.
class CoveredBottomClearance : public Engine::Component {
protected:
    void OnUpdate() override { raised = CoveredBottom::KeepClear(RectOf(), raised); }

private:
    Engine::UI::RectTransform& RectOf();

    float raised = 0;

    DESCRIBE(CoveredBottomClearance, (), ())
};

}  // namespace Brackwell::Runtime::Lists
