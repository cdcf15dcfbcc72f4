/*
 * Gives popup canvases their sorting orders from one process-wide stack, which holds references to
 * the canvases together with the gap and the start layer. `Top`, `Remove` and `Replace` change the
 * stack, and `TopLayer` reads the canvases' own sorting orders at that moment rather than a stored
 * count. The object overloads look up the canvas and pass it on, null included, so the null checks
 * of the canvas overloads serve both.
 */
#include "framework/popups/HUD.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/popups/IPopUp.h"

#include <algorithm>
#include <vector>

namespace Brackwell::Runtime {
namespace {

struct Stack {
    std::vector<Engine::Ref<Engine::UI::Canvas>> canvases;
    int gap = HUD::DEFAULT_GAP;
    int startLayer = HUD::DEFAULT_START_LAYER;

    auto Find(const Engine::UI::Canvas* canvas) {
        return std::find_if(canvases.begin(), canvases.end(),
                            [canvas](const auto& stacked) { return stacked.Get() == canvas; });
    }
};

Stack& The() {
    static Stack stack;
    return stack;
}

Engine::UI::Canvas* CanvasOf(const Engine::Object* object) {
    return object ? object->GetComponent<Engine::UI::Canvas>() : nullptr;
}

}  // namespace

int HUD::Gap() {
    return The().gap;
}

void HUD::SetGap(int gap) {
    The().gap = gap;
}

int HUD::StartLayer() {
    return The().startLayer;
}

void HUD::SetStartLayer(int layer) {
    The().startLayer = layer;
}

int HUD::TopLayer() {
    std::optional<int> top;
    for (const auto& canvas : The().canvases) {
        if (canvas) {
            // Starting from the first canvas instead of the start layer lets a lone canvas at 5
            // yield 5, not the default 10. Empty references are skipped.
            top = std::max(top.value_or(canvas->SortingOrder()), canvas->SortingOrder());
        }
    }
    return top.value_or(The().startLayer);
}

void HUD::Top(Engine::UI::Canvas* canvas) {
    if (!canvas) {
        return;
    }
    // Worked out before the canvas is stacked, or its own old order would count: one left at 40
    // would get 43 on an otherwise empty stack, not 13.
    canvas->SetSortingOrder(TopLayer() + The().gap);
    The().canvases.emplace_back(canvas);
}

void HUD::Remove(Engine::UI::Canvas* canvas) {
    if (!canvas) {
        return;
    }
    if (auto found = The().Find(canvas); found != The().canvases.end()) {
        The().canvases.erase(found);
    }
}

void HUD::Replace(Engine::UI::Canvas* from, Engine::UI::Canvas* to) {
    if (!from || !to) {
        return;
    }
    auto found = The().Find(from);
    if (found == The().canvases.end()) {
        Top(to);
        return;
    }
    The().canvases.erase(found);
    // Checked after the erase, so that replacing a canvas stacked once with itself puts it back.
    if (The().Find(to) != The().canvases.end()) {
        return;
    }
    to->SetSortingOrder(from->SortingOrder());
    // The back of the vector serves as well as the old slot, since the sorting order alone decides
    // what `TopLayer` returns.
    The().canvases.emplace_back(to);
}

int HUD::Layer(const Engine::UI::Canvas* canvas) {
    return canvas ? canvas->SortingOrder() : -1;
}

int HUD::Layer(const IPopUp* popUp) {
    return popUp ? Layer(&popUp->GetGameObject()) : -1;
}

int HUD::Layer(const Engine::Object* object) {
    return object ? Layer(CanvasOf(object)) : -1;
}

void HUD::Top(Engine::Object* object) {
    Top(CanvasOf(object));
}

void HUD::Remove(Engine::Object* object) {
    Remove(CanvasOf(object));
}

void HUD::Replace(Engine::Object* from, Engine::Object* to) {
    if (from && to) {
        Replace(CanvasOf(from), CanvasOf(to));
    }
}

void HUD::InstallSceneHook() {
    Engine::Scene::OnUnloading([](const std::string& /*scene*/) { The().canvases.clear(); });
}

}  // namespace Brackwell::Runtime
