#include "engine/ui/Canvas.h"

#include "engine/core/Sort.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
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
    // The objects of the root canvases, to be walked in scene order.
    std::vector<Object*> starts;
};

LayerCache& TheCache() {
    static LayerCache cache;
    return cache;
}

// What the walk down carries from an object to its children.
struct Above {
    CanvasLayer::Inherited inherited;
    Canvas* root = nullptr;
    size_t layer = SIZE_MAX;
};

// Copies the mask at `at` in `from`, and those outside it, to the end of `to`; their new index.
int CopyMasks(const std::vector<CanvasLayer::MaskLink>& from, int at, std::vector<CanvasLayer::MaskLink>& to) {
    if (at < 0) {
        return -1;
    }
    const int outer = CopyMasks(from, from[static_cast<size_t>(at)].outer, to);
    to.push_back({from[static_cast<size_t>(at)].rect, outer});
    return static_cast<int>(to.size()) - 1;
}

void Collect(Object& object, Above above, LayerCache& cache) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    CanvasLayer::Inherited& inherited = above.inherited;
    inherited.group.Add(object);
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        if (!above.root || canvas->OverrideSorting()) {
            const size_t current = cache.used++;
            if (current == cache.slots.size()) {
                cache.slots.emplace_back();
            }
            CanvasLayer& layer = cache.slots[current];
            layer.canvas = canvas;
            layer.root = above.root ? above.root : canvas;
            layer.graphics.clear();
            layer.inherited.clear();
            layer.masks.clear();
            layer.particles.clear();
            if (above.root) {
                // A canvas that takes its own place keeps the masks of the layer it sits in.
                inherited.mask = CopyMasks(cache.slots[above.layer].masks, inherited.mask, layer.masks);
            } else {
                // Effects and masks count from the root canvas down.
                inherited.effect = nullptr;
                inherited.mask = -1;
            }
            above.root = layer.root;
            above.layer = current;
        }
    }
    if (above.layer != SIZE_MAX) {
        CanvasLayer& layer = cache.slots[above.layer];
        const VisualEffect* effect = nullptr;
        object.ForEachComponent<VisualEffect>([&](const VisualEffect& candidate) {
            if (!effect && candidate.Enabled()) {
                effect = &candidate;
            }
        });
        inherited.effect = effect ? effect : inherited.effect;
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.Enabled()) {
                layer.graphics.push_back(&graphic);
                layer.inherited.push_back(inherited);
            }
        });
        object.ForEachComponent<World::UIParticleSystem>([&](World::UIParticleSystem& particles) {
            if (particles.Enabled()) {
                layer.particles.emplace_back(layer.graphics.size(), &particles);
            }
        });
        // A mask clips what lies below its object, not the object's own graphics.
        const Mask* mask = object.GetComponent<Mask>();
        if (const auto* rect = object.GetTransform().As<RectTransform>(); mask && mask->Enabled() && rect) {
            layer.masks.push_back({rect, inherited.mask});
            inherited.mask = static_cast<int>(layer.masks.size()) - 1;
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(object.Child(i), above, cache);
    }
}

// Whether an enabled canvas lies on an object above `object`.
bool UnderCanvas(const Object& object) {
    for (const Object* at = object.Parent(); at; at = at->Parent()) {
        if (const auto* canvas = at->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
            return true;
        }
    }
    return false;
}

// Grows each time a canvas is enabled: one enabled since the last fit may not fit the window.
uint64_t enabledCount = 0;

}  // namespace

const std::vector<const CanvasLayer*>& CanvasLayers() {
    LayerCache& cache = TheCache();
    // Only the subtrees of root canvases hold layers: start from the enabled canvases instead of walking the scene.
    cache.starts.clear();
    for (Canvas* canvas : World::Registry<Canvas>::All()) {
        Object& object = canvas->GetObject();
        if (object.GetComponent<Canvas>() == canvas && canvas->Enabled() && object.ActiveInHierarchy() &&
            !UnderCanvas(object)) {
            cache.starts.push_back(&object);
        }
    }
    Scene::SortInSceneOrder(cache.starts);
    cache.used = 0;
    for (Object* start : cache.starts) {
        Above above;
        if (const Object* parent = start->Parent()) {
            above.inherited.group = CanvasGroup::Of(*parent);
        }
        Collect(*start, above, cache);
    }
    cache.sorted.clear();
    for (size_t i = 0; i < cache.used; ++i) {
        cache.sorted.push_back(&cache.slots[i]);
    }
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
    const Object* parent = GetObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

const Canvas& Canvas::SortingCanvas() const {
    if (overrideSorting || IsRoot()) {
        return *this;
    }
    return GetObject().Parent()->GetComponentInParent<Canvas>()->SortingCanvas();
}

float Canvas::ScaleFactor(Vector2Int windowSize) const {
    if (mode == Mode::World || windowSize.x <= 0 || windowSize.y <= 0) {
        return 1;
    }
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
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(CanvasSize(windowSize));
}

RectTransform& Canvas::Rect() const {
    return RectTransform::Of(*this);
}

void CanvasGroup::State::Add(const Object& object) {
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (group.Enabled()) {
            alpha *= group.alpha;
            interactable = interactable && group.interactable;
            blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
        }
    });
}

CanvasGroup::State CanvasGroup::Of(const Object& object) {
    State state;
    for (const Object* at = &object; at; at = at->Parent()) {
        state.Add(*at);
    }
    return state;
}

}  // namespace Engine::UI
