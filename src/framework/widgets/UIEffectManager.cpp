/*
 * Applies one action to the visual effects below an object. Both setters go through a list
 * gathered on first use, so effects added later are not reached.
 */
#include "framework/widgets/UIEffectManager.h"

#include "engine/scene/Object.h"
#include "engine/ui/Effects.h"

namespace Tavimo::Runtime::UI {

const std::vector<Engine::Ref<Engine::UI::VisualEffect>>& UIEffectManager::Effects() {
    if (!gathered) {
        // A flag, not an empty list, marks the search as done, so an object without effects is
        // searched once.
        gathered = true;
        for (Engine::UI::VisualEffect* effect : GetObject().GetComponentsInChildren<Engine::UI::VisualEffect>(true)) {
            effects.emplace_back(effect);
        }
    }
    return effects;
}

void UIEffectManager::Set(const std::function<void(Engine::UI::VisualEffect&)>& action) {
    for (const auto& effect : Effects()) {
        if (effect) {
            action(*effect);
        }
    }
}

void UIEffectManager::Set(bool active) {
    Set([active](Engine::UI::VisualEffect& effect) { effect.SetEnabled(active); });
}

}  // namespace Tavimo::Runtime::UI
