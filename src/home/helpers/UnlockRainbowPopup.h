#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Sequence.h"
#include "framework/popups/IPopUp.h"

#include <string>

/// "Rainbow unlocked!": the booster's picture with a padlock that springs open. Its `Move` flies the picture onto the
/// rainbow booster's button as the popup closes, where it gives way to the button's flash as it lands.
class UnlockRainbowPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/UnlockRainbowPopup.prefab";
    static constexpr float ICON_END_SCALE = 0.4f;
    static constexpr float ICON_SCALE_SECONDS = 0.2f;

    /// The flight, already playing; empty, and over at once, when the scene has no rainbow booster.
    Engine::Sequence Move();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string lockPrefab;
    Engine::Ref<Engine::Transform> lockTransform;
    Engine::Ref<Engine::Transform> rainbowIcon;
    float moveDuration = 0.3f;
    Engine::AnimationCurve moveCurve;
    std::string iconPrefab;
    Engine::Ref<Engine::Object> lockObject;

    DESCRIBE(UnlockRainbowPopup, (), (lockPrefab, lockTransform, rainbowIcon, moveDuration, moveCurve, iconPrefab))
};
