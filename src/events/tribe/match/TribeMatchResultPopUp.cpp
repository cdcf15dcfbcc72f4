/*
 * Settles a finished match and shows its result. `Setup` turns the two scores into one signed
 * result, claims the coins and logs the rewards, then `SetupVisual` fills in the players and
 * starts `DoEffect`. That builds the whole show as one sequence on a fixed timeline, with input
 * blocked until it completes. The buttons at the end leave the match through the same `GoHome`.
 * `TribeLevelManager::Current()` may be null, so its users test it first.
 */
#include "events/tribe/match/TribeMatchResultPopUp.h"

#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "events/tribe/ITribeBattleService.h"
#include "events/tribe/TribeBattleRewardConfig.h"
#include "events/tribe/lobby/TribeLobby.h"
#include "events/tribe/match/TribeLevelManager.h"
#include "events/tribe/match/TribeMatchHUD.h"
#include "framework/audio/IVibration.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"
#include "home/profile/ProfilePreview.h"
#include "net/analytics/Telmora.h"
#include "net/data/Database.h"
#include "net/userdata/PlayerProfile.h"
#include "rewards/effects/EffectHelper.h"
#include "rewards/gifts/CoinGift.h"
#include "session/loading/Loading.h"

namespace Tavimo::Runtime::Event::TribeBattle {

namespace {

using Presenter::RewardEffector::EffectHelper;

// Without a `Loading` instance this does nothing and the player stays in the current scene.
void GoHome() {
    if (auto* curtain = Loading::Instance()) {
        curtain->LoadScene(Loading::HOME_SCENE, std::function<void()>{});
    }
}

// Reads the colour and writes it back, so the label keeps its tint and only the alpha changes.
void SetAlpha(Engine::UI::Label& label, float alpha) {
    Engine::Color color = label.GetColor();
    color.a = alpha;
    label.SetColor(color);
}

}  // namespace

// Zero points give -1 whatever the opponent has, so 0 to 0 and 0 to 5 are both -1. Otherwise it is
// the difference: 7 to 4 gives 3, and 7 to 7 gives 0, the draw.
int TribeMatchResultPopUp::ResultOf(int playerScore, int opponentScore) {
    return playerScore == 0 ? -1 : playerScore - opponentScore;
}

void TribeMatchResultPopUp::OnCreate() {
    if (continueButton) {
        OnTap(*this, *continueButton, [this] {
            // A tap that arrives while the popup is hidden is ignored.
            if (GetObject().ActiveInHierarchy()) {
                BackHome();
            }
        });
    }
}

// Call it once for each match: every call claims the coins again and adds them to `paidCoins`.
void TribeMatchResultPopUp::Setup(int playerScore, int opponentScore) {
    const int result = ResultOf(playerScore, opponentScore);
    const int coins = TribeMatchReward::GetCoinReward(result);
    if (coinRewardText) {
        coinRewardText->SetText("+" + std::to_string(coins));
    }
    // The claim comes before any visuals, so it depends neither on the labels nor on the animation
    // being there.
    CoinGift gift(coins);
    gift.ClaimGift(REWARD_SOURCE);
    paidCoins += coins;
    const int drums = TribeMatchReward::GetDrumReward(result);
    if (drumRewardText) {
        drumRewardText->SetText("+" + std::to_string(drums));
    }
    if (drumRewardItem) {
        // With no drums the whole item is hidden, so the "+0" written above does not show.
        drumRewardItem->SetActive(drums > 0);
    }
    Brackwell::Runtime::Telmora::PropertyLog(Database::Level(), "tribe_battle_end_match", "", 0);
    if (drums > 0) {
        Brackwell::Runtime::Telmora::ResourceLog(Database::Level(), Brackwell::Runtime::Telmora::FlowType::Source,
                                                 "TribeBattle", "TribeBattle", "drum", drums);
    }
    SetupVisual(playerScore, opponentScore);
}

void TribeMatchResultPopUp::SetupVisual(int playerScore, int opponentScore) {
    // Without a manager the profiles and win counts stay as they are, but the result still plays
    // from the scores passed in.
    if (const TribeLevelManager* manager = TribeLevelManager::Current()) {
        if (myProfilePreview) {
            myProfilePreview->Setup(TribeMatchHUD::ProfileOf(manager->MyMatchData()));
        }
        if (foeProfilePreview) {
            foeProfilePreview->Setup(TribeMatchHUD::ProfileOf(manager->FoeMatchData()));
        }
        if (myWin) {
            myWin->SetText("WIN: " + std::to_string(manager->MyMatchData().num_win));
        }
        if (foeWin) {
            foeWin->SetText("WIN: " + std::to_string(manager->FoeMatchData().num_win));
        }
    }
    // This must return before the blocker is engaged: with no effect there would be no completion
    // to unlock it.
    if (!effect) {
        return;
    }
    auto* blocker = UI::BlockUI::Instance();
    if (blocker) {
        blocker->Block();
    }
    // The blocker is looked up again on completion instead of being captured, since the instance
    // may have changed or gone while the sequence ran.
    effect->DoEffect(playerScore, opponentScore).SetLink(*this).OnComplete([] {
        if (auto* blocker = UI::BlockUI::Instance()) {
            blocker->Unlock();
        }
    });
}

void TribeMatchResultPopUp::BackHome() {
    GoHome();
}

// There are only two sounds. `DoEffect` passes true only for a strictly higher player score, so a
// draw plays `loseAudio`.
void TribeMatchResultEffect::PlaySfx(bool isWin) {
    const Engine::Audio& sound = isWin ? winAudio : loseAudio;
    sound.Play();
}

Engine::Tween TribeMatchResultEffect::DropFrame(Engine::Transform& frame) {
    // The resting place is read while the sequence is being built, because the callback below
    // later moves the frame to the origin.
    const Engine::Vector3 place = frame.LocalPosition();
    Engine::Sequence drop;
    // Placed first, so the frame is at the origin, four times its size and visible when the two
    // tweens begin. It holds a reference and tests it because it runs after this method has
    // returned.
    drop.AppendCallback([target = Engine::Ref<Engine::Transform>(&frame)] {
        if (target) {
            target->SetLocalPosition({0, 0, 0});
            target->SetLocalScale({4, 4, 4});
            target->GetObject().SetActive(true);
        }
    });
    drop.Append(Engine::Tweens::LocalMove(frame, place, 0.2f).SetEase(Engine::Ease::OutQuart));
    // Joined to the move, so the whole drop takes 0.2 s, a length the timeline in `DoEffect`
    // counts on.
    drop.Join(Engine::Tweens::Scale(frame, 1, 0.2f).SetEase(Engine::Ease::OutQuart));
    return drop;
}

Engine::Sequence TribeMatchResultEffect::DoEffect(int playerScore, int opponentScore) {
    Engine::Sequence sequence;
    // These eight parts are required, and without any one of them the sequence comes back empty.
    // `coinReward` and `drumReward` are optional and tested where they are used.
    if (!playerBg || !foeBg || !vsBar || !playerFrame || !foeFrame || !resultText || !reward || !continueText) {
        return sequence;
    }
    // A 5 to 5 match is a draw, but 0 to 0 is not. The text is then set to "WINNER" yet stays
    // hidden, because the step that shows it needs a score above zero.
    const bool draw = playerScore == opponentScore && playerScore > 0;
    resultText->GetObject().SetActive(false);
    resultText->SetText(draw ? "DRAW" : "WINNER");
    playerFrame->GetObject().SetActive(false);
    foeFrame->GetObject().SetActive(false);
    vsBar->GetObject().SetActive(false);
    // Both places must be read before the backgrounds are shifted, as they are where the slides
    // end. With `SLIDE` at 1500, a player background resting at x = -300 starts from -1800.
    const Engine::Vector3 playerPlace = playerBg->LocalPosition();
    const Engine::Vector3 foePlace = foeBg->LocalPosition();
    playerBg->SetLocalPosition(playerPlace - Engine::Vector3{SLIDE, 0, 0});
    foeBg->SetLocalPosition(foePlace + Engine::Vector3{SLIDE, 0, 0});
    reward->GetObject().SetActive(false);
    SetAlpha(*continueText, 0);
    PlaySfx(opponentScore < playerScore);

    // The slides run from 0 to 0.3 s and the pause lasts until 0.4 s, so the player's frame drops
    // from 0.4 to 0.6 s.
    sequence.Append(Engine::Tweens::LocalMove(*playerBg, playerPlace, 0.3f).SetEase(Engine::Ease::InQuart));
    sequence.Join(Engine::Tweens::LocalMove(*foeBg, foePlace, 0.3f).SetEase(Engine::Ease::InQuart));
    sequence.AppendInterval(0.1f);
    sequence.Append(DropFrame(*playerFrame));
    // Starts 0.04 s before the first frame has landed and ends at 0.76 s, where the bar and the
    // reward begin. Changing one of these lengths means moving the fixed times that follow.
    sequence.Insert(0.56f, DropFrame(*foeFrame));
    const Engine::Vector3 rewardPlace = reward->LocalPosition();
    // Sets the starting state for the two tweens inserted at the same time: the bar has no width,
    // and the reward sits 150 above its place. The bar is done at 1.36 s, when the result text
    // appears.
    sequence.InsertCallback(0.76f, [bar = vsBar, panel = reward, rewardPlace] {
        if (bar) {
            bar->SetLocalScale({0, 1, 1});
            bar->GetObject().SetActive(true);
        }
        if (panel) {
            panel->SetLocalPosition(rewardPlace + Engine::Vector3{0, 150, 0});
            panel->GetObject().SetActive(true);
        }
    });
    sequence.Insert(0.76f, Engine::Tweens::Scale(*vsBar, 1, 0.6f).SetEase(Engine::Ease::OutBack));
    sequence.Insert(0.76f, Engine::Tweens::LocalMove(*reward, rewardPlace, 0.5f).SetEase(Engine::Ease::OutQuad));
    // Null for equal scores, which leaves out the winner's blink and growth further down.
    Engine::Transform* winner = playerScore > opponentScore   ? playerFrame.Get()
                                : opponentScore > playerScore ? foeFrame.Get()
                                                              : nullptr;
    if (playerScore > 0 || opponentScore > 0) {
        Engine::Transform& text = resultText->GetTransform();
        // Where the text goes is read once the popup has been laid out: the winner's frame, seen from the text's
        // parent, keeping the text's own height.
        sequence.InsertCallback(1.36f, [label = resultText, target = Engine::Ref<Engine::Transform>(winner)] {
            if (!label) {
                return;
            }
            Engine::Transform& moved = label->GetTransform();
            const Engine::Vector3 place = moved.LocalPosition();
            const Engine::Transform* parent = moved.Parent();
            // A draw has no target, so x is 0 and the text stays in the middle.
            const float x = target && parent ? parent->InverseTransformPoint(target->Position()).x : 0;
            moved.SetLocalPosition({0, 0, place.z});
            moved.SetLocalScale({4, 4, 4});
            label->GetObject().SetActive(true);
            // Made inside the callback because x is known only now. It therefore runs outside the
            // sequence, and the link ties it to the label instead.
            Engine::Tweens::LocalMove(moved, {x, place.y, place.z}, 0.3f)
                .SetEase(Engine::Ease::OutQuart)
                .SetLink(label->GetObject());
        });
        sequence.Insert(1.36f, Engine::Tweens::Scale(text, 1, 0.3f).SetEase(Engine::Ease::OutQuart));
        if (winner) {
            // Appended, so it waits for the text to finish scaling at 1.66 s. The winner's frame
            // then grows until 2.16 s.
            sequence.AppendCallback([frame = Engine::Ref<Engine::Transform>(winner)] {
                if (frame) {
                    EffectHelper::BlinkImpactEffect(*frame, 1);
                }
            });
            sequence.Append(Engine::Tweens::Scale(*winner, 1.16f, 0.5f).SetEase(Engine::Ease::OutBack));
        }
    }
    const Engine::Vector3 target = playerFrame->Position();
    if (coinReward) {
        sequence.Append(Engine::Tweens::Move(*coinReward, target, 0.4f).SetEase(Engine::Ease::InBack).SetDelay(0.2f));
    }
    if (drumReward) {
        sequence.Join(Engine::Tweens::Move(*drumReward, target, 0.4f).SetEase(Engine::Ease::InBack));
    }
    // Hides the panel only after the reward icons have finished their flight.
    sequence.AppendCallback([panel = reward, frame = playerFrame] {
        if (panel) {
            panel->GetObject().SetActive(false);
        }
        if (frame) {
            EffectHelper::BlinkImpactEffect(*frame, 2);
        }
    });
    sequence.AppendInterval(0.2f);
    // The last step of the sequence, so input is unlocked once the text can be read in full.
    sequence.Append(Engine::Tweens::Fade(continueText->ColorProperty(), 1, 0.3f).SetEase(Engine::Ease::OutQuad));
    return sequence;
}

void TribeBattleGiveUpButton::OnCreate() {
    OnTap(*this, GetObject(), [this] { GiveUp(); });
}

void TribeBattleGiveUpButton::GiveUp() {
    TribeLevelManager* manager = TribeLevelManager::Current();
    if (manager) {
        manager->Clear();
    }
    Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Selection();
    // With no manager the match counts as still running, and the service is told of the quit.
    if (!manager || !manager->IsMatchEnd()) {
        Brackwell::Runtime::Service<Service::ITribeBattleService>::Impl().QuitMatch();
    }
    // Raised before the scene change is requested, so subscribers hear of it first.
    OnGiveUp();
    GoHome();
}

void TribeBattleSettingsButton::OnCreate() {
    OnTap(*this, GetObject(), [] {
        if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<TribeBattleInGameSettings>()) {
            Brackwell::Runtime::DoShow(*popup);
        }
    });
}

void TribeBattleHomeButton::OnCreate() {
    // Unlike `GiveUp`, this neither calls the battle service nor raises `OnGiveUp`.
    OnTap(*this, GetObject(), [] { GoHome(); });
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
