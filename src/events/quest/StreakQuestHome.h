#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Ease.h"
#include "events/quest/PlayerInfoLoader.h"
#include "events/quest/QuestData.h"
#include "framework/popups/IPopUp.h"
#include "home/navigator/PackIconList.h"
#include "platform/Time.h"
#include "session/tutorial/TutorialCanvas.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Label;
}
namespace TimeUtility {
class MonoCountdown;
}

namespace Tavimo::Runtime::StreakQuest {

class PreviewProfileGroup;

/// The home screen's quest button, from level 12: the time until the next start, "START", the time left of a
/// running quest or "FINISHED"; a tap opens the popup of the state. Hidden while the next start waits for the
/// milestone.
class StreakQuestOpenButton : public Engine::Component, public IButtonAvailable {
public:
    Engine::Transform& Transform() override { return GetTransform(); }
    void CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) override;
    bool Available() const override;
    void SetText(const std::string& s);
    void SetCountDown(const Platform::DateTime& time);
    /// Bound to its button.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpVisual();

    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    Engine::Ref<Engine::UI::Label> text;

    DESCRIBE(StreakQuestOpenButton, (), (monoCountdown, text, OnClick))
};

/// Turns a finished wait into a start offer each time the home screen comes up.
class StreakQuestManager : public Engine::Component {
protected:
    void OnEnable() override;

    DESCRIBE(StreakQuestManager, (), ())
};

/// Draws the 99 others and starts the quest. Closes itself at the milestone.
class StartStreakQuestPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/CliffAdventure/StartCliffAdventurePopup";
    static constexpr int JOINER_AMOUNT = 100;

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawParticipants();
    Engine::Routine StartWhenLoaded();
    void StartQuest();
    /// The source of the others: the server's draw when the game has a server, else the device's.
    IQuestData& Source();

    std::shared_ptr<IQuestData> questData = std::make_shared<QuestData>();
    std::shared_ptr<IQuestData> offlineQuestData = std::make_shared<RandomQuestData>();
    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    PlayerInfos participants;
    PlayerInfoLoader playerInfoLoader;
    bool isLoadCompleted = false;
    bool hasClick = false;

    DESCRIBE(StartStreakQuestPopUp, (), (questData, offlineQuestData, monoCountdown, OnClick))
};

/// The group presented: the avatars pop in, the player's first, while a counter runs up to 100.
class IntroStreakQuestPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/CliffAdventure/IntroCliffAdventurePopup";

    void Setup();
    void SetupPreviewGroup(const PlayerInfos& joiners);
    /// Gives back the sum of the gaps, without the first delay.
    void AppearAnimation(float& totalTime);
    void DoCount(float duration);
    void ShowAnimation();
    /// Bound to its start button: on to the quest popup.
    void OnStartEvent();

protected:
    void OnDisable() override;

private:
    Engine::Ref<PreviewProfileGroup> previewGroup;
    Engine::Ref<Engine::UI::Label> countText;
    float delayAppear = 0.25f;
    float showInterval = 0.2f;
    float subInterval = 0.02f;
    float minInterval = 0.04f;
    float showDuration = 0.2f;
    float subDuration = 0.02f;
    float minDuration = 0.04f;
    Engine::Ease ease = Engine::Ease::OutBack;

    DESCRIBE(IntroStreakQuestPopUp, (),
             (previewGroup, countText, delayAppear, showInterval, subInterval, minInterval, showDuration, subDuration,
              minDuration, ease, OnStartEvent))
};

/// The time until the next quest can start.
class WaitStreakQuestPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/CliffAdventure/WaitCliffAdventurePopup";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;

    DESCRIBE(WaitStreakQuestPopUp, (), (monoCountdown))
};

}  // namespace Tavimo::Runtime::StreakQuest

namespace Tavimo::Runtime {

/// How the quest goes, page by page; the quest's screens open it by its class name.
class StreakQuestTutorialPopUp : public TutorialProgressPopUp, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/CliffAdventure/StreakQuestTutorialPopup";

    DESCRIBE(StreakQuestTutorialPopUp, (TutorialProgressPopUp), ())
};

}  // namespace Tavimo::Runtime
