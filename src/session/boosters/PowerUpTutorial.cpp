/*
 * Teaches a booster by letting the player use a copy of its button laid over the dimmed level. The
 * shared template finds the real button, makes the copy and waits for a tap, which lifts the dim
 * layer, raises the level's input blocker and hands over to the subclass's `OnTutorial`. When the
 * use completes, the lesson ends through `Finish`; when it is left, `StepBack` restores the first
 * step. A level signal ends the lesson from either step.
 */
#include "session/boosters/PowerUpTutorial.h"

#include "board/level/BoardEntity.h"
#include "board/level/BoardSignals.h"
#include "board/level/LevelManager.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/InputBlockers.h"
#include "net/data/Database.h"
#include "session/boosters/DestroyAllStackInTile.h"
#include "session/boosters/PowerUpManager.h"
#include "session/boosters/SwapStackInBoundingBox.h"
#include "session/boosters/SwapStackInTile.h"
#include "session/tutorial/TutorialCanvas.h"

namespace Tavimo::Runtime {

namespace {

TileEntity* BoardTile(int index) {
    const LevelManager* level = LevelManager::Instance();
    const BoardEntity* board = level ? level->GetBoardEntity() : nullptr;
    return board ? (*board)[index] : nullptr;
}

// The input found here sits on the manager's object, not on the lesson's, so a target that a
// lesson sets on it has to be taken back in `TakeDown`.
template <class Input>
Input* BoosterInput() {
    const PowerUpManager* manager = PowerUpManager::Instance();
    const PUInputManager* inputs = manager ? manager->InputManager() : nullptr;
    return inputs ? inputs->Get<Input>() : nullptr;
}

}  // namespace

template <class T>
void PowerUpTutorial<T>::OnStart() {
    if (!tutorialCanvas) {
        tutorialCanvas = GetComponent<TutorialCanvas>();
    }
    const PowerUpManager* manager = PowerUpManager::Instance();
    powerUp = manager ? manager->GetObject().GetComponentInChildren<T>(true) : nullptr;
    const auto* rect = powerUp ? dynamic_cast<const Engine::UI::RectTransform*>(&powerUp->GetTransform()) : nullptr;
    if (!rect || !tutorialCanvas) {
        Engine::Scene::Destroy(GetObject());
        return;
    }
    powerUpCopy = tutorialCanvas->template Add<T>(*rect);
    if (!powerUpCopy) {
        Engine::Scene::Destroy(GetObject());
        return;
    }
    powerUpCopy->GetObject().SetName(COPY_PREFIX + powerUp->GetObject().Name());
    // Made after its level began: a level that begins now replaces it, and the lesson goes with its board.
    levelEnd = Engine::Signals::Subscribe<LevelSignal>(*this, [this](const LevelSignal&) {
        TakeDown();
        Finish();
    });
    powerUpCopy->Clicked.Subscribe(*this, [this] { OnClickPowerUp(); });
    // The event also reports other buttons than the copy, hence the comparison. While the dim
    // layer is still up no tap has been taken, and there is nothing to step back from.
    PowerUpBase::OnLeavePowerUp.Subscribe(*this, [this](PowerUpBase* left) {
        if (left == powerUpCopy.Get() && bg && !bg->ActiveSelf()) {
            StepBack();
        }
    });
    PointAtCopy();
}

template <class T>
void PowerUpTutorial<T>::OnDestroy() {
    Release();
}

// Reached from `StepBack`, from `Finish` and again from `OnDestroy`. The flag makes a repeated
// call do nothing, so one `Block` is not answered by two `Unlock` calls.
template <class T>
void PowerUpTutorial<T>::Release() {
    if (blocking) {
        if (auto* blocker = UI::BlockUIInGame::Instance()) {
            blocker->Unlock();
        }
        blocking = false;
    }
}

template <class T>
void PowerUpTutorial<T>::PointAtCopy() {
    const auto* rect = powerUp ? dynamic_cast<const Engine::UI::RectTransform*>(&powerUp->GetTransform()) : nullptr;
    PointAt(clickHand, rect && tutorialCanvas ? tutorialCanvas->LocalPointOf(*rect) : std::nullopt);
}

// `TakeDown` has to come before the hand is placed, because in the hammer lesson it hides the same
// `clickHand` that `PointAtCopy` then shows. Raising the dim layer is also what lets
// `OnClickPowerUp` accept another tap.
template <class T>
void PowerUpTutorial<T>::StepBack() {
    TakeDown();
    Release();
    bg->SetActive(true);
    PointAtCopy();
}

template <class T>
void PowerUpTutorial<T>::PointAt(const Engine::Ref<Engine::UI::RectTransform>& hand,
                                 std::optional<Engine::Vector2> point) {
    if (!hand) {
        return;
    }
    hand->GetObject().SetActive(point.has_value());
    if (point) {
        hand->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        hand->SetAnchoredPosition(*point);
    }
}

template <class T>
void PowerUpTutorial<T>::OnClickPowerUp() {
    // Only the first tap teaches; the copy leaves with the dim layer it sits on.
    if (!bg || !bg->ActiveSelf()) {
        return;
    }
    PointAt(clickHand, std::nullopt);
    bg->SetActive(false);
    // The flag is raised before `OnTutorial`, because the refresh lesson finishes inside that call
    // and its `Release` must find the flag set to lower the blocker again.
    if (auto* blocker = UI::BlockUIInGame::Instance()) {
        blocker->Block(false);
        blocking = true;
    }
    OnTutorial();
}

template <class T>
void PowerUpTutorial<T>::Finish() {
    Release();
    Engine::Scene::Destroy(GetObject());
}

void HammerTutorial::Setup(int index) {
    target = BoardTile(index);
}

void HammerTutorial::OnTutorial() {
    input = BoosterInput<DestroyAllStackInTileInput>();
    if (input && target) {
        input->SetTarget(*target);
    }
    pointing = true;
    completion = PowerUpBase::OnCompletePowerUp.Subscribe(*this, [this] { CompleteTutorial(); });
}

void HammerTutorial::OnUpdate() {
    // The camera tilts while the hammer gets ready, so the hand follows the stack on screen.
    if (pointing && tutorialCanvas) {
        PointAt(clickHand, target ? tutorialCanvas->LocalPointOfWorld(target->TopStackPosition()) : std::nullopt);
    }
}

// Also runs when a level signal arrives before any tap, or after a step back, so it has to cope
// with an unset `input` and with being repeated. Lowering `pointing` keeps `OnUpdate` from showing
// the hand again on the next frame.
void HammerTutorial::TakeDown() {
    completion.Unsubscribe();
    pointing = false;
    PointAt(clickHand, std::nullopt);
    if (input) {
        input->RemoveTarget();
    }
}

void HammerTutorial::CompleteTutorial() {
    if (powerUp) {
        powerUp->Refresh();
    }
    TakeDown();
    Database::SetHammerTutorialIsComplete(true);
    Finish();
}

void SwapStackTutorial::SetUp(int firstIndex, int lastIndex) {
    first = BoardTile(firstIndex);
    last = BoardTile(lastIndex);
}

void SwapStackTutorial::OnTutorial() {
    input = BoosterInput<SwapStackInTileInput>();
    if (input && first && last) {
        input->SetTarget(*first, *last);
        subscriptions.push_back(input->OnCancel.Subscribe(*this, [this] { ShowMoveHand(); }));
        subscriptions.push_back(input->OnSelected.Subscribe(*this, [this] { HideMoveHand(); }));
    }
    subscriptions.push_back(PowerUpBase::OnCompletePowerUp.Subscribe(*this, [this] { CompleteTutorial(); }));
    ShowMoveHand();
}

void SwapStackTutorial::ShowMoveHand() {
    if (!moveHand || !tutorialCanvas || !first || !last) {
        return;
    }
    // A loop may still be running when a cancel leads here, and two loops would pull at the same
    // hand.
    HideMoveHand();
    const auto start = tutorialCanvas->LocalPointOfWorld(first->GetTransform().Position());
    const auto end = tutorialCanvas->LocalPointOfWorld(last->GetTransform().Position());
    PointAt(moveHand, start);
    // With a start but no end the hand rests on the first tile; with no start `PointAt` has just
    // hidden it.
    if (!start || !end) {
        return;
    }
    Engine::Ref<Engine::UI::RectTransform> hand = moveHand;
    const Engine::Vector2 from = *start;
    // One round puts the hand on the start, rests 0.4 s, drags for 2 s and rests 0.4 s on the end,
    // 2.8 s in all, and -1 repeats it without end. `HideMoveHand` stops the loop through the
    // target set here.
    Engine::Sequence loop;
    loop.SetTarget(*moveHand);
    loop.AppendCallback([hand, from] {
        if (hand) {
            hand->SetAnchoredPosition(from);
        }
    });
    loop.AppendInterval(HAND_WAIT_SECONDS);
    loop.Append(Engine::Tweens::To(moveHand->AnchoredPositionProperty(), *end, HAND_MOVE_SECONDS)
                    .SetEase(Engine::Ease::Linear));
    loop.AppendInterval(HAND_WAIT_SECONDS);
    loop.SetLoops(-1);
}

void SwapStackTutorial::HideMoveHand() {
    if (!moveHand) {
        return;
    }
    Engine::Tweens::Kill(*moveHand);
    moveHand->GetObject().SetActive(false);
}

void SwapStackTutorial::TakeDown() {
    for (auto& subscription : subscriptions) {
        subscription.Unsubscribe();
    }
    subscriptions.clear();
    if (input) {
        input->RemoveTarget();
    }
    HideMoveHand();
}

void SwapStackTutorial::CompleteTutorial() {
    Database::SetSwapTutorialIsComplete(true);
    if (powerUp) {
        powerUp->Refresh();
    }
    TakeDown();
    Finish();
}

// Nothing has to be chosen on the board, so the tap itself completes the lesson: the flag is
// stored and the object goes within the click, with no `TakeDown` needed.
void RefreshTutorial::OnTutorial() {
    Database::SetRefreshTutorialIsComplete(true);
    if (powerUp) {
        powerUp->Refresh();
    }
    Finish();
}

// The template's members are defined in this source file, so a lesson for another button class
// needs its own instantiation here, or linking it fails.
template class PowerUpTutorial<DestroyAllStackInTile>;
template class PowerUpTutorial<SwapStackInTile>;
template class PowerUpTutorial<SwapStackInBoundingBox>;

}  // namespace Tavimo::Runtime
