/*
 * Lets the player drag a stack from one board tile to another and trade the two. `SwapStackInTile`
 * switches the input mode on and off, and `SwapStackInTileInput` handles the gesture: `Down` picks
 * up, `Move` carries and highlights, `Up` starts either `Exchange` or `Return`. The swap target
 * decides which tiles may take part. `bound` marks a stack in the hand and `running` a stack in
 * flight, and a new pickup needs both to be clear. Each blocker set along the way is lifted later
 * under the same key.
 */
#include "session/boosters/SwapStackInTile.h"

#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/pieces/Hexagon.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Camera.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/dailytasks/PlayerDailyTaskDataManager.h"

namespace Tavimo::Runtime {

namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

// Gives no point when there is no main camera; the callers then leave the holder where it is.
std::optional<Engine::Vector3> CarryPoint(Engine::Vector2 windowPoint) {
    const Engine::World::Camera* camera = Engine::World::Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    return Hexagon::OxzRayCast(*camera, windowPoint, SwapStackInTileInput::CARRY_PLANE);
}

void Light() {
    Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Light();
}

}  // namespace

// The tests add up: an open lockable tile is still refused while it is a live objective. A tile
// that is neither kind passes. Emptiness is not tested here, so an empty tile can receive a stack;
// `Down` makes its own check for the pickup.
bool NoneSwapTarget::Open(const TileEntity* tile) {
    if (!tile) {
        return false;
    }
    if (const auto* lockable = dynamic_cast<const ILockableTile*>(tile); lockable && !lockable->IsOpen()) {
        return false;
    }
    if (const auto* objective = dynamic_cast<const IObjective*>(tile); objective && objective->Alive()) {
        return false;
    }
    return true;
}

void SwapStackInTileInput::SetTarget(TileEntity& first, TileEntity& last) {
    swapTarget = std::make_unique<TutorialSwapTarget>(first, last);
}

void SwapStackInTileInput::RemoveTarget() {
    // Puts the default rule back instead of null, because `Down` and `Move` use `swapTarget`
    // without testing it.
    swapTarget = std::make_unique<NoneSwapTarget>();
}

void SwapStackInTileInput::OnPointerDown(const Engine::UI::PointerData& pointer) {
    Down(pointer.position);
}

void SwapStackInTileInput::OnDrag(const Engine::UI::PointerData& pointer) {
    Move(pointer.position);
}

void SwapStackInTileInput::OnPointerUp(const Engine::UI::PointerData& pointer) {
    // A last move brings the target tile up to the release point, which may differ from the last
    // drag position.
    Move(pointer.position);
    Up();
}

void SwapStackInTileInput::Down(Engine::Vector2 windowPoint) {
    // One stack at a time: a second press is ignored while a stack is carried or still flying.
    if (Animating() || bound) {
        return;
    }
    TileEntity* tile = PowerUpInput::TileAt(windowPoint);
    if (!tile || tile->Empty() || !swapTarget->FirstAvailable(tile)) {
        return;
    }
    tileEntityFirst = tile;
    OnSelected();
    Light();
    // Held for the whole drag; `Up` lifts it under the same key.
    tile->ShowCountBlocker.Block(ShowCountBlockKey::BeginSwap);
    Engine::Transform& holder = TileEntity::CreateBound(*tile);
    bound = &holder;
    if (const auto point = CarryPoint(windowPoint)) {
        holder.SetPosition(*point);
    }
}

void SwapStackInTileInput::Move(Engine::Vector2 windowPoint) {
    if (!bound) {
        return;
    }
    if (const auto point = CarryPoint(windowPoint)) {
        bound->SetPosition(*point);
    }
    TileEntity* under = PowerUpInput::TileAt(windowPoint);
    // A tile the rule refuses counts as no tile, so leaving a valid one for it clears the target.
    TileEntity* candidate = swapTarget->LastAvailable(under) ? under : nullptr;
    if (candidate) {
        candidate->Set(candidate->ActiveState());
    }
    // Only a change of target resets the old tile, so at most one tile stays highlighted.
    if (candidate != tileEntityLast.Get()) {
        if (TileEntity* previous = tileEntityLast.Get()) {
            previous->Set(previous->NormalState());
        }
        tileEntityLast = candidate;
    }
}

void SwapStackInTileInput::Up() {
    TileEntity* first = tileEntityFirst.Get();
    // A release without a pickup ends here, as when `Down` refused the tile.
    if (!first) {
        tileEntityFirst = nullptr;
        return;
    }
    first->ShowCountBlocker.Unblock(ShowCountBlockKey::BeginSwap);
    TileEntity* last = tileEntityLast.Get();
    if (last) {
        last->Set(last->NormalState());
    }
    if (!bound) {
        tileEntityFirst = nullptr;
        tileEntityLast = nullptr;
        return;
    }
    // The default rule also accepts the stack's own tile as a target, so a drop there is sorted
    // out here and flies home like a drop on nothing.
    if (!last || last == first) {
        running = StartRoutine(Return(Engine::Ref<TileEntity>(first), bound));
    } else {
        running = StartRoutine(Exchange(Engine::Ref<TileEntity>(first), Engine::Ref<TileEntity>(last), bound));
        // The current booster is told at the drop, without waiting for the stacks to land.
        if (PowerUpManager* manager = PowerUpManager::Instance()) {
            if (PowerUpBase* current = manager->Current()) {
                current->Completed();
            }
        }
        PlayerDailyTaskDataManager::Record(ItemType::Swap);
    }
    // The routines were given their own references, so the gesture's fields can be cleared while
    // the stacks still fly. `Animating` holds off the next pickup until then.
    tileEntityFirst = nullptr;
    tileEntityLast = nullptr;
    bound = nullptr;
}

Engine::Routine SwapStackInTileInput::Exchange(Engine::Ref<TileEntity> first, Engine::Ref<TileEntity> last,
                                               Engine::Ref<Engine::Transform> holder) {
    swapAudio.Play();
    Light();
    Engine::Ref<Engine::Transform> second(&TileEntity::CreateBound(*last));
    first->ShowCountBlocker.Block(ShowCountBlockKey::PerformSwap);
    last->ShowCountBlocker.Block(ShowCountBlockKey::PerformSwap);
    // The tiles trade stacks before the flight, so the board's data is already final and the
    // flight only catches up with it. From here `last` owns the stack in `holder` and `first` the
    // one in `second`.
    TileEntity::Swap(*first, *last);
    // Both tiles are blocked for placing before their checks are queued, and stay so until the
    // stacks have landed.
    last->PlacingBlocker.Block(PlacingBlockKey::SwapPowerUp);
    first->PlacingBlocker.Block(PlacingBlockKey::SwapPowerUp);
    if (LevelManager* level = LevelManager::Instance()) {
        level->QueueCheck(*last);
        level->QueueCheck(*first);
    }
    Engine::Sequence flight;
    flight.SetLink(*this);
    flight.Append(Engine::Tweens::Move(*holder, last->GetTransform().Position(), FLIGHT_SECONDS));
    flight.Join(Engine::Tweens::Move(*second, first->GetTransform().Position(), FLIGHT_SECONDS));
    co_await flight;
    // Tiles and holders may be destroyed during the flight, so each reference is tested again
    // after the wait.
    if (first && last) {
        if (holder) {
            TileEntity::DestroyBoundAndResetParent(*holder, *last);
        }
        if (second) {
            TileEntity::DestroyBoundAndResetParent(*second, *first);
        }
        last->PlacingBlocker.Unblock(PlacingBlockKey::SwapPowerUp);
        first->PlacingBlocker.Unblock(PlacingBlockKey::SwapPowerUp);
        first->ShowCountBlocker.Unblock(ShowCountBlockKey::PerformSwap);
        last->ShowCountBlocker.Unblock(ShowCountBlockKey::PerformSwap);
    }
    // Outside the tile test, so the manager is freed even if a tile is gone.
    if (PowerUpManager* manager = PowerUpManager::Instance()) {
        manager->SetCurrent(nullptr);
    }
    running = {};
}

Engine::Routine SwapStackInTileInput::Return(Engine::Ref<TileEntity> tile, Engine::Ref<Engine::Transform> holder) {
    tile->ShowCountBlocker.Block(ShowCountBlockKey::SwapBack);
    co_await Engine::Tweens::Move(*holder, tile->GetTransform().Position(), FLIGHT_SECONDS).SetLink(*this);
    if (tile) {
        tile->ShowCountBlocker.Unblock(ShowCountBlockKey::SwapBack);
        if (holder) {
            TileEntity::DestroyBoundAndResetParent(*holder, *tile);
        }
    }
    // Cleared before `OnCancel`, so a listener already finds `Animating` false and a new pickup
    // possible.
    running = {};
    OnCancel();
}

bool SwapStackInTile::IsUnlock() {
    // Same as a level of at least the constant, so the unlock level itself counts.
    return Database::Level() > PowerUpConstant::SWAPTILE_LEVEL_UNLOCK - 1;
}

int SwapStackInTile::Value() const {
    return Database::SwapAmount();
}

void SwapStackInTile::SetValue(int value) {
    Database::SetSwapAmount(value);
}

int SwapStackInTile::Price() const {
    return VeltraConfig::Instance<PowerupConfig>()->swapPrice;
}

// The tap works as a switch: this one turns on the board input, named by its type, and a tap while
// the swap is active leaves that mode again. Neither tap changes the count.
void SwapStackInTile::OnClickWhenInactive() {
    Transformer::EnterInputMode(typeid(SwapStackInTileInput));
}

void SwapStackInTile::OnClickWhenActive() {
    Transformer::LeaveInputMode();
}

}  // namespace Tavimo::Runtime
