/*
 * Lets the player remove the whole stack of one tapped tile and charges one hammer for it. The
 * button side enters the hammer's input mode through `Transformer`; the input side turns a board
 * tap into a tile, asks the target strategy whether it may be struck, and starts the strike
 * routine. Both sides meet in `PowerUpManager`: the button looks up the input there to learn
 * whether a strike runs, and the routine finds the booster to charge in `Current`. `Current` must
 * therefore stay set until the strike has ended.
 */
#include "session/boosters/DestroyAllStackInTile.h"

#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/pieces/Hexagon.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Object.h"
#include "engine/world/Camera.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/dailytasks/PlayerDailyTaskDataManager.h"
#include "session/boosters/Hammer.h"

namespace Tavimo::Runtime {

namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

// Null when there is no manager, no input manager or no hammer input; `Striking` then answers
// false.
DestroyAllStackInTileInput* HammerInput() {
    const PowerUpManager* manager = PowerUpManager::Instance();
    const PUInputManager* input = manager ? manager->InputManager() : nullptr;
    return input ? input->Get<DestroyAllStackInTileInput>() : nullptr;
}

}  // namespace

bool NoneHammerTarget::IsAvailable(const TileEntity* tile) const {
    if (!tile) {
        return false;
    }
    // Both interfaces are needed: only an objective that also takes the hammer is accepted without
    // a stack. Other tiles need at least one piece.
    if (dynamic_cast<const IObjective*>(tile) && dynamic_cast<const IHammerDestroyable*>(tile)) {
        return true;
    }
    return !tile->Empty();
}

bool TutorialHammerTarget::IsAvailable(const TileEntity* tile) const {
    return tile && tile == target && !tile->Empty();
}

void DestroyAllStackInTileInput::SetTarget(TileEntity& tile) {
    hammerTarget = std::make_unique<TutorialHammerTarget>(tile);
}

void DestroyAllStackInTileInput::RemoveTarget() {
    hammerTarget = std::make_unique<NoneHammerTarget>();
}

void DestroyAllStackInTileInput::OnPointerClick(const Engine::UI::PointerData& pointer) {
    TapAt(pointer.position);
}

bool DestroyAllStackInTileInput::TapAt(Engine::Vector2 windowPoint) {
    // The running routine is the lock: a second tap during a strike would remove another stack
    // while only one use is charged.
    if (Striking()) {
        return false;
    }
    TileEntity* tile = PowerUpInput::TileAt(windowPoint);
    // `TileAt` gives null off the board, and both strategies reject null, so the routine starts
    // with a real tile.
    if (!hammerTarget->IsAvailable(tile)) {
        return false;
    }
    Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Light();
    removing = StartRoutine(RemoveRoutine(Engine::Ref<TileEntity>(tile)));
    PlayerDailyTaskDataManager::Record(ItemType::Hammer);
    return true;
}

Engine::Routine DestroyAllStackInTileInput::RemoveRoutine(Engine::Ref<TileEntity> tile) {
    // Held through the whole strike and released below, once the animation is over.
    tile->ShowCountBlocker.Block(ShowCountBlockKey::HammerDestroy);
    if (Hammer* hammer = Hammer::Instance()) {
        // The wait lasts for the whole strike, while the stack goes earlier, at the hit. The tile
        // can vanish during either span, so it is tested in the callback and again after the wait.
        co_await hammer->Hammering(tile->TopStackPosition(), [tile] {
            if (tile) {
                tile->RemoveAllStack();
            }
        });
    } else {
        // With no hammer in the scene the stack goes at once, and the use is still charged below.
        tile->RemoveAllStack();
    }
    if (tile) {
        tile->ShowCountBlocker.Unblock(ShowCountBlockKey::HammerDestroy);
    }
    if (PowerUpManager* manager = PowerUpManager::Instance()) {
        if (PowerUpBase* current = manager->Current()) {
            // `Completed` takes the use and leaves the input mode but does not clear `Current`, so
            // that is done next.
            current->Completed();
        }
        manager->SetCurrent(nullptr);
    }
    removing = {};
}

bool DestroyAllStackInTile::IsUnlock() {
    // Level 3 passes, as 3 > 2; level 2 does not.
    return Database::Level() > PowerUpConstant::HAMMER_LEVEL_UNLOCK - 1;
}

int DestroyAllStackInTile::Value() const {
    return Database::HammerAmount();
}

void DestroyAllStackInTile::SetValue(int value) {
    Database::SetHammerAmount(value);
}

int DestroyAllStackInTile::Price() const {
    return VeltraConfig::Instance<PowerupConfig>()->hammerPrice;
}

bool DestroyAllStackInTile::Striking() const {
    const DestroyAllStackInTileInput* input = HammerInput();
    return input && input->Striking();
}

void DestroyAllStackInTile::OnClick() {
    const PowerUpManager* manager = PowerUpManager::Instance();
    // Ignored because the base rule would clear `Current`, and the routine would then find no
    // booster to charge.
    if (manager && manager->Current() == this && Striking()) {
        return;
    }
    PowerUpBase::OnClick();
}

void DestroyAllStackInTile::Cancel() {
    if (Striking()) {
        return;
    }
    PowerUpBase::Cancel();
}

void DestroyAllStackInTile::OnClickWhenInactive() {
    // Must name the input's exact class, as `PUInputManager::Active` compares dynamic types for
    // equality.
    Transformer::EnterInputMode(typeid(DestroyAllStackInTileInput));
}

void DestroyAllStackInTile::OnClickWhenActive() {
    // Reached by a second tap, by `Cancel` and by `Completed`.
    Transformer::LeaveInputMode();
}

}  // namespace Tavimo::Runtime
