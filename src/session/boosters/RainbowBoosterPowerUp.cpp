/*
 * Turns consecutive wins into rainbow boosters and draws the progress towards the next one. What
 * outlasts a level lives in `Database`: the streak, the rainbow amount and the streak last
 * rewarded, plus a temporary copy of the three that a loss writes and a second chance reads back.
 * A win only raises the streak; the next level signal grants the rainbow, and the button opens
 * once the start-of-level events complete. A tap then spends it. `RainbowStage` and
 * `RainbowProgress` cut the streak into the same shrinking stages, one for the button and one for
 * the bar filled after a win.
 */
#include "session/boosters/RainbowBoosterPowerUp.h"

#include "board/level/LevelManager.h"
#include "board/pieces/GameSetting.h"
#include "board/spawner/SpawnerEntity.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/widgets/UIEffectManager.h"
#include "home/helpers/UnlockRainbowPopup.h"
#include "net/data/Database.h"
#include "platform/Preferences.h"
#include "session/hud/StartLevelEvent.h"
#include "session/revive/ReviveController.h"
#include "session/tutorial/TutorialProvider.h"
#include "session/winlose/WinLoseManager.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

namespace {

// Wins needed to close all the stages, M + (M − 1) + … + 1. For M = 5 that is 15.
int Total(int maxStreak) {
    return maxStreak * (maxStreak + 1) / 2;
}

void Show(const Engine::Ref<Engine::Transform>& transform, bool shown) {
    if (transform) {
        transform->GetObject().SetActive(shown);
    }
}

}  // namespace

// Takes whole stages off the streak, longest first, until the rest fits into one. With M = 5,
// streak 7 leaves 2 after the stage of 5 and gives 2/4. A streak that closes a stage still belongs
// to it, so 5 gives 5/5 and not 0/4; a streak of 0 gives 0/5.
RainbowStage RainbowStage::Of(int maxStreak, int streak) {
    if (streak >= Total(maxStreak)) {
        return {1, 1};
    }
    for (int i = maxStreak; i >= 1; --i) {
        if (streak <= i) {
            return {streak, i};
        }
        streak -= i;
    }
    return {1, 1};
}

bool RainbowStage::IsRewardStreak(int maxStreak, int streak) {
    if (streak > Total(maxStreak)) {
        return true;
    }
    // Stage k closes at the sum of the first k stage lengths. For M = 5 that is 5, 9, 12, 14 and
    // 15. A streak of 0 is not among them, so a fresh streak earns nothing.
    for (int k = 1; k <= maxStreak; ++k) {
        if (streak == k * maxStreak - k * (k - 1) / 2) {
            return true;
        }
    }
    return false;
}

int RainbowBoosterPowerUp::MaxStreak() {
    return GameSettings::LoadDefault().maxWinStreakRainbow;
}

// Without a level manager nothing is in play. The unlock level itself already counts.
bool RainbowBoosterPowerUp::InPlay() const {
    const LevelManager* level = LevelManager::Instance();
    return level && level->CurrentLevelIndex() >= unlockLevel;
}

// The rewarded streak has to go with the streak itself: a new run passes the same numbers again,
// and a mark left at 5 would show the next streak of 5 as used instead of granting its rainbow.
void RainbowBoosterPowerUp::ResetStreak() {
    Database::SetRainbowRewardedStreak(0);
    Database::SetRainbowAmount(0);
    Database::SetWinStreakRainbowPowerUp(0);
}

void RainbowBoosterPowerUp::OnCreate() {
    MonoSubscriber::OnCreate();
    // A manager already set through the described fields is kept; the component on this object is
    // the fallback.
    if (!uiEffectManager) {
        uiEffectManager = GetComponent<UI::UIEffectManager>();
    }
}

void RainbowBoosterPowerUp::OnEnable() {
    subscriptions.push_back(StartLevelEvent::OnCompleteEvents.Subscribe(*this, [this] {
        // The flag drops before the routine starts, so one grant shows its popup once even if the
        // event fires again.
        if (shouldUnlock) {
            shouldUnlock = false;
            StartRoutine(ShowUnlock());
        }
    }));
    // The streak starts at the rainbow's first level: below it wins and losses neither extend nor end it, or a
    // player would reach level 21 with the stages spent.
    subscriptions.push_back(WinLoseManager::OnWin.Subscribe(*this, [this] {
        if (!InPlay()) {
            return;
        }
        // An unspent rainbow does not carry over a win. Left in place, it would end the next level
        // signal at the amount test, before the new streak is looked at.
        Database::SetRainbowAmount(0);
        Database::SetWinStreakRainbowPowerUp(Database::WinStreakRainbowPowerUp() + 1);
    }));
    subscriptions.push_back(WinLoseManager::OnLose.Subscribe(*this, [this] {
        if (!InPlay()) {
            return;
        }
        // The copies must be taken before `ResetStreak` zeroes the values they come from.
        Database::SetTempRainbowAmount(Database::RainbowAmount());
        Database::SetTempWinStreakRainbowPowerUp(Database::WinStreakRainbowPowerUp());
        Database::SetTempRainbowRewardedStreak(Database::RainbowRewardedStreak());
        ResetStreak();
    }));
    // The streak comes back whole, with the streak whose rainbow was already granted: without it, the next level
    // signal (an undo, a resumed level) would grant that rainbow a second time.
    auto restore = [this](bool) {
        if (!InPlay()) {
            return;
        }
        Database::SetRainbowAmount(Database::TempRainbowAmount());
        Database::SetWinStreakRainbowPowerUp(Database::TempWinStreakRainbowPowerUp());
        Database::SetRainbowRewardedStreak(Database::TempRainbowRewardedStreak());
    };
    subscriptions.push_back(UI::ReviveController::OnRevive.Subscribe(*this, restore));
    subscriptions.push_back(UI::ReviveController::OnMoreMoves.Subscribe(*this, restore));
}

// The list is emptied as well, so the next `OnEnable` starts afresh and holds no handles that are
// already unsubscribed.
void RainbowBoosterPowerUp::OnDisable() {
    for (auto& subscription : subscriptions) {
        subscription.Unsubscribe();
    }
    subscriptions.clear();
}

bool RainbowBoosterPowerUp::OnSignal(const LevelSignal&) {
    // The copies of a lost streak last only until the next level signal. They are cleared before
    // the visibility test, so this also happens on levels where the button is hidden.
    Database::SetTempRainbowAmount(0);
    Database::SetTempWinStreakRainbowPowerUp(0);
    Database::SetTempRainbowRewardedStreak(0);
    const bool shown = InPlay();
    // Hidden, the button leaves its slot in the booster bar to the others; it still hears the level signals.
    GetObject().SetActive(shown);
    if (!shown) {
        return true;
    }
    if (!Platform::Preferences::Shared().HasKey(tutorialKey)) {
        Brackwell::Runtime::Service<ITutorialProvider>::Impl().QueueShowTutorial(tutorialKey);
    }
    // A rainbow still in hand opens the button at once, with no second grant and no popup.
    if (Database::RainbowAmount() >= 1) {
        SetState(State::Unlock);
        return true;
    }
    const int streak = Database::WinStreakRainbowPowerUp();
    if (!IsRewardStreak(MaxStreak(), streak)) {
        UpdateWinStreakCount(streak);
        SetState(State::Lock);
        return true;
    }
    // The amount is 0 here, so a streak that is already marked has had its rainbow and spent it.
    // Without this test, each further level signal in the same streak would grant another.
    if (streak == Database::RainbowRewardedStreak()) {
        SetState(State::Used);
        return true;
    }
    // The amount and the mark are written together, while the button stays locked with its stage
    // full, 5/5 at streak 5 for M = 5. `ShowUnlock` opens it after the start-of-level events.
    Database::SetRainbowAmount(Database::RainbowAmount() + 1);
    Database::SetRainbowRewardedStreak(streak);
    UpdateWinStreakCount(streak);
    SetState(State::Lock);
    shouldUnlock = true;
    return true;
}

// Unlike a loss, a retry takes no temporary copy before the reset.
bool RainbowBoosterPowerUp::OnSignal(const RetrySignal&) {
    ResetStreak();
    return true;
}

Engine::Routine RainbowBoosterPowerUp::ShowUnlock() {
    // The button opens first, so it is in the right state even when there is no popup to show.
    SetState(State::Unlock);
    Engine::Ref<UnlockRainbowPopup> popup(Brackwell::Runtime::PopUp::GetDefault<UnlockRainbowPopup>());
    if (!popup) {
        co_return;
    }
    Brackwell::Runtime::PopUp::Show(popup->GetObject());
    co_await Engine::Seconds(UNLOCK_HOLD_SECONDS);
    // The popup may have been destroyed during the hold, so the reference is tested again before
    // use.
    if (!popup) {
        co_return;
    }
    // The picture flies to this button while the popup closes; a player who closed it early still sees the flight.
    popup->Move();
    if (popup->GetObject().ActiveSelf()) {
        Brackwell::Runtime::PopUp::Hide(popup->GetObject());
    }
}

void RainbowBoosterPowerUp::OnPointerClick(const Engine::UI::PointerData&) {
    LevelManager* level = LevelManager::Instance();
    if (Database::RainbowAmount() <= 0 || !level || level->IsLock()) {
        return;
    }
    // A spawner of another type ends the tap before the amount is touched, so the rainbow is kept.
    auto* spawner = dynamic_cast<SpawnerEntity*>(level->GetSpawnerEntity());
    if (!spawner) {
        return;
    }
    Database::SetRainbowAmount(0);
    spawner->SpawnRainbowHex();
    // An undo would rebuild the spawn boxes without the rainbow that was spent.
    level->ClearUndoSaved();
    // Saved last, when the amount is 0, the rainbow is in its box and the undo is cleared.
    level->SaveSpent();
    SetState(State::Used);
}

void RainbowBoosterPowerUp::UpdateWinStreakCount(int winStreakCount) {
    const RainbowStage stage = RainbowStage::Of(MaxStreak(), winStreakCount);
    if (progressText) {
        progressText->SetText(fmt::format("{}/{}", stage.current, stage.full));
    }
    if (progressFillImage) {
        // The casts avoid integer division, which would turn 2/5 into 0 instead of 0.4. `full` is
        // at least 1 in each stage, so the divisor is never 0.
        progressFillImage->SetFillAmount(
            std::clamp(static_cast<float>(stage.current) / static_cast<float>(stage.full), 0.0f, 1.0f));
    }
}

// The lock and the highlight never show together. `Used` shows neither, and is the one state that
// switches the UI effect on.
void RainbowBoosterPowerUp::SetState(State value) {
    state = value;
    switch (value) {
    case State::Lock:
        Show(highlightFx, false);
        Show(lockTransform, true);
        if (uiEffectManager) {
            uiEffectManager->Set(false);
        }
        break;
    case State::Unlock:
        Show(highlightFx, true);
        Show(lockTransform, false);
        if (uiEffectManager) {
            uiEffectManager->Set(false);
        }
        break;
    case State::Used:
        Show(highlightFx, false);
        Show(lockTransform, false);
        if (uiEffectManager) {
            uiEffectManager->Set(true);
        }
        break;
    }
}

// Walks the stages as `RainbowStage::Of` does, but returns the move made by the last win. With M =
// 5, streak 5 gives (4, 5, 5) and streak 6, the first win of the next stage, gives (0, 1, 4).
// Stopping at i = 1 keeps streak 15 in the last stage, as (0, 1, 1).
RainbowProgress::Step RainbowProgress::StepOf(int maxStreak, int streak) {
    if (streak > Total(maxStreak)) {
        return {0, 1, 1};
    }
    int i = maxStreak;
    for (; i > 1 && streak > i; --i) {
        streak -= i;
    }
    // A streak of 0 (a level won below the rainbow's first level) has no step before it.
    return {std::max(0, streak - 1), streak, i};
}

// Puts the bar and label at their values before the win at once, then returns the animation to the
// new ones. The label changes only after the bar has filled, and then swells briefly. A missing
// image or label just leaves its part out.
Engine::Sequence RainbowProgress::Fill() {
    const Step step = StepOf(GameSettings::LoadDefault().maxWinStreakRainbow, Database::WinStreakRainbowPowerUp());
    if (progressText) {
        progressText->SetText(fmt::format("{}/{}", step.previous, step.full));
    }
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    const float full = static_cast<float>(step.full);
    if (fillImage) {
        fillImage->SetFillAmount(static_cast<float>(step.previous) / full);
        sequence.Append(
            Engine::Tweens::To(fillImage->FillAmountProperty(), static_cast<float>(step.current) / full, fillDuration)
                .SetEase(fillEase));
    }
    // The callback runs later, so it carries its own reference to the label and tests it then.
    Engine::Ref<Engine::UI::Label> text = progressText;
    sequence.AppendCallback([text, step] {
        if (text) {
            text->SetText(fmt::format("{}/{}", step.current, step.full));
        }
    });
    if (progressText) {
        sequence.Append(Engine::Tweens::Scale(progressText->GetTransform(), 1.1f, 0.1f));
        sequence.Append(Engine::Tweens::Scale(progressText->GetTransform(), 1, 0.1f));
    }
    return sequence;
}

}  // namespace Tavimo::Runtime
