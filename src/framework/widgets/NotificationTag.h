#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animation.h"

#include <string>

namespace Tavimo::Runtime::UI {

/// A badge that, while enabled, rests `timeOffset` seconds, bobs by `offsetY` (x and y) in 0.3 s, plays the first
/// clip of its `Animation` through, and bobs back, over and over.
class NotificationTag : public Engine::Component {
public:
    static constexpr float BOB_SECONDS = 0.3f;

    void SetNameTag(std::string text);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Label> tagName;
    Engine::Vector3 offsetY{0, 0, 0};
    float timeOffset = 1;

    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::World::Animation> animator;
    std::string clip;
    float clipLength = 0;
    Engine::Vector3 start{0, 0, 0};

    DESCRIBE(NotificationTag, (), (tagName, offsetY, timeOffset))
};

}  // namespace Tavimo::Runtime::UI
