/*
 * Runs a locked cell that opens for coins or a rewarded video, from the tap to the saved result.
 * Unlock picks the way of paying from the configured price, and both ways end in Opened, which
 * starts the burst, broadcasts the unlock and saves. Two flags carry the state: isOpening from
 * payment until the animation ends, and open from then on. IsOpen is true for either, so taps,
 * stacks and saves treat the tile as open before the lock has gone.
 */
#include "tiles/adtile/AdTile.h"

#include "board/effects/BoardPools.h"
#include "board/level/BoardEntity.h"
#include "board/level/BoardSignals.h"
#include "board/level/LevelManager.h"
#include "board/pieces/Hexagon.h"
#include "board/tiles/ITileShop.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "framework/widgets/NumberText.h"
#include "net/data/Database.h"
#include "tiles/common/TileKind.h"
#include "tiles/common/UnlockBurst.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string AdTile::Saved::ToString() const {
    return fmt::format("AdTile : {}", IsOpen);
}

// The price is read from the config at each call and not kept in the tile. It also selects the way
// of paying: 50 makes IsUsingCoin true, while 0 leaves the video.
int AdTileEntity::AdTilePrice() {
    return Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<ABTest::AdTileConfig>()->adTilePrice;
}

void AdTileEntity::SetIsOpen(bool value) {
    open = value;
    RefreshIcons();
}

void AdTileEntity::RefreshIcons() {
    const bool coin = IsUsingCoin();
    // These icons follow the way of paying alone; whether the tile is open decides only the lock
    // object, the coin icon and the price.
    for (auto* part : {lockIconUp.Get(), lockIconLow.Get()}) {
        if (part) {
            part->GetObject().SetActive(!coin);
        }
    }
    if (coinLockIcon) {
        coinLockIcon->GetObject().SetActive(coin);
    }
    if (lockObject) {
        lockObject->SetActive(!open);
    }
    if (coinIcon) {
        coinIcon->GetObject().SetActive(!open && coin);
    }
    if (priceLabel) {
        priceLabel->GetObject().SetActive(!open && coin);
    }
}

void AdTileEntity::LateInitialize() {
    TileEntity::LateInitialize();
    if (priceLabel) {
        priceLabel->SetText(Brackwell::Runtime::GroupedNumber(AdTilePrice()));
    }
    RefreshIcons();
}

void AdTileEntity::Unlock() {
    // Also true while the lock is bursting, so a second tap in that time does not charge again.
    if (IsOpen()) {
        return;
    }
    if (IsUsingCoin()) {
        if (Brackwell::Runtime::Service<ITileShop>::Impl().Spend(AdTilePrice(), WHERE)) {
            Opened();
        }
        return;
    }
    Engine::Ref<AdTileEntity> self(this);
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Impl().Show(
        WHERE, Database::Level(),
        [self] {
            // The board may have gone, or a second tap's video opened it first.
            if (self && !self->IsOpen()) {
                self->Opened();
            }
        },
        [] { Brackwell::Runtime::Service<ITileShop>::Impl().VideoFailed(); });
}

void AdTileEntity::Opened() {
    // Must come before the broadcast and the save: the stored value is read through IsOpen, and
    // `open` itself stays false until the animation is over.
    isOpening = true;
    UnlockEffect();
    Engine::Signals::Broadcast(UnlockNoAdsTileSignal{}, this);
    // Paid for: an undo would lock the tile again, and a killed game must find it open.
    if (LevelManager* level = LevelManager::Instance()) {
        level->ClearUndoSaved();
        level->SaveSpent();
    }
}

Engine::Tween AdTileEntity::UnlockEffect() {
    // Taken once and shared by the callbacks below, which play it at the start and hand it back at
    // the end.
    Engine::Ref<UnlockTileEffect> burst(UnlockBurst::Take(*this));
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this, burst] {
        UnlockBurst::Play(burst.Get());
        unlockSfx.Play();
    });
    // Joined, so the icons, the price and the swelling lock all animate over the same 0.4 seconds.
    for (auto* part : {lockIconUp.Get(), lockIconLow.Get(), coinLockIcon.Get(), coinIcon.Get()}) {
        if (part) {
            sequence.Join(Engine::Tweens::Fade(part->ColorProperty(), 0, FADE_SECONDS));
        }
    }
    if (priceLabel) {
        sequence.Join(Engine::Tweens::Fade(priceLabel->ColorProperty(), 0, FADE_SECONDS));
    }
    if (lockObject) {
        sequence.Join(Engine::Tweens::Scale(lockObject->GetTransform(), 1.2f, FADE_SECONDS));
    }
    // Once the fade is over the tile takes its normal state, but the flags change only a further
    // second later, about 1.4 seconds after the start.
    sequence.AppendCallback([this, burst] {
        Set(NormalState());
        Engine::Tweens::Delay(OPEN_DELAY).SetUpdate(true).SetLink(*this).OnComplete([this, burst] {
            // Set before isOpening is cleared, so that IsOpen does not drop to false between the
            // two lines.
            SetIsOpen(true);
            isOpening = false;
            UnlockBurst::ReleaseLater(burst.Get(), EFFECT_SECONDS);
        });
    });
    return sequence;
}

AdTileEntity* AdTileEntity::ClosedAt(Engine::Vector2 screenPoint) {
    const LevelManager* manager = LevelManager::Instance();
    const BoardEntity* board = manager ? manager->GetBoardEntity() : nullptr;
    const Engine::World::Camera* camera = Engine::World::Camera::Main();
    if (!board || !camera) {
        return nullptr;
    }
    // The cast gives null for an empty cell as well as for a tile of another kind.
    auto* tile = dynamic_cast<AdTileEntity*>((*board)[Hexagon::OxzRayCast(*camera, screenPoint, 0)]);
    return tile && !tile->IsOpen() ? tile : nullptr;
}

void RegisterAdTile() {
    RegisterTileKind<AdTile, AdTileEntity>({
        .record = "Tavimo.Runtime.AdTile",
        .entity = "AdTileEntity",
        .prefab = "Ad Tile Entity",
        .bind = [](AdTileEntity& entity, const AdTile&) { entity.Set(entity.LockState()); },
        .stored = {Stored(&AdTile::Saved::IsOpen, &AdTileEntity::IsOpen, &AdTileEntity::SetIsOpen)},
        .restored =
            [](AdTileEntity& entity) {
                // The bind step puts the tile in its lock state, so only one that was stored as
                // open has to change here.
                if (entity.IsOpen()) {
                    entity.Set(entity.NormalState());
                }
            },
        .takesStacks = [](const Level&, const Level::Saved&, const AdTile&,
                          const AdTile::Saved& saved) { return saved.IsOpen; },
    });
}

}  // namespace Tavimo::Runtime
