/*
 * Turns game events into bursts of reaction faces, shown through an EmojiSpawner. The components
 * subscribe when enabled, unsubscribe when disabled, and show nothing without a spawner. Clears
 * first pass through a tween window that decides when a burst has closed, and a routine then waits
 * for the clear to play out; booster completions wait a short delay, while wins and losses react
 * at once.
 */
#include "session/emoji/EmojiActions.h"

#include "board/level/BoardSignals.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "session/boosters/PowerUpBase.h"
#include "session/emoji/EmojiSpawner.h"
#include "session/winlose/WinLoseManager.h"

namespace Tavimo::Runtime {

EmojiType EmojiEatAction::Reaction(int count) {
    if (count >= 3) {
        return EmojiType::HeartEyes;
    }
    return count == 2 ? EmojiType::Cool : EmojiType::Wow;
}

void EmojiEatAction::OnEnable() {
    subscription =
        Engine::Signals::Subscribe<StartEatSignal>(*this, [this](const StartEatSignal& signal) { OnStartEat(signal); });
}

void EmojiEatAction::OnDisable() {
    subscription.Unsubscribe();
    Engine::Tweens::Kill(*this);
    StopRoutines();
}

// With the default `freeTime` of 0.3, clears of length 0.5 at 0 s, 0.4 at 0.1 s and 0.5 at 0.2 s
// make one burst. The second is shorter and ignored, the third restarts the window, which closes
// at 0.5 s, and the face follows at 0.5 + 0.5 + 0.12 = 1.12 s.
void EmojiEatAction::OnStartEat(const StartEatSignal& signal) {
    if (signal.timeEat < maxEatTime) {
        return;
    }
    maxEatTime = signal.timeEat;
    // Restarts the window and calls off a running forget-countdown.
    Engine::Tweens::Kill(*this);
    const float timeEat = signal.timeEat;
    Engine::Ref<EmojiEatAction> self(this);
    Engine::Sequence window;
    window.SetTarget(*this);
    window.SetLink(*this);
    window.AppendInterval(freeTime);
    window.AppendCallback([self, timeEat] {
        if (EmojiEatAction* live = self.Get()) {
            ++live->count;
            // `count` is passed by value, so a later burst or a reset can't change this burst's
            // face.
            live->StartRoutine(live->React(timeEat + REACT_DELAY, live->count));
            // Lets a shorter clear open the next burst. That clear also kills the countdown below,
            // so the streak carries on.
            live->maxEatTime = 0;
        }
    });
    window.AppendInterval(countdown);
    window.AppendCallback([self] {
        if (EmojiEatAction* live = self.Get()) {
            live->count = 0;
        }
    });
}

Engine::Routine EmojiEatAction::React(float wait, int reached) {
    co_await Engine::Seconds(wait);
    if (spawner) {
        spawner->Spawn(Reaction(reached));
    }
}

void EmojiBoosterAction::OnEnable() {
    subscription = PowerUpBase::OnCompletePowerUp.Subscribe(*this, [this] { OnCompletePowerUp(); });
}

void EmojiBoosterAction::OnDisable() {
    subscription.Unsubscribe();
    Engine::Tweens::Kill(*this);
}

// Completions don't cancel one another: two within `delay` still give two bursts.
void EmojiBoosterAction::OnCompletePowerUp() {
    Engine::Ref<EmojiBoosterAction> self(this);
    Engine::Sequence call;
    call.SetTarget(*this);
    call.SetLink(*this);
    call.SetUpdate(true);
    call.AppendInterval(delay);
    call.AppendCallback([self] {
        if (self && self->spawner) {
            self->spawner->SpawnRandom(FACES);
        }
    });
}

void EmojiWinLoseAction::OnEnable() {
    subscriptions.push_back(WinLoseManager::OnWin.Subscribe(*this, [this] {
        if (spawner) {
            spawner->SpawnRandom(WIN_FACES);
        }
    }));
    subscriptions.push_back(WinLoseManager::OnLose.Subscribe(*this, [this] {
        if (spawner) {
            spawner->SpawnRandom(LOSE_FACES);
        }
    }));
}

void EmojiWinLoseAction::OnDisable() {
    for (Engine::Subscription& subscription : subscriptions) {
        subscription.Unsubscribe();
    }
    subscriptions.clear();
}

}  // namespace Tavimo::Runtime
