/*
 * Flattens the scene's canvases into layers in drawing order, sizes overlay roots to the window
 * and adds up canvas groups. `Collect` walks the objects depth first, opens a layer at each root
 * or overriding canvas and files the graphics and particles below into it; `CanvasLayers` then
 * sorts pointers to those layers. The layers live in one static cache, so each call overwrites the
 * result of the one before.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Sort.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Registry.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::UI {
namespace {

// The layers of the last `CanvasLayers`, kept to reuse their lists' memory from frame to frame: the first `used`
// slots in scene order, and `sorted` pointing into them in drawing order.
struct LayerCache {
    std::vector<CanvasLayer> slots;
    size_t used = 0;
    std::vector<const CanvasLayer*> sorted;
};

LayerCache& TheCache() {
    static LayerCache cache;
    return cache;
}

// `current` is the slot being filled, or SIZE_MAX while no canvas has been met. It is an index
// because a deeper call may grow `slots` and move its elements. Both it and `root` are passed by
// value, so after a nested canvas returns, its later siblings still go into the outer layer. An
// inactive object cuts off everything below it.
void Collect(Object& object, Canvas* root, LayerCache& cache, size_t current) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        // A nested canvas that doesn't override sorting opens no layer, and its graphics join the
        // current one. One that does gets its own layer but keeps the outer root, in whose space
        // positions are measured.
        if (!root || canvas->OverrideSorting()) {
            root = root ? root : canvas;
            current = cache.used++;
            if (current == cache.slots.size()) {
                cache.slots.emplace_back();
            }
            CanvasLayer& layer = cache.slots[current];
            layer.canvas = canvas;
            layer.root = root;
            layer.graphics.clear();
            layer.particles.clear();
        }
    }
    if (current != SIZE_MAX) {
        // This reference must not be used after the recursion below, which may reallocate `slots`.
        CanvasLayer& layer = cache.slots[current];
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.Enabled()) {
                layer.graphics.push_back(&graphic);
            }
        });
        object.ForEachComponent<World::UIParticleSystem>([&](World::UIParticleSystem& particles) {
            if (particles.Enabled()) {
                // The object's own graphics are filed first, so particles on the third graphic's
                // object are stored with 3 and come after that graphic.
                layer.particles.emplace_back(layer.graphics.size(), &particles);
            }
        });
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(object.Child(i), root, cache, current);
    }
}

// Grows each time a canvas is enabled: one enabled since the last fit may not fit the window.
uint64_t enabledCount = 0;

}  // namespace

const std::vector<const CanvasLayer*>& CanvasLayers() {
    LayerCache& cache = TheCache();
    cache.used = 0;
    for (size_t i = 0; i < Scene::RootCount(); ++i) {
        if (Object& root = Scene::Root(i); !root.Destroyed()) {
            Collect(root, nullptr, cache, SIZE_MAX);
        }
    }
    cache.sorted.clear();
    for (size_t i = 0; i < cache.used; ++i) {
        // Pointers are taken only once collecting is over, as a growing `slots` would leave
        // earlier ones dangling.
        cache.sorted.push_back(&cache.slots[i]);
    }
    // Needs a stable sort to keep scene order among equals: orders 0, 5, 0 come out as first,
    // third, second.
    StableSortShort(cache.sorted.begin(), cache.sorted.end(), [](const CanvasLayer* a, const CanvasLayer* b) {
        return a->canvas->SortingOrder() < b->canvas->SortingOrder();
    });
    return cache.sorted;
}

void FitCanvases(Vector2Int windowSize) {
    // Overlay roots are the first canvases on each path down from a scene root; what lies below them is theirs.
    for (Canvas* canvas : World::Registry<Canvas>::All()) {
        canvas->Fit(windowSize);
    }
}

uint64_t CanvasesEnabled() {
    return enabledCount;
}

void Canvas::OnEnable() {
    World::Registry<Canvas>::Add(*this);
    ++enabledCount;
}

void Canvas::OnDisable() {
    World::Registry<Canvas>::Remove(*this);
}

bool Canvas::IsRoot() const {
    // The search starts at the parent, so that this canvas doesn't count itself.
    const Object* parent = GetObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

const Canvas& Canvas::SortingCanvas() const {
    if (overrideSorting || IsRoot()) {
        return *this;
    }
    // Neither pointer can be null here, since `IsRoot` has just found a canvas above. The
    // recursion ends at the root at the latest.
    return GetObject().Parent()->GetComponentInParent<Canvas>()->SortingCanvas();
}

float Canvas::ScaleFactor(Vector2Int windowSize) const {
    // An empty window gives 1, which keeps `CanvasSize` from dividing by zero.
    if (mode == Mode::World || windowSize.x <= 0 || windowSize.y <= 0) {
        return 1;
    }
    // The smaller ratio lets the whole reference fit. With the default reference, a 1536 x 2048
    // window gives min(1.42, 1.07), so the canvas is 1440 x 1920.
    return std::min(windowSize.x / referenceResolution.x, windowSize.y / referenceResolution.y);
}

Vector2 Canvas::CanvasSize(Vector2Int windowSize) const {
    if (mode == Mode::World) {
        return Rect().Size();
    }
    return Vector2(windowSize) / ScaleFactor(windowSize);
}

void Canvas::Fit(Vector2Int windowSize) {
    if (mode != Mode::Overlay || !IsRoot()) {
        return;
    }
    RectTransform& rect = Rect();
    // With both anchors on one corner, the size delta set below is the full size of the rect.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(CanvasSize(windowSize));
}

RectTransform& Canvas::Rect() const {
    return RectTransform::Of(*this);
}

CanvasGroup::State CanvasGroup::Of(const Object& object) {
    State state;
    // Walks all the way up, as any group above can still lower the result: alphas of 0.5 and 0.5
    // give 0.25. Disabled groups change nothing.
    for (const Object* at = &object; at; at = at->Parent()) {
        at->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (group.Enabled()) {
                state.alpha *= group.alpha;
                state.interactable = state.interactable && group.interactable;
                state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
            }
        });
    }
    return state;
}

}  // namespace Engine::UI
