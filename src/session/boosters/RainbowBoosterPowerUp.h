#pragma once

#include "board/level/BoardSignals.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/EventSystem.h"
#include "framework/signals/MonoSubscriber.h"

#include <string>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI
namespace Tavimo::Runtime::UI {
class UIEffectManager;
}

namespace Tavimo::Runtime {

/// Where a win streak stands within its stage. The streak is cut into stages of M wins, then M − 1, down to 1; past
/// the last one every win is a stage of its own.
struct RainbowStage {
    int current = 0;
    int full = 1;

    /// The stage that streak `streak` is in, for stages from `maxStreak` down.
    static RainbowStage Of(int maxStreak, int streak);
    /// A streak that closes a stage, or goes past the last one.
    static bool IsRewardStreak(int maxStreak, int streak);
};

/// From level 21 on, a win streak earns rainbow boosters: each stage the streak closes, and every win after the
/// last stage, starts the next level with one. A tap puts a stack of ten rainbow pieces into a spawn box. A loss or a
/// retry ends the streak; a second chance after the loss brings it back. It is no counted booster and does not wait
/// for other boosters.
class RainbowBoosterPowerUp : public MonoSubscriber<LevelSignal, RetrySignal>, public Engine::UI::IPointerClick {
public:
    enum class State { Lock = 0, Unlock = 1, Used = 2 };
    static constexpr float UNLOCK_HOLD_SECONDS = 2;

    static bool IsRewardStreak(int maxStreak, int streak) { return RainbowStage::IsRewardStreak(maxStreak, streak); }
    /// The streak reset of a loss or a retry.
    static void ResetStreak();

    void SetState(State state);
    void UpdateWinStreakCount(int winStreakCount);
    State GetState() const { return state; }

    bool OnSignal(const LevelSignal& signal) override;
    bool OnSignal(const RetrySignal& signal) override;
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

    Engine::Transform* TargetEffectTransform() const { return targetEffectTransform.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static int MaxStreak();
    /// The level in play is one of the rainbow's: the button shows and wins count in the streak.
    bool InPlay() const;
    /// Shows the unlock popup, holds it, then flies its picture here as it closes.
    Engine::Routine ShowUnlock();

    Engine::Ref<Engine::Transform> lockTransform;
    Engine::Ref<Engine::Transform> highlightFx;
    Engine::Ref<Engine::UI::Image> progressFillImage;
    Engine::Ref<Engine::UI::Label> progressText;
    Engine::Ref<UI::UIEffectManager> uiEffectManager;
    int unlockLevel = 21;
    std::string tutorialKey = "TUT_RAINBOW_POWER_UP";
    bool shouldUnlock = false;
    Engine::Ref<Engine::Transform> targetEffectTransform;

    State state = State::Lock;
    std::vector<Engine::Subscription> subscriptions;

    DESCRIBE(RainbowBoosterPowerUp, (),
             (lockTransform, highlightFx, progressFillImage, progressText, uiEffectManager, unlockLevel, tutorialKey,
              targetEffectTransform))
};

/// The win popup's step of the streak just gained: the bar fills from before the win to after it.
class RainbowProgress : public Engine::Component {
public:
    /// The step for streak `streak` after a win, as (previous, current, full); previous never below 0.
    struct Step {
        int previous = 0;
        int current = 0;
        int full = 1;
    };
    static Step StepOf(int maxStreak, int streak);

    Engine::Sequence Fill();

private:
    float fillDuration = 0.5f;
    Engine::Ease fillEase = Engine::Ease::OutQuad;
    Engine::Ref<Engine::UI::Image> fillImage;
    Engine::Ref<Engine::UI::Label> progressText;

    DESCRIBE(RainbowProgress, (), (fillDuration, fillEase, fillImage, progressText))
};

}  // namespace Tavimo::Runtime
