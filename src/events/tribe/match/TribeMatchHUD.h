/*
 * Declares the component that listens to five match signals through `MonoSubscriber`, with one
 * `OnSignal` overload for each. Both players' ranking rows come in through `Initialize`. The
 * signals then arrive one at a time, and the widgets they act on are the private references named
 * in `DESCRIBE`.
 */
#pragma once

#include "engine/ui/Label.h"
#include "events/tribe/TribeBattleSignals.h"
#include "framework/signals/MonoSubscriber.h"

// A forward declaration is enough to declare a function that returns the class by value. Code that
// calls `ProfileOf` must include the full definition.
class PlayerProfile;

namespace Tavimo::Runtime::UI {
class UIEffectManager;
}

namespace Tavimo::Runtime::UI::ProfilePresent {
class ProfilePreview;
}

namespace Tavimo::Runtime::Event::TribeBattle {

class TribeBattleTimer;

/// The match's top bar: both players with their scores, the clock, and the opponent's side greyed with its
/// disconnected mark once it has left.
class TribeMatchHUD
    : public MonoSubscriber<Signals::TribeBattleCompleteLevelSignal, Signals::TribeBattleOpponentCompleteLevelSignal,
                            Signals::TribeBattleClearHexSignal, Signals::TribeBattleOpponentClearHexSignal,
                            Signals::TribeOpponentQuitMatchSignal> {
public:
    static constexpr float PULSE_SCALE = 1.2f;
    static constexpr float PULSE_UP_SECONDS = 0.2f;
    static constexpr float PULSE_DOWN_SECONDS = 0.16f;

    void Initialize(const TribeParticipantRankingData& myData, const TribeParticipantRankingData& foeData);

    // These overloads and the base class's argument list go together: a further signal needs an
    // entry there and an override here.
    bool OnSignal(const Signals::TribeBattleCompleteLevelSignal& signal) override;
    bool OnSignal(const Signals::TribeBattleOpponentCompleteLevelSignal& signal) override;
    bool OnSignal(const Signals::TribeBattleClearHexSignal& signal) override;
    bool OnSignal(const Signals::TribeBattleOpponentClearHexSignal& signal) override;
    bool OnSignal(const Signals::TribeOpponentQuitMatchSignal& signal) override;

    /// The profile a match row shows.
    static PlayerProfile ProfileOf(const TribeParticipantRankingData& row);

private:
    // The label is an argument, so the same method can serve either side's score.
    void ShowScore(const Engine::Ref<Engine::UI::Label>& text, int score);

    Engine::Ref<TribeBattleTimer> timer;
    Engine::Ref<Engine::UI::Label> myScoreText;
    Engine::Ref<Engine::UI::Label> opponentScoreText;
    Engine::Ref<UI::ProfilePresent::ProfilePreview> myProfilePreview;
    Engine::Ref<UI::ProfilePresent::ProfilePreview> foeProfilePreview;
    Engine::Ref<UI::UIEffectManager> foeEffectManager;
    Engine::Ref<Engine::Object> foeDisconnected;

    // The list has to follow the fields: all seven references above appear in it.
    DESCRIBE(TribeMatchHUD, (),
             (timer, myScoreText, opponentScoreText, myProfilePreview, foeProfilePreview, foeEffectManager,
              foeDisconnected))
};

}  // namespace Tavimo::Runtime::Event::TribeBattle
