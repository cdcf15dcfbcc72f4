#pragma once

#include "engine/audio/Audio.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/tribe/TribeBattleSignals.h"
#include "framework/popups/IPopUp.h"

#include <functional>

namespace Tavimo::Runtime::UI::ProfilePresent {
class ProfilePreview;
}

namespace Tavimo::Runtime::Event::TribeBattle {

/// The search's two players: the player alone while matching, then both with their win counts.
class TribeBattleMatchNotify : public Engine::Component {
public:
    void SetNotify(const std::string& message);
    void SetMatching();
    void SetMatch(const TribeParticipantRankingData& myData, const TribeParticipantRankingData& foeData);
    void DoShowMatch2();

private:
    Engine::Ref<Engine::UI::Label> notifyText;
    Engine::Ref<Engine::Object> matchTitle;
    Engine::Ref<UI::ProfilePresent::ProfilePreview> myProfilePreview;
    Engine::Ref<Engine::UI::Label> myWin;
    Engine::Ref<UI::ProfilePresent::ProfilePreview> foeProfilePreview;
    Engine::Ref<Engine::UI::Label> foeWin;
    Engine::Ref<Engine::Object> foeWinBar;

    DESCRIBE(TribeBattleMatchNotify, (),
             (notifyText, matchTitle, myProfilePreview, myWin, foeProfilePreview, foeWin, foeWinBar))
};

/// The strip of faces that scrolls like a slot machine while the search runs. Once an opponent is found it loses
/// SPEED_LOSS_PER_FRAME a frame (counted in frames, not seconds); below FLASH_SPEED a flash reveals the opponent.
class TribeBattleMatchScanning : public Engine::Component {
public:
    static constexpr float SPEED_LOSS_PER_FRAME = 5;
    static constexpr float FLASH_SPEED = 200;
    static constexpr float FLASH_SECONDS = 0.6f;

    void DoEffect();
    void OnFoundOpponent(std::function<void()> onOpponentFound);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Scroll();
    void Tick();
    void Flash();

    Engine::Ref<Engine::Transform> contentRectTransform;
    float avatarSpacing = 1428;
    Engine::Ref<Engine::Object> opponentAvatar;
    Engine::Ref<Engine::UI::Image> imageEffect;
    Engine::Audio sfx;
    float _speed = 1000;
    bool _foundOpponent = false;
    std::function<void()> _onOpponentFound;
    bool _doFaded = false;
    float sfxCdCounter = 1;
    /// Asked for while the strip was not yet in the scene: it starts once it is.
    bool startPending = false;
    Engine::RoutineHandle scroll;

    DESCRIBE(TribeBattleMatchScanning, (), (contentRectTransform, avatarSpacing, opponentAvatar, imageEffect, sfx))
};

/// The match search: asks for an opponent, reveals the one found, waits for the match levels and counts down to
/// the match scene. Without a match within MAX_WAIT_SECONDS it says so; when the levels do not come within
/// LEVELS_WAIT_SECONDS of the reveal, the match is given up and the close button comes back.
class TribeBattleFindMatchPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Event/TribeBattle/TribeFindMatchPopUp";
    static constexpr const char* MATCH_SCENE = "TribeBattleInGame";
    static constexpr float FIRST_DELAY_SECONDS = 2;
    static constexpr float MAX_WAIT_SECONDS = 60;
    static constexpr float LEVELS_WAIT_SECONDS = 15;
    static constexpr int COUNTDOWN = 3;
    static constexpr float MATCH_LOAD_SECONDS = 3;
    static constexpr const char* NOT_FOUND_TEXT = "No match found!";
    static constexpr const char* NO_LEVELS_TEXT = "The match could not start.";

    void FindMatch();
    void OnOpponentFound(const Signals::TribeBattleMatchSignal& match);
    void OnNotFound();
    void OnAbort();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Routine Matching(float delay, float maxWait);
    Engine::Routine StartBattle(Signals::TribeBattleMatchSignal match);
    static Engine::Routine LoadTribeBattle(Signals::TribeBattleMatchSignal match);

    Engine::Ref<TribeBattleMatchNotify> matchNotify;
    Engine::Ref<TribeBattleMatchScanning> scanningEffect;
    Engine::Ref<Engine::Object> closeButton;
    Engine::Ref<Engine::UI::Label> countdown;
    Engine::RoutineHandle search;
    Engine::RoutineHandle start;

    DESCRIBE(TribeBattleFindMatchPopUp, (), (matchNotify, scanningEffect, closeButton, countdown))
};

}  // namespace Tavimo::Runtime::Event::TribeBattle
