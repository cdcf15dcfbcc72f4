#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Engine::UI {
class VisualEffect;
}

namespace Tavimo::Runtime::UI {

/// Switches and tunes the visual effects under an object at once, as a button that greys or tints itself. It finds
/// them, inactive ones included, on its first use and never looks again.
class UIEffectManager : public Engine::Component {
public:
    void Set(const std::function<void(Engine::UI::VisualEffect&)>& action);
    void Set(bool active);

private:
    const std::vector<Engine::Ref<Engine::UI::VisualEffect>>& Effects();

    bool gathered = false;
    std::vector<Engine::Ref<Engine::UI::VisualEffect>> effects;

    DESCRIBE(UIEffectManager, (), ())
};

}  // namespace Tavimo::Runtime::UI
