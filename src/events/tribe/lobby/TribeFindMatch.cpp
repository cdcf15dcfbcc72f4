/*
 * Carries a player from the opponent search to the match scene. FindMatch starts a routine that
 * asks the tribe service for an opponent; a found match goes to the scanning strip, which slows
 * down and flashes before its callback fills in both players and starts StartBattle. That routine
 * waits for the levels, counts down and hands the loading screen a further routine that sets the
 * match up in the new scene. The stages share TribeBattleLoadLevelStatus::IsLevelLoaded, which
 * Matching clears and StartBattle polls.
 */
#include "events/tribe/lobby/TribeFindMatch.h"

#include "board/level/LevelManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "events/tribe/ITribeBattleService.h"
#include "events/tribe/LoadLevelTribeBattle.h"
#include "events/tribe/lobby/TribeLobby.h"
#include "events/tribe/match/TribeLevelManager.h"
#include "events/tribe/match/TribeMatchHUD.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "home/profile/ProfilePreview.h"
#include "net/analytics/Telmora.h"
#include "net/data/Database.h"
#include "net/userdata/PlayerProfile.h"
#include "session/loading/Loading.h"

namespace Tavimo::Runtime::Event::TribeBattle {

namespace {

Service::ITribeBattleService& TribeService() {
    return Brackwell::Runtime::Service<Service::ITribeBattleService>::Impl();
}

void SetActive(const Engine::Ref<Engine::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

// The text and the match title take turns: this shows the text and hides the title, and
// DoShowMatch2 does the reverse.
void TribeBattleMatchNotify::SetNotify(const std::string& message) {
    if (notifyText) {
        notifyText->SetText(message);
        notifyText->GetObject().SetActive(true);
    }
    SetActive(matchTitle, false);
}

void TribeBattleMatchNotify::SetMatching() {
    if (myProfilePreview) {
        myProfilePreview->Setup(Database::Profile());
    }
    if (myWin) {
        myWin->SetText("WIN: ");
    }
    SetActive(foeWinBar, false);
}

void TribeBattleMatchNotify::SetMatch(const TribeParticipantRankingData& myData,
                                      const TribeParticipantRankingData& foeData) {
    if (myProfilePreview) {
        myProfilePreview->Setup(TribeMatchHUD::ProfileOf(myData));
    }
    if (foeProfilePreview) {
        foeProfilePreview->Setup(TribeMatchHUD::ProfileOf(foeData));
    }
    if (myWin) {
        myWin->SetText("WIN: " + std::to_string(myData.num_win));
    }
    if (foeWin) {
        foeWin->SetText("WIN: " + std::to_string(foeData.num_win));
    }
}

void TribeBattleMatchNotify::DoShowMatch2() {
    if (notifyText) {
        notifyText->GetObject().SetActive(false);
    }
    SetActive(matchTitle, true);
    if (foeWin) {
        foeWin->GetObject().SetActive(true);
    }
    SetActive(foeWinBar, true);
}

void TribeBattleMatchScanning::DoEffect() {
    scroll.Stop();
    // A request made while the object is inactive in the hierarchy is kept in startPending.
    // OnEnable serves it once and clears it, so later enables do not start a scroll by themselves.
    startPending = !GetObject().ActiveInHierarchy();
    if (!startPending) {
        scroll = StartRoutine(Scroll());
    }
}

void TribeBattleMatchScanning::OnEnable() {
    if (startPending) {
        startPending = false;
        scroll = StartRoutine(Scroll());
    }
}

void TribeBattleMatchScanning::OnDisable() {
    scroll.Stop();
}

void TribeBattleMatchScanning::OnFoundOpponent(std::function<void()> onOpponentFound) {
    _onOpponentFound = std::move(onOpponentFound);
    _foundOpponent = true;
}

Engine::Routine TribeBattleMatchScanning::Scroll() {
    float y = 0;
    _doFaded = false;
    // From a speed of 1000, the 161st slowing frame gives 195, the first value under FLASH_SPEED,
    // and the 200th gives 0, which ends the loop. Until an opponent is found the speed stays put
    // and the loop has no end of its own.
    while (!(_foundOpponent && _speed <= 0)) {
        if (_foundOpponent) {
            _speed -= SPEED_LOSS_PER_FRAME;
        }
        y += _speed * Engine::Time::Delta();
        // Keeping the remainder avoids a jump: with a spacing of 1428 and a speed of 1000, a frame
        // of 0.02 seconds takes 1420 to 1440, which wraps to 12. One subtraction is enough while a
        // frame moves less than one spacing.
        if (y >= avatarSpacing) {
            y -= avatarSpacing;
        }
        if (contentRectTransform) {
            contentRectTransform->SetLocalPosition({0, y, 0});
        }
        Tick();
        if (!_doFaded && _speed < FLASH_SPEED) {
            Flash();
        }
        co_await Engine::NextFrame();
    }
}

void TribeBattleMatchScanning::Tick() {
    if (sfxCdCounter > 0) {
        // The counter loses speed / 100 per second, so the sound slows with the strip: about every
        // 0.1 seconds at speed 1000, every 0.5 seconds at 200.
        sfxCdCounter -= Engine::Time::Delta() * 0.01f * _speed;
    } else {
        sfx.Play();
        sfxCdCounter = 1;
    }
}

void TribeBattleMatchScanning::Flash() {
    // Set first, because Scroll keeps running below FLASH_SPEED and would otherwise start another
    // flash on each following frame.
    _doFaded = true;
    // Without a flash image the callback must still run, since the popup starts the battle from
    // it.
    if (!imageEffect) {
        if (_onOpponentFound) {
            _onOpponentFound();
        }
        return;
    }
    Engine::Sequence flash;
    flash.Append(Engine::Tweens::Fade(imageEffect->ColorProperty(), 1, FLASH_SECONDS).SetEase(Engine::Ease::InCubic));
    // Runs when the image reaches full opacity, 0.6 seconds in, so the swap from strip to opponent
    // happens behind it.
    flash.AppendCallback([this] {
        SetActive(opponentAvatar, true);
        if (contentRectTransform) {
            contentRectTransform->GetObject().SetActive(false);
        }
        if (_onOpponentFound) {
            _onOpponentFound();
        }
    });
    flash.Append(Engine::Tweens::Fade(imageEffect->ColorProperty(), 0, FLASH_SECONDS).SetEase(Engine::Ease::InCubic));
    flash.AppendCallback([this] { GetObject().SetActive(false); });
    flash.SetLink(*this);
}

void TribeBattleFindMatchPopUp::OnCreate() {
    if (closeButton) {
        OnTap(*this, *closeButton, [this] { OnAbort(); });
    }
}

void TribeBattleFindMatchPopUp::OnEnable() {
    if (matchNotify) {
        matchNotify->SetNotify("Matching...");
        matchNotify->SetMatching();
    }
    if (scanningEffect) {
        scanningEffect->GetObject().SetActive(true);
        scanningEffect->DoEffect();
    }
    if (countdown) {
        countdown->GetObject().SetActive(false);
    }
    SetActive(closeButton, true);
}

void TribeBattleFindMatchPopUp::FindMatch() {
    search.Stop();
    search = StartRoutine(Matching(FIRST_DELAY_SECONDS, MAX_WAIT_SECONDS));
}

Engine::Routine TribeBattleFindMatchPopUp::Matching(float delay, float maxWait) {
    // Cleared before the request, because a true left from an earlier match would let StartBattle
    // skip its wait for this match's levels.
    TribeBattleLoadLevelStatus::IsLevelLoaded = false;
    co_await Engine::Seconds(delay);
    // Either reply stops this routine, so the timeout below does not follow an answer. With no
    // reply the search is aborted 60 seconds after the request, 62 after FindMatch.
    TribeService().FindMatch(Service::ITribeBattleService::MatchReply(*this,
                                                                      [this](const auto& match) {
                                                                          OnOpponentFound(match);
                                                                          search.Stop();
                                                                      }),
                             Service::Reply<>(*this, [this] {
                                 OnNotFound();
                                 search.Stop();
                             }));
    co_await Engine::Seconds(maxWait);
    TribeService().AbortFindMatch();
    OnNotFound();
}

void TribeBattleFindMatchPopUp::OnOpponentFound(const Signals::TribeBattleMatchSignal& match) {
    SetActive(closeButton, false);
    if (!scanningEffect) {
        return;
    }
    // The match is captured by value: the callback runs only once the strip has slowed down and
    // flashed, long after the caller's reference may have ended.
    scanningEffect->OnFoundOpponent([this, match] {
        if (matchNotify) {
            matchNotify->SetMatch(match.my_data, match.opponent_data);
            matchNotify->DoShowMatch2();
        }
        start.Stop();
        start = StartRoutine(StartBattle(match));
    });
}

void TribeBattleFindMatchPopUp::OnNotFound() {
    if (matchNotify) {
        matchNotify->SetNotify(NOT_FOUND_TEXT);
    }
}

void TribeBattleFindMatchPopUp::OnAbort() {
    // Both routines are stopped as well as the service's search, so neither the timeout nor the
    // countdown acts on a closed popup.
    TribeService().AbortFindMatch();
    search.Stop();
    start.Stop();
    Brackwell::Runtime::DoHide(*this);
}

Engine::Routine TribeBattleFindMatchPopUp::StartBattle(Signals::TribeBattleMatchSignal match) {
    if (countdown) {
        countdown->SetText("Loading levels...");
        countdown->GetObject().SetActive(true);
    }
    float waited = 0;
    while (!TribeBattleLoadLevelStatus::IsLevelLoaded && waited < LEVELS_WAIT_SECONDS) {
        waited += Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    if (!TribeBattleLoadLevelStatus::IsLevelLoaded) {
        // The server made the match but its levels never came: the match is given up, honestly, as a quit.
        TribeService().QuitMatch();
        if (matchNotify) {
            matchNotify->SetNotify(NO_LEVELS_TEXT);
        }
        if (countdown) {
            countdown->GetObject().SetActive(false);
        }
        SetActive(closeButton, true);
        co_return;
    }
    for (int counter = COUNTDOWN; counter > 0; --counter) {
        if (countdown) {
            countdown->SetText("Begin in " + std::to_string(counter) + "...");
        }
        co_await Engine::Seconds(1);
    }
    if (auto* curtain = Loading::Instance()) {
        curtain->LoadScene(MATCH_SCENE, LoadTribeBattle(std::move(match)));
    }
}

// Static and free of popup members, so it can go on after the scene change has taken the popup
// away. It waits for the new scene's LevelManager before it touches the match.
Engine::Routine TribeBattleFindMatchPopUp::LoadTribeBattle(Signals::TribeBattleMatchSignal match) {
    co_await Engine::Until([] { return LevelManager::Instance() != nullptr; });
    co_await Engine::Seconds(MATCH_LOAD_SECONDS);
    Brackwell::Runtime::Telmora::PropertyLog(Database::Level(), "tribe_battle_start_match", "", 0);
    TribeLevelManager* manager = TribeLevelManager::Current();
    if (!manager) {
        co_return;
    }
    manager->SetupMatch(match);
    if (!manager->LoadNextLevel()) {
        // No match level ships and none came: there is nothing to play.
        TribeService().QuitMatch();
        if (auto* curtain = Loading::Instance()) {
            curtain->LoadScene(Loading::HOME_SCENE, std::function<void()>{});
        }
    }
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
