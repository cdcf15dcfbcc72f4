/*
 * Decides when a booster level shows its unlock popup and its tutorial. `PowerUpLevel` waits for
 * the level-start events and then hands over to its strategy. The strategy stops if the tutorial
 * is complete, opens the popup if it was not shown before, and otherwise starts the tutorial
 * directly or after an open popup closes. Each concrete strategy adds only its completion flag and
 * its tutorial template.
 */
#include "session/boosters/PowerUpLevel.h"

#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "framework/popups/PopUp.h"
#include "net/data/Database.h"
#include "session/boosters/PowerUpTutorial.h"
#include "session/boosters/PowerUpUnlock.h"
#include "session/hud/StartLevelEvent.h"

namespace Tavimo::Runtime {

namespace {

// Creates the template and returns its tutorial component, never null. A template without that
// component is destroyed before the throw, so no stray object stays in the scene.
template <class Tutorial>
Tutorial* MakeTutorial(const std::string& key) {
    Engine::Object& made = Engine::Templates::Instantiate(key);
    auto* tutorial = made.GetComponent<Tutorial>();
    if (!tutorial) {
        Engine::Scene::Destroy(made);
        throw std::logic_error(key + " is no tutorial of this booster");
    }
    return tutorial;
}

}  // namespace

template <class T>
void PowerUpLevelStrategy<T>::ShowTutorial() {
    if (IsCompleteTutorial()) {
        return;
    }
    unlockPowerUp = std::make_shared<T>();
    if (!unlockPowerUp->IsShow()) {
        ShowUnlockPopUp();
        return;
    }
    // The popup of this or another booster may have opened a moment ago: the tutorial waits until it has closed.
    auto* popUp = Brackwell::Runtime::PopUp::GetDefault<PowerUpUnlockPopUp>(false);
    // The popup is shared by the boosters, so an open one counts whichever of them it announces.
    if (popUp && popUp->IsOpen()) {
        StartOnClose();
        return;
    }
    StartTutorial();
}

template <class T>
void PowerUpLevelStrategy<T>::StartOnClose() {
    // A level that has been replaced meanwhile teaches nothing.
    PowerUpUnlockPopUp::OnTutorial.push_back([weak = weak_from_this()] {
        if (const auto strategy = weak.lock()) {
            strategy->StartTutorial();
        }
    });
}

template <class T>
void PowerUpLevelStrategy<T>::ShowUnlockPopUp() {
    // Without a popup there is no closing to wait for, so the tutorial starts now.
    auto* popUp = Brackwell::Runtime::PopUp::GetDefault<PowerUpUnlockPopUp>(false);
    if (!popUp) {
        StartTutorial();
        return;
    }
    popUp->Open(unlockPowerUp);
    StartOnClose();
}

bool HammerLevelStrategy::IsCompleteTutorial() const {
    return Database::HammerTutorialIsComplete();
}

void HammerLevelStrategy::StartTutorial() {
    // The index picks the tile in the board's tiles, so it has to fit the layout of the level that
    // carries this strategy.
    MakeTutorial<HammerTutorial>(hammerTutorial)->Setup(targetIndex);
}

bool SwapStackLevelStrategy::IsCompleteTutorial() const {
    return Database::SwapTutorialIsComplete();
}

void SwapStackLevelStrategy::StartTutorial() {
    MakeTutorial<SwapStackTutorial>(swapStackTutorial)->SetUp(startIndex, endIndex);
}

bool RefreshLevelStrategy::IsCompleteTutorial() const {
    return Database::RefreshTutorialIsComplete();
}

void RefreshLevelStrategy::StartTutorial() {
    // Needs no board index, so creating the object is enough.
    MakeTutorial<RefreshTutorial>(refreshTutorial);
}

// The template bodies are in this file, so they are instantiated here for code that sees only the
// header. A strategy for a further unlock type needs its own line.
template class PowerUpLevelStrategy<HammerUnlock>;
template class PowerUpLevelStrategy<SwapTileUnlock>;
template class PowerUpLevelStrategy<RefreshUnlock>;

void PowerUpLevel::Initialize(bool hasCache) {
    Level::Initialize(hasCache);
    // A level resumed from stored progress never subscribes, so it shows no tutorial.
    if (hasCache) {
        return;
    }
    // A repeated `Initialize` replaces the old subscription instead of adding a second one.
    waiting.Unsubscribe();
    waiting = StartLevelEvent::OnCompleteEvents.Subscribe(owner, [this] { ShowTutorial(); });
}

void PowerUpLevel::ShowTutorial() {
    // One showing per start: later rounds of the event no longer reach this level. A level without
    // a strategy just stops waiting.
    waiting.Unsubscribe();
    if (strategy) {
        strategy->ShowTutorial();
    }
}

}  // namespace Tavimo::Runtime
