/*
 * Shows both players, their scores and the opponent's state during a match. `Initialize` puts
 * everything back to the start and sets the clock going; after that the HUD only reacts to
 * signals, each of which updates one score or, when the opponent quits, switches the display and
 * the timer to the ending.
 */
#include "events/tribe/match/TribeMatchHUD.h"

#include "engine/scene/Object.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "events/tribe/match/TribeBattleTimer.h"
#include "framework/widgets/UIEffectManager.h"
#include "home/profile/ProfilePreview.h"
#include "net/userdata/PlayerProfile.h"
#include "rewards/effects/EffectHelper.h"

namespace Tavimo::Runtime::Event::TribeBattle {

using namespace TribeBattle::Signals;

// Copies only what the ranking row holds, with `name_style` going to `fontId`; the other profile
// fields keep their defaults.
PlayerProfile TribeMatchHUD::ProfileOf(const TribeParticipantRankingData& row) {
    PlayerProfile profile;
    profile.playerName = row.name;
    profile.avatarURL = row.avatar_url;
    profile.avatarId = row.avatar_id;
    profile.frameId = row.frame_id;
    profile.fontId = row.name_style;
    return profile;
}

void TribeMatchHUD::Initialize(const TribeParticipantRankingData& myData, const TribeParticipantRankingData& foeData) {
    for (const auto* text : {&myScoreText, &opponentScoreText}) {
        if (*text) {
            (*text)->SetText("0");
        }
    }
    if (myProfilePreview) {
        myProfilePreview->Setup(ProfileOf(myData));
    }
    if (foeProfilePreview) {
        foeProfilePreview->Setup(ProfileOf(foeData));
    }
    if (foeEffectManager) {
        foeEffectManager->Set(false);
    }
    if (foeDisconnected) {
        foeDisconnected->SetActive(false);
    }
    if (timer) {
        // A start delay of 3 s: the timer first asks the server for the remaining time, holds the
        // clock still for that long and makes it up afterwards. A timer that has already settled
        // ignores the call.
        timer->StartTimer(3);
    }
}

// Replaces the text with the score it is given and adds nothing up, so the signals must carry the
// full score. The number changes at once, and the pulse follows.
void TribeMatchHUD::ShowScore(const Engine::Ref<Engine::UI::Label>& text, int score) {
    if (!text) {
        return;
    }
    text->SetText(std::to_string(score));
    Engine::Transform& transform = text->GetTransform();
    Engine::Sequence pulse;
    pulse.Append(Engine::Tweens::Scale(transform, PULSE_SCALE, PULSE_UP_SECONDS).SetEase(Engine::Ease::OutQuart));
    // The label may be gone by the time the scale-up ends, so the callback holds a reference it
    // can test and not the plain `transform`.
    pulse.AppendCallback([target = Engine::Ref<Engine::Transform>(&transform)] {
        if (target) {
            Presenter::RewardEffector::EffectHelper::BlinkImpactEffect(*target, 1);
        }
    });
    pulse.Append(Engine::Tweens::Scale(transform, 1, PULSE_DOWN_SECONDS).SetEase(Engine::Ease::InQuart));
    pulse.SetLink(*this);
}

bool TribeMatchHUD::OnSignal(const TribeBattleCompleteLevelSignal& signal) {
    ShowScore(myScoreText, signal.playerScore);
    return true;
}

bool TribeMatchHUD::OnSignal(const TribeBattleClearHexSignal& signal) {
    ShowScore(myScoreText, signal.playerScore);
    return true;
}

bool TribeMatchHUD::OnSignal(const TribeBattleOpponentCompleteLevelSignal& signal) {
    ShowScore(opponentScoreText, signal.opponentScore);
    return true;
}

bool TribeMatchHUD::OnSignal(const TribeBattleOpponentClearHexSignal& signal) {
    ShowScore(opponentScoreText, signal.opponentScore);
    return true;
}

bool TribeMatchHUD::OnSignal(const TribeOpponentQuitMatchSignal&) {
    if (opponentScoreText) {
        // Set directly and not through `ShowScore`, so the drop to zero has no pulse.
        opponentScoreText->SetText("0");
    }
    if (foeEffectManager) {
        foeEffectManager->Set(true);
    }
    if (foeDisconnected) {
        foeDisconnected->SetActive(true);
    }
    if (timer) {
        // Leaves at most 10 s on the clock. `TribeLevelManager` hears the same signal and marks
        // the match as ended, so no new level follows meanwhile.
        timer->StartEndTimer();
    }
    return true;
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
