#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Property.h"

#include <utility>
#include <vector>

namespace Engine::World {
class UIParticleSystem;
}

namespace Engine::UI {

class Graphic;
class RectTransform;

/// The root of a piece of UI: what its graphics are drawn on and hit-tested against.
///
/// An overlay canvas covers the window. Its rect is sized by a scaler: the reference resolution (1080 x 1920) is
/// fitted inside the window, so one of its sides matches and the other grows. A layout made for 9:16 then works from
/// 3:4 (the canvas is wider) to 9:21 (it is taller), and nothing is ever cropped. A world canvas keeps the rect its
/// transform gives it and lives in the 3D scene.
///
/// Canvases draw in ascending `sortingOrder`, the later of equal ones on top, and take hits in the opposite order.
/// A canvas inside another draws as part of it unless it has `overrideSorting`, when it takes its own place.
class Canvas : public Component {
public:
    enum class Mode { Overlay, World };
    DESCRIBE_NESTED_ENUM(Mode, Overlay, World)

    static constexpr Vector2 REFERENCE_RESOLUTION{1080, 1920};

    Mode GetMode() const { return mode; }
    void SetMode(Mode mode) { this->mode = mode; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool on) { overrideSorting = on; }

    /// A canvas with no canvas above it; nested ones without `overrideSorting` belong to their root.
    bool IsRoot() const;
    /// The canvas that sorts this one: itself when it is a root or overrides sorting, else the one above.
    const Canvas& SortingCanvas() const;

    /// Window pixels per canvas pixel, for a window of `windowSize`.
    float ScaleFactor(Vector2Int windowSize) const;
    /// The canvas's extent in canvas pixels for a window of `windowSize`.
    Vector2 CanvasSize(Vector2Int windowSize) const;
    /// Sizes an overlay root to the window: its rect spans canvas pixels from (0, 0) at the lower left.
    void Fit(Vector2Int windowSize);

    RectTransform& Rect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Mode mode = Mode::Overlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Vector2 referenceResolution = REFERENCE_RESOLUTION;

    DESCRIBE(Canvas, (), (mode, sortingOrder, overrideSorting, referenceResolution))
};

/// The graphics that one sorting canvas draws, in drawing order. Positions are measured in `root`'s space: canvas
/// pixels, y up, from the lower left for an overlay.
struct CanvasLayer {
    Canvas* canvas = nullptr;
    Canvas* root = nullptr;
    std::vector<Graphic*> graphics;
    /// UI particles, each with the number of graphics drawn before it.
    std::vector<std::pair<size_t, World::UIParticleSystem*>> particles;
};

/// Every active canvas layer of the scene, bottom first: by sorting order, equal ones in scene order. The list and
/// its layers are rebuilt in place by the next call, reusing their memory, so they hold until then.
const std::vector<const CanvasLayer*>& CanvasLayers();
/// Sizes every active and enabled overlay root canvas to the window.
void FitCanvases(Vector2Int windowSize);
/// Grows each time a canvas is enabled: a fit at the same window size and count has nothing new to size.
uint64_t CanvasesEnabled();

/// Fades and gates a subtree: alpha multiplies down the tree, and `interactable` and `blocksRaycasts` turn off for
/// every descendant when one group above says so. Without blocking, hits pass through to what lies behind; a
/// non-interactable subtree still stops hits, but nothing in it reacts.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float alpha) { this->alpha = alpha; }
    Property<float> AlphaProperty() { return {*this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha}; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

    /// What the groups at and above `object` add up to.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Of(const Object& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    DESCRIBE(CanvasGroup, (), (alpha, interactable, blocksRaycasts))
};

}  // namespace Engine::UI
