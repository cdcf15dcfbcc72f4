/*
 * Carries out the second chance that the buttons ask for. More moves go out as a signal and are
 * then saved. A revive picks random stacked tiles, converts the top of each stack from world space
 * to canvas units and sends a pooled bomb up to it; the landing removes the stack. The flights run
 * side by side in one sequence, whose last callback releases the input held at the start and saves
 * the level. A bomb's InitData must run before AttackToTarget, since the flight time rests on the
 * speed set there.
 */
#include "session/revive/ReviveController.h"

#include "board/level/BoardEntity.h"
#include "board/level/BoardSignals.h"
#include "board/level/LevelManager.h"
#include "board/tiles/TileEntity.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/world/Camera.h"
#include "framework/widgets/InputBlockers.h"

#include <algorithm>
#include <utility>

namespace Tavimo::Runtime::WinLose {

namespace {

/// The root canvas above `object`; null when there is none.
const Engine::UI::Canvas* RootCanvas(const Engine::Object& object) {
    const Engine::UI::Canvas* root = object.GetComponentInParent<Engine::UI::Canvas>();
    // Each search restarts at the parent of the canvas just found, so nested canvases are passed
    // over and the loop moves upward.
    while (root && !root->IsRoot()) {
        root = root->GetObject().Parent()->GetComponentInParent<Engine::UI::Canvas>();
    }
    return root;
}

}  // namespace

void ReviveBomb::InitData() {
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform())) {
        rect->SetAnchoredPosition(defaultPos);
    }
    const Engine::UI::Canvas* root = RootCanvas(GetObject());
    heightScreen = root ? root->CanvasSize(Engine::UI::WindowSize()).y : 1920;
    // Seconds per canvas unit, not units per second: 1.5 / 1920 makes a flight of 1920 units last
    // 1.5 s and one of 960 units 0.75 s. A height of zero gives an instant flight instead of a
    // division by zero.
    speed = heightScreen > 0 ? speedPerHeight / heightScreen : 0;
}

Engine::Tween ReviveBomb::AttackToTarget(Engine::Vector2 from, Engine::Vector2 to) {
    if (propeller) {
        // Bombs are reused and the spin repeats without end, so one left from an earlier flight is
        // stopped before a new one starts.
        if (spin) {
            spin.Kill();
        }
        spin = Engine::Tweens::LocalRotate(*propeller, {0, 0, 360}, propellerDuration)
                   .SetRelative()
                   .SetEase(Engine::Ease::Linear)
                   .SetLoops(-1);
    }
    // An earlier flight leaves the bomb shrunk to targetScale and hidden.
    GetTransform().SetLocalScale({1, 1, 1});
    GetObject().SetActive(true);
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (!rect) {
        return {};
    }
    rect->SetAnchoredPosition(from);
    const float duration = glm::distance(from, to) * speed;
    Engine::Tweens::Scale(GetTransform(), targetScale, duration).SetEase(Engine::Ease::InQuart);
    Engine::Ref<ReviveBomb> self(this);
    return Engine::Tweens::To(rect->AnchoredPositionProperty(), to, duration).OnComplete([self] {
        if (self) {
            if (self->spin) {
                self->spin.Kill();
            }
            self->GetObject().SetActive(false);
        }
    });
}

}  // namespace Tavimo::Runtime::WinLose

namespace Tavimo::Runtime::UI {

// Shuffles by giving each eligible tile a random key and sorting on the keys alone, so the board's
// own order does not decide who is picked. Fewer eligible tiles than BreakAmount give a shorter
// list, and no board gives an empty one.
std::vector<TileEntity*> ReviveController::GetTilesBreak() {
    std::vector<std::pair<float, TileEntity*>> keyed;
    const LevelManager* manager = LevelManager::Instance();
    BoardEntity* board = manager ? manager->GetBoardEntity() : nullptr;
    if (!board) {
        return {};
    }
    for (const auto& tile : board->TileEntities) {
        if (!tile || tile->Empty()) {
            continue;
        }
        // An objective bars its tile only while it is alive, just as a lock below does only while
        // it is closed.
        if (const auto* objective = dynamic_cast<const IObjective*>(tile.Get()); objective && objective->Alive()) {
            continue;
        }
        if (const auto* lock = dynamic_cast<const ILockableTile*>(tile.Get()); lock && !lock->IsOpen()) {
            continue;
        }
        keyed.emplace_back(Engine::Random::Value(), tile.Get());
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TileEntity*> tiles;
    for (size_t i = 0; i < keyed.size() && i < static_cast<size_t>(BreakAmount); ++i) {
        tiles.push_back(keyed[i].second);
    }
    return tiles;
}

void ReviveController::MoreMoves(int addMoves, bool withAds) {
    OnMoreMoves(withAds);
    MoveSignal signal;
    // Negated because a positive delta uses moves up: 5 moves given back go out as -5.
    signal.deltaMove = -addMoves;
    Engine::Signals::Broadcast(signal, LevelManager::Instance());
    if (LevelManager* manager = LevelManager::Instance()) {
        manager->SaveSpent();
    }
}

void ReviveController::Revive(bool withAds) {
    OnRevive(withAds);
    // The pool is built on the first revive and kept for later ones. Only objects with a
    // ReviveBomb enter it, so it can hold fewer than BreakAmount; the strike loop therefore checks
    // both sizes.
    if (reviveBombs.empty() && !bombPrefab.empty()) {
        for (int i = 0; i < BreakAmount; ++i) {
            Engine::Object& made = Engine::Templates::Instantiate(bombPrefab, &GetObject());
            if (auto* bomb = made.GetComponent<WinLose::ReviveBomb>()) {
                bomb->InitData();
                reviveBombs.emplace_back(bomb);
            }
            made.SetActive(false);
        }
    }
    if (auto* blocker = BlockUIInGame::Instance()) {
        blocker->Block(true);
    }

    const Engine::UI::Canvas* root = WinLose::RootCanvas(GetObject());
    const Engine::Vector2Int window = Engine::UI::WindowSize();
    const float scale = root ? root->ScaleFactor(window) : 1;
    const float canvasHeight = root ? root->CanvasSize(window).y : static_cast<float>(window.y);
    const Engine::World::Camera* camera = Engine::World::Camera::Main();

    Engine::Sequence group;
    // Gives the strikes a common start to join, and gives the group a step even when no tile
    // qualifies, so the final callback still frees the input.
    group.AppendInterval(0);
    const std::vector<TileEntity*> tiles = GetTilesBreak();
    for (size_t i = 0; i < tiles.size() && i < reviveBombs.size(); ++i) {
        TileEntity& tile = *tiles[i];
        WinLose::ReviveBomb* bomb = reviveBombs[i].Get();
        if (!bomb || !camera) {
            continue;
        }
        // Repeated for pooled bombs, as the canvas may have changed size since they were made.
        bomb->InitData();
        const Engine::Vector3 top = tile.TopStackPosition();
        // Window pixels (y down) to canvas units (y up).
        const Engine::Vector3 screen = camera->WorldToScreenPoint(top);
        // With scale 2 and canvas height 960, the screen point (400, 600) becomes (200, 960 - 300)
        // = (200, 660).
        const Engine::Vector2 end{screen.x / scale, canvasHeight - screen.y / scale};
        const Engine::Vector2 start{Engine::Random::Range(end.x - 50, end.x + 50), 0};
        Engine::Ref<TileEntity> target(&tile);
        const std::string impact = impactPrefab;
        Engine::Sequence strike;
        // With the default spacing, three flights set off at 0, 0.12 and 0.24 s.
        strike.AppendInterval(deltaTimeSpawn * static_cast<float>(i));
        strike.Append(bomb->AttackToTarget(start, end));
        strike.AppendCallback([target, impact, top] {
            // The tile may have been destroyed during the flight; the bomb then lands without
            // effect.
            if (!target) {
                return;
            }
            if (!impact.empty()) {
                Engine::Object& effect = Engine::Templates::Instantiate(impact, &target->GetObject());
                effect.GetTransform().SetPosition(top);
                effect.GetTransform().SetRotation(Engine::Quaternion(1, 0, 0, 0));
                Engine::Scene::Destroy(effect, IMPACT_SECONDS);
            }
            target->RemoveAllStack();
        });
        group.Join(strike);
    }
    group.AppendCallback([] {
        if (auto* blocker = BlockUIInGame::Instance()) {
            blocker->Unlock();
        }
        // Stored once the bombs have cleared their tiles: a board stored full would be dropped as lost.
        if (LevelManager* manager = LevelManager::Instance()) {
            manager->SaveSpent();
        }
    });
}

}  // namespace Tavimo::Runtime::UI
