#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"

namespace Tavimo::Runtime::UI::ProfilePresent {
class ProfilePreview;
}

namespace Tavimo::Runtime::Event::TribeBattle {

/// The result's show: both players slide in, their frames drop into place, the versus bar widens, the winner's
/// frame is marked, and the rewards fly to the player.
class TribeMatchResultEffect : public Engine::Component {
public:
    static constexpr float SLIDE = 1500;

    Engine::Sequence DoEffect(int playerScore, int opponentScore);
    void PlaySfx(bool isWin);

private:
    Engine::Tween DropFrame(Engine::Transform& frame);

    Engine::Ref<Engine::Transform> playerBg;
    Engine::Ref<Engine::Transform> foeBg;
    Engine::Ref<Engine::Transform> vsBar;
    Engine::Ref<Engine::Transform> playerFrame;
    Engine::Ref<Engine::Transform> foeFrame;
    Engine::Ref<Engine::UI::Label> resultText;
    Engine::Ref<Engine::Transform> reward;
    Engine::Ref<Engine::Transform> coinReward;
    Engine::Ref<Engine::Transform> drumReward;
    Engine::Ref<Engine::UI::Label> continueText;
    Engine::Audio winAudio;
    Engine::Audio loseAudio;

    DESCRIBE(TribeMatchResultEffect, (),
             (playerBg, foeBg, vsBar, playerFrame, foeFrame, resultText, reward, coinReward, drumReward, continueText,
              winAudio, loseAudio))
};

/// The end of a match: the match reward decided from the two scores (a player without points loses, also at 0 to
/// 0), its coins paid at once, both players with their win counts, and the way home.
class TribeMatchResultPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Event/TribeBattle/TribeMatchResultPopUp";
    static constexpr const char* REWARD_SOURCE = "TribeBattle_MatchReward";

    void Setup(int playerScore, int opponentScore);
    void BackHome();
    /// The result that decides the reward.
    static int ResultOf(int playerScore, int opponentScore);
    int PaidCoins() const { return paidCoins; }

protected:
    void OnCreate() override;

private:
    void SetupVisual(int playerScore, int opponentScore);

    Engine::Ref<Engine::Object> continueButton;
    Engine::Ref<TribeMatchResultEffect> effect;
    Engine::Ref<UI::ProfilePresent::ProfilePreview> myProfilePreview;
    Engine::Ref<UI::ProfilePresent::ProfilePreview> foeProfilePreview;
    Engine::Ref<Engine::UI::Label> myWin;
    Engine::Ref<Engine::UI::Label> foeWin;
    Engine::Ref<Engine::UI::Label> coinRewardText;
    Engine::Ref<Engine::UI::Label> drumRewardText;
    Engine::Ref<Engine::Object> drumRewardItem;
    int paidCoins = 0;

    DESCRIBE(TribeMatchResultPopUp, (),
             (continueButton, effect, myProfilePreview, foeProfilePreview, myWin, foeWin, coinRewardText,
              drumRewardText, drumRewardItem))
};

/// Leaves the match at once: the server hears of it unless the match has ended, and no reward is paid.
class TribeBattleGiveUpButton : public Engine::Component {
public:
    static inline Engine::Notice<> OnGiveUp;

    void GiveUp();

protected:
    void OnCreate() override;

    DESCRIBE(TribeBattleGiveUpButton, (), ())
};

/// Opens the match's settings popup.
class TribeBattleSettingsButton : public Engine::Component {
protected:
    void OnCreate() override;

    DESCRIBE(TribeBattleSettingsButton, (), ())
};

/// The match's settings: what it holds (giving up among it) is its template's.
class TribeBattleInGameSettings : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Event/TribeBattle/TribeInGameSetting";

    DESCRIBE(TribeBattleInGameSettings, (), ())
};

/// Goes home from the match; the time-up banner shows it once the server can no longer answer.
class TribeBattleHomeButton : public Engine::Component {
protected:
    void OnCreate() override;

    DESCRIBE(TribeBattleHomeButton, (), ())
};

}  // namespace Tavimo::Runtime::Event::TribeBattle
