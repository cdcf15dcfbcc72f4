/*
 * Runs the boosters that act on the tap itself, the refresh and the undo.
 * `SingleTapPowerUp::OnClick` checks the conditions, makes the booster the manager's current one
 * and calls the subclass's `OnClickWhenActive`, which changes the board and finishes through
 * `Spend`. `Spend` lowers the count, saves, and frees the manager after a short hold. The counts
 * are kept in `Database`, the prices in the config.
 */
#include "session/boosters/SwapStackInBoundingBox.h"

#include "board/input/BoundingBox.h"
#include "board/level/LevelManager.h"
#include "board/pieces/HexEntity.h"
#include "board/spawner/SpawnerEntity.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/pools/PoolManagerInGame.h"
#include "net/analytics/Telmora.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/dailytasks/PlayerDailyTaskDataManager.h"
#include "session/boosters/PowerUpManager.h"

namespace Tavimo::Runtime {

namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

}  // namespace

void SingleTapPowerUp::OnClick() {
    const LevelManager* level = LevelManager::Instance();
    PowerUpManager* manager = PowerUpManager::Instance();
    // A missing manager stops the tap, a missing level does not. `CanUse` is asked before the
    // count, so an undo with nothing to take back does not reach the empty-count branch either.
    if (!Available() || !manager || (level && level->IsLock()) || manager->Current() || !CanUse()) {
        return;
    }
    if (Value() >= 1) {
        // Set before the action, because the hold that `Spend` starts releases this booster only
        // if it is the current one.
        manager->SetCurrent(this);
        OnClickWhenActive();
    } else {
        OnClickWhenEmptyValue();
    }
}

void SingleTapPowerUp::Spend() {
    SetValue(Value() - 1);
    UpdateState();
    // The refresh's new boxes and the undo's board are in place: stored with the spent count.
    if (LevelManager* level = LevelManager::Instance()) {
        level->SaveSpent();
    }
    // Held by the manager, not by this button, which may be a tutorial's copy that goes at once.
    if (PowerUpManager* manager = PowerUpManager::Instance()) {
        Engine::Ref<PowerUpManager> owner(manager);
        Engine::Ref<PowerUpBase> self(this);
        Engine::Tweens::Delay(HOLD_SECONDS).SetUpdate(true).SetLink(*manager).OnComplete([owner, self] {
            // Another booster may have become current during the delay; that one must not be
            // cleared.
            if (owner && owner->Current() == self.Get()) {
                owner->SetCurrent(nullptr);
            }
        });
    }
    Brackwell::Runtime::Telmora::ResourceLog(Database::Level(), Brackwell::Runtime::Telmora::FlowType::Sink,
                                             "InGame_UseBooster", "use_" + ItemName(), ItemName(), 1);
}

bool SwapStackInBoundingBox::IsUnlock() {
    // For whole levels, above N − 1 means N or higher, so the unlock level itself opens the
    // booster.
    return Database::Level() > PowerUpConstant::SWAPINBOUND_LEVEL_UNLOCK - 1;
}

int SwapStackInBoundingBox::Value() const {
    return Database::RefreshAmount();
}

void SwapStackInBoundingBox::SetValue(int value) {
    Database::SetRefreshAmount(value);
}

int SwapStackInBoundingBox::Price() const {
    return VeltraConfig::Instance<PowerupConfig>()->refreshPrice;
}

void SwapStackInBoundingBox::OnClickWhenActive() {
    LevelManager* level = LevelManager::Instance();
    auto* spawner = level ? dynamic_cast<SpawnerEntity*>(level->GetSpawnerEntity()) : nullptr;
    if (spawner) {
        auto* pool = PoolManagerInGame<HexEntity>::Instance();
        for (BoundingBox* box : spawner->Boxes()) {
            box->HideTopCountImmediate();
            for (const auto& piece : box->Entities()) {
                if (!piece) {
                    continue;
                }
                if (pool) {
                    // Pieces go back to the pool for reuse; only without a pool are they
                    // destroyed.
                    pool->Release(*piece);
                } else {
                    Engine::Scene::Destroy(piece->GetObject());
                }
            }
            // The box must drop its list before `Execute` runs, or it would still hold pieces that
            // have been released. It is cleared after the loop because the loop walks that same
            // list.
            box->SetEntities({});
        }
        spawner->Execute();
    }
    PlayerDailyTaskDataManager::Record(ItemType::Refresh);
    CompleteSwap();
}

bool UndoMove::IsUnlock() {
    return Database::Level() > PowerUpConstant::UNDOMOVE_LEVEL_UNLOCK - 1;
}

int UndoMove::Value() const {
    return Database::UndoAmount();
}

void UndoMove::SetValue(int value) {
    Database::SetUndoAmount(value);
}

int UndoMove::Price() const {
    return VeltraConfig::Instance<PowerupConfig>()->undoPrice;
}

// Without a level there is nothing to take back, so the tap is refused.
bool UndoMove::CanUse() const {
    const LevelManager* level = LevelManager::Instance();
    return level && level->CheckCanUndo();
}

void UndoMove::Refresh() {
    PowerUpBase::Refresh();
    // Comes after the base refresh so that this stricter test has the last word on the button.
    SetButtonActive(Available() && CanUse());
}

void UndoMove::OnClickWhenActive() {
    if (LevelManager* level = LevelManager::Instance()) {
        level->LoadUndo();
    }
    // Asked again after the undo, since taking one move back can leave nothing more to undo.
    SetButtonActive(CanUse());
    PlayerDailyTaskDataManager::Record(ItemType::Undo);
    OnUndoMoveCompleted();
}

}  // namespace Tavimo::Runtime
