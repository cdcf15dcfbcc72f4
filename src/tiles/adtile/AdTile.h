#pragma once

#include "board/level/Level.h"
#include "board/tiles/TileEntity.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "net/config/VeltraConfig.h"

namespace Tavimo::Runtime {

namespace ABTest {
/// The coins that open an ad tile; 0 or less opens it with a rewarded video instead.
struct AdTileConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    int adTilePrice = 0;
    DESCRIBE(AdTileConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (adTilePrice))
};
}  // namespace ABTest

/// A locked cell that the player opens with a tap, by paying coins or watching a rewarded video.
class AdTile : public Tile {
public:
    class Saved : public Tile::Saved {
    public:
        bool IsOpen = false;
        std::string ToString() const;
        DESCRIBE(Saved, (Tile::Saved), (IsOpen))
    };

    DESCRIBE(AdTile, (Tile), ())
};

/// Locked, it takes no stack and shows the ad lock, or the coin lock with its price. Once paid for it counts as open
/// at once (stacks, saves) while its lock still bursts away.
class AdTileEntity : public TileEntity, public ILockableTile {
public:
    static constexpr const char* WHERE = "ads_tile";
    static constexpr float FADE_SECONDS = 0.4f;
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float EFFECT_SECONDS = 2.0f;

    bool Available() const override { return TileEntity::Available() && IsOpen(); }
    void LateInitialize() override;
    bool IsOpen() const override { return open || isOpening; }
    bool IsUnlocking() const override { return isOpening; }

    void SetIsOpen(bool value);
    static int AdTilePrice();
    static bool IsUsingCoin() { return AdTilePrice() > 0; }
    const TileState& LockState() const { return Lock; }
    /// The player pressed the closed tile.
    void Unlock();
    Engine::Tween UnlockEffect();

    /// The ad tile under a screen point, if it is closed and not yet opening.
    static AdTileEntity* ClosedAt(Engine::Vector2 screenPoint);

private:
    void RefreshIcons();
    void Opened();

    bool open = false;
    bool isOpening = false;
    TileState Lock;
    Engine::Ref<Engine::Object> lockObject;
    Engine::Ref<Engine::UI::Graphic> lockIconUp;
    Engine::Ref<Engine::UI::Graphic> lockIconLow;
    Engine::Ref<Engine::UI::Graphic> coinLockIcon;
    Engine::Ref<Engine::UI::Graphic> coinIcon;
    Engine::Ref<Engine::UI::Label> priceLabel;
    Engine::Audio unlockSfx;

    DESCRIBE(AdTileEntity, (TileEntity),
             (Lock, lockObject, lockIconUp, lockIconLow, coinLockIcon, coinIcon, priceLabel, unlockSfx))
};

void RegisterAdTile();

}  // namespace Tavimo::Runtime
