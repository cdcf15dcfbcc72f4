#pragma once

#include "board/level/BoardSignals.h"
#include "board/level/ITutorialProvider.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "framework/popups/IPopUp.h"
#include "framework/signals/MonoSubscriber.h"

#include <deque>
#include <string>
#include <vector>

namespace Engine::UI {
class Label;
}
namespace Engine::World {
class Animation;
}

namespace Tavimo::Runtime {

/// One explanation: the icon of the new thing, its demonstration and one line of instruction.
struct TutorialConfig {
    static constexpr const char* ASSET = "tutorial-config";

    struct Config {
        std::string key;
        /// A template of the icon.
        std::string iconPrefab;
        /// The demonstration clip that the popup's animation plays.
        std::string overrideClip;
        std::string instruction;

        DESCRIBE(Config, (), (key, iconPrefab, overrideClip, instruction))
    };

    std::vector<Config> configs;

    static const TutorialConfig& LoadDefault();
    const Config* Get(const std::string& key) const;

    DESCRIBE(TutorialConfig, (), (configs))
};

/// The popup of one explanation.
class ObjectiveTutorialPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/TutorialPopup.prefab";

    void Setup(const std::string& iconPrefab, const std::string& instruction, const std::string& overrideClip);

private:
    Engine::Ref<Engine::Transform> iconParent;
    Engine::Ref<Engine::UI::Label> instructionText;
    Engine::Ref<Engine::World::Animation> demoAnimator;
    Engine::Ref<Engine::Object> icon;

    DESCRIBE(ObjectiveTutorialPopup, (), (iconParent, instructionText, demoAnimator))
};

/// The level scene's explanations: keys queued during a level wait until a while after its start, then show one
/// popup each, one after the other; each key is remembered as shown in the preference store.
/// It is the live `ITutorialProvider` from its creation to its destruction.
class TutorialProvider : public MonoSubscriber<LevelSignal>, public ITutorialProvider {
public:
    void QueueShowTutorial(const std::string& tutorialKey) override;
    bool OnSignal(const LevelSignal& signal) override;

    const std::deque<std::string>& Queued() const { return tutorialKeys; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    Engine::Routine ShowPopups();

    float delayShowPopup = 3.5f;
    float delayBetweenTutorials = 0.5f;
    float timer = 0;
    std::deque<std::string> tutorialKeys;
    Engine::RoutineHandle showPopupCoroutine;

    DESCRIBE(TutorialProvider, (), (delayShowPopup, delayBetweenTutorials))
};

}  // namespace Tavimo::Runtime
