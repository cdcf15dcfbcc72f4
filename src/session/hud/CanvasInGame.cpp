/*
 * Hides and shows the level's HUD as a whole and keeps the level name label current. Hide and show
 * share one flag that flips when the tween is requested, not when it ends, so a repeated call gets
 * an empty tween. Both place the move bar and the goals from the level's move limit before they
 * return a transition.
 */
#include "session/hud/CanvasInGame.h"

#include "board/level/LevelManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/transitions/TransitionControl.h"

namespace Tavimo::Runtime {

void CanvasInGame::OnEnable() {
    if (inputInGame) {
        inputInGame->SetActive(true);
    }
}

void CanvasInGame::PlaceMoves() {
    const LevelManager* manager = LevelManager::Instance();
    const bool moves = manager && manager->MaxMoves() > 0;
    if (moveBar) {
        moveBar->SetActive(moves);
    }
    if (goalBar) {
        goalBar->SetAnchoredPosition({moves ? GOALS_BESIDE_MOVES_X : 0, goalBar->AnchoredPosition().y});
    }
}

Engine::Tween CanvasInGame::HideDefaultUI() {
    PlaceMoves();
    // The placing above happens even when already hidden, so a new level's move limit counts
    // before the next show.
    if (uiIsHide) {
        return {};
    }
    uiIsHide = true;
    return transitionControl ? Engine::Tween(transitionControl->Get("Out")) : Engine::Tween(Engine::Sequence());
}

Engine::Tween CanvasInGame::ShowDefaultUI() {
    if (!uiIsHide) {
        return {};
    }
    uiIsHide = false;
    PlaceMoves();
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    if (transitionControl) {
        sequence.Append(transitionControl->Get("In"));
    }
    // Runs after the transition, or right away without a transition control, so listeners still
    // get the notice.
    sequence.AppendCallback([this] { OnShowComplete(); });
    return sequence;
}

void LevelText::OnEnable() {
    if (LevelManager::Instance()) {
        UpdateUI();
    }
}

bool LevelText::OnSignal(const LevelSignal&) {
    UpdateUI();
    return true;
}

void LevelText::UpdateUI() {
    const LevelManager* manager = LevelManager::Instance();
    if (levelText && manager) {
        levelText->SetText(prefix + manager->CurrentLevelName());
    }
}

}  // namespace Tavimo::Runtime
