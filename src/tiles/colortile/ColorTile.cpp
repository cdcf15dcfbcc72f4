/*
 * Drives a locked cell that counts cleared pieces of one colour and opens when the count is
 * reached. StartEatSignal feeds the counter while the tile is enabled; a finished count starts the
 * unlock effect, and a partial one animates the number. PieceColor, which the colour box tile
 * shares, supplies the tint.
 */
#include "tiles/colortile/ColorTile.h"

#include "board/pieces/GameSetting.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/world/MaterialLibrary.h"
#include "framework/services/Service.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

// The colour comes from the material that the game settings name for it, so it follows the
// palette; if no such material is found the result is white.
Engine::Color PieceColor(HexColor color) {
    const std::string name = Brackwell::Runtime::Service<IGameSetting>::Impl().GetHexMaterial(color);
    const Engine::Render::Material* material = Engine::World::MaterialLibrary::Find(name);
    return material ? material->Properties().baseColor : Engine::WHITE;
}

std::string ColorTile::Problem() const {
    if (point < 0) {
        return fmt::format("point {} is below 0", point);
    }
    if (point > 0 && (color == HexColor::NONE || color == HexColor::RAINBOW)) {
        return "color must be a piece colour";
    }
    return {};
}

void ColorTileEntity::OnEnable() {
    LockedTileEntity::OnEnable();
    eatSubscription = Engine::Signals::Subscribe<StartEatSignal>(
        *this, [this](const StartEatSignal& signal) { StartEat(signal.hexColor, signal.amount); });
}

void ColorTileEntity::OnDisable() {
    eatSubscription.Unsubscribe();
    LockedTileEntity::OnDisable();
}

void ColorTileEntity::SetPoint(int value) {
    counter.point = value;
    UpdateState();
}

void ColorTileEntity::SetHexColor(HexColor value) {
    counter.color = value;
    UpdateColor();
}

// SetClaimed only stores a number, so this also serves as the restored step: it brings the label,
// the open flag and the lock in line with the counter without playing the unlock effect.
void ColorTileEntity::UpdateState() {
    counter.Show(text.Get());
    SetOpen(counter.Reached());
    ShowLocked(!IsOpen());
}

void ColorTileEntity::UpdateColor() {
    const Engine::Color tint = PieceColor(counter.color);
    if (lockIcon) {
        lockIcon->SetColor(tint);
    }
    if (text) {
        text->SetColor(tint);
    }
}

void ColorTileEntity::OnPaletteChanged() {
    LockedTileEntity::OnPaletteChanged();
    // The tint is copied into the icon and label, so a palette change has to apply it again.
    UpdateColor();
}

void ColorTileEntity::StartEat(HexColor color, int amount) {
    // Clears that arrive during the unlock effect are ignored as well, so the effect is not
    // started twice.
    if (IsOpen() || Unlocking()) {
        return;
    }
    const int before = counter.claimed;
    if (counter.Add(color, amount)) {
        UnlockEffect();
    } else if (counter.claimed != before) {
        counter.CountDown(GetTransform(), text.Get());
    }
}

void RegisterColorTile() {
    RegisterTileKind<ColorTile, ColorTileEntity>({
        .record = "Tavimo.Runtime.ColorTile",
        .entity = "ColorTileEntity",
        .prefab = "Color Tile Entity",
        .bind =
            [](ColorTileEntity& entity, const ColorTile& tile) {
                entity.SetPoint(tile.point);
                entity.SetHexColor(tile.color);
            },
        .stored = {Stored(&ColorTile::Saved::Claimed, &ColorTileEntity::Claimed, &ColorTileEntity::SetClaimed)},
        .restored = &ColorTileEntity::UpdateState,
        .takesStacks = [](const Level&, const Level::Saved&, const ColorTile& tile,
                          const ColorTile::Saved& saved) { return saved.Claimed >= tile.point; },
    });
}

}  // namespace Tavimo::Runtime
