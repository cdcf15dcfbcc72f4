#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "framework/popups/IPopUp.h"
#include "session/tutorial/TutorialCanvas.h"

namespace Engine::UI {
class Label;
}

namespace TimeUtility {
class MonoCountdown;
}

namespace Tavimo::Runtime::UI {

class DailyTaskStarManager;

/// The daily tasks: the time left in the UTC day, the star bar with its chests, and the list. Its first opening
/// shows how the tasks work first.
class DailyTaskPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "DailyTaskPopUp";
    static constexpr const char* tutorialTag = "IsFirstTimeOpenDailyTask";

    static void Open();
    void OnClosePopup();
    void ShowTutorial();
    /// True, storing today, when the popup last saw another day.
    bool IsChangeDay();
    void OnNextDay();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Ref<DailyTaskStarManager> starManager;
    Engine::Ref<TimeUtility::MonoCountdown> countdown;

    DESCRIBE(DailyTaskPopup, (), (starManager, countdown, OnClosePopup, ShowTutorial))
};

/// How the daily tasks work. Closing it the first time lets the star bar count up.
class DailyTaskTutorialPopup : public TutorialProgressPopUp, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "DailyTaskTutorialPopup";

protected:
    void OnDisable() override;

    DESCRIBE(DailyTaskTutorialPopup, (TutorialProgressPopUp), ())
};

/// The count of finished, unpaid tasks beside the daily task button, hidden at 0. It follows the day's record.
class DailyTaskNotification : public Engine::Component {
public:
    void OnNextDay();
    void OnClaimStar();
    /// The count now, after a day change when there was one.
    void SetupNotification();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine Refresh();

    Engine::Ref<Engine::Object> finishTaskBase;
    Engine::Ref<Engine::UI::Label> finishTaskText;
    Engine::Ref<TimeUtility::MonoCountdown> countdown;

    DESCRIBE(DailyTaskNotification, (), (finishTaskBase, finishTaskText, countdown))
};

/// Opens the daily task popup.
class DailyTaskButton : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

    DESCRIBE(DailyTaskButton, (), ())
};

}  // namespace Tavimo::Runtime::UI
