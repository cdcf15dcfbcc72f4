#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

/// A tooltip that previews gifts without claiming them: up to three in its first row, the rest in the second. It
/// hides itself when made and when tapped.
class PreviewRewardDisplay : public Engine::Component, public Engine::UI::IPointerClick {
public:
    static constexpr float WIDTH = 345;
    static constexpr float ONE_ROW_HEIGHT = 135;
    static constexpr float TWO_ROW_HEIGHT = 250;

    void Show(const std::vector<std::shared_ptr<IGift>>& gifts, Engine::Vector3 worldPosition);
    void Hide();

    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

protected:
    void OnCreate() override { Hide(); }

private:
    Engine::Ref<Engine::Transform> frameBG;
    Engine::Ref<Engine::Transform> itemsHoriGroup1;
    Engine::Ref<Engine::Transform> itemsHoriGroup2;

    DESCRIBE(PreviewRewardDisplay, (), (frameBG, itemsHoriGroup1, itemsHoriGroup2))
};
