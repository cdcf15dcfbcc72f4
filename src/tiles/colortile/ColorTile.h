#pragma once

#include "board/level/BoardSignals.h"
#include "board/level/Level.h"
#include "tiles/common/ColorCountdown.h"
#include "tiles/common/LockedTileEntity.h"

#include <algorithm>

namespace Tavimo::Runtime {

/// A locked cell that opens once `point` pieces of `color` have been cleared anywhere on the board.
class ColorTile : public Tile {
public:
    class Saved : public Tile::Saved {
    public:
        int Claimed = 0;
        DESCRIBE(Saved, (Tile::Saved), (Claimed))
    };

    HexColor color = HexColor::NONE;
    int point = 0;

    std::string Problem() const override;

    DESCRIBE(ColorTile, (Tile), (color, point))
};

/// Counts the cleared pieces of its colour on the lock's number, tinted like them, and opens when none are missing.
class ColorTileEntity : public LockedTileEntity {
public:
    void OnPaletteChanged() override;

    void SetPoint(int value);
    void SetHexColor(HexColor value);
    HexColor GetHexColor() const { return counter.color; }
    int Claimed() const { return counter.claimed; }
    /// Never above the point.
    void SetClaimed(int value) { counter.claimed = std::min(value, counter.point); }
    int Point() const { return counter.point; }
    void UpdateState();
    void UpdateColor();
    void StartEat(HexColor color, int amount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ColorCountdown counter;
    Engine::Subscription eatSubscription;

    DESCRIBE(ColorTileEntity, (LockedTileEntity), ())
};

void RegisterColorTile();

/// The colour that `color`'s pieces show in the palette in use.
Engine::Color PieceColor(HexColor color);

}  // namespace Tavimo::Runtime
