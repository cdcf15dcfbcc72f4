#include "engine/ui/Canvas.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::UI {
namespace {

void Collect(Object& object, Canvas* root, std::vector<CanvasLayer>& layers, size_t current) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        if (!root || canvas->OverrideSorting()) {
            root = root ? root : canvas;
            current = layers.size();
            layers.push_back({canvas, root, {}});
        }
    }
    if (current != SIZE_MAX) {
        CanvasLayer& layer = layers[current];
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->Enabled()) {
                layer.graphics.push_back(graphic);
            }
        }
        for (World::UIParticleSystem* particles : object.GetComponents<World::UIParticleSystem>()) {
            if (particles->Enabled()) {
                layer.particles.emplace_back(layer.graphics.size(), particles);
            }
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(object.Child(i), root, layers, current);
    }
}

}  // namespace

std::vector<CanvasLayer> CanvasLayers() {
    std::vector<CanvasLayer> layers;
    for (Object* root : Scene::Roots()) {
        Collect(*root, nullptr, layers, SIZE_MAX);
    }
    std::stable_sort(layers.begin(), layers.end(), [](const CanvasLayer& a, const CanvasLayer& b) {
        return a.canvas->SortingOrder() < b.canvas->SortingOrder();
    });
    return layers;
}

void FitCanvases(Vector2Int windowSize) {
    for (Canvas* canvas : Scene::FindAll<Canvas>()) {
        canvas->Fit(windowSize);
    }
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
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) {
        throw std::logic_error("a canvas needs an object with a rect");
    }
    return *rect;
}

CanvasGroup::State CanvasGroup::Of(const Object& object) {
    State state;
    for (const Object* at = &object; at; at = at->Parent()) {
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (group->Enabled()) {
                state.alpha *= group->alpha;
                state.interactable = state.interactable && group->interactable;
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            }
        }
    }
    return state;
}

}  // namespace Engine::UI
