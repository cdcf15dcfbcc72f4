#pragma once

#include "board/level/BoardSignals.h"
#include "board/level/Level.h"
#include "board/tiles/TileEntity.h"
#include "board/view/RequirementVisuals.h"
#include "engine/audio/Audio.h"
#include "tiles/common/ColorCountdown.h"
#include "tiles/common/TileGoal.h"

#include <algorithm>
#include <vector>

namespace Tavimo::Runtime {

/// A pre-placed stack shut in boxes of `color`, opened once `point` pieces of that colour are cleared anywhere.
class ColorBoxTile : public Tile {
public:
    class Saved : public Tile::Saved {
    public:
        int claimed = 0;
        DESCRIBE(Saved, (Tile::Saved), (claimed))
    };

    HexColor color = HexColor::NONE;
    int point = 0;

    std::string Problem() const override;

    DESCRIBE(ColorBoxTile, (Tile), (color, point))
};

class ColorBoxTileCountRequirement : public CountRequirement {
    DESCRIBE(ColorBoxTileCountRequirement, (CountRequirement), ())
};

using ColorBoxSignal = TileGoalSignal<ColorBoxTileCountRequirement>;

inline constexpr TileGoalNames COLOR_BOX_GOAL_NAMES{.view = "ColorBox", .sprite = "tile-color-box", .trail = 0xFFC93C};
using ColorBoxCountRequirementListener =
    TileGoalListener<ColorBoxTileCountRequirement, ColorBoxSignal, COLOR_BOX_GOAL_NAMES>;

/// One box over one piece, in the box colour.
class ColorBoxModel : public Engine::Component {
    DESCRIBE(ColorBoxModel, (), ())
};

/// Shut, the stack takes no pieces, stays out of merges and swaps and hides its count; the number counts down as
/// pieces of the box colour are cleared anywhere. Neighbouring clears only knock on the boxes.
class ColorBoxTileEntity : public TileEntity, public IObjective, public IHammerDestroyable, public IRequireTutorial {
public:
    bool Available() const override { return TileEntity::Available() && IsBoxOpen(); }
    bool Swappable() const override { return IsBoxOpen(); }
    bool ShouldShowCount() const override { return IsBoxOpen(); }
    void OnPaletteChanged() override;
    /// Shut: a knock, and everything stays.
    Engine::Tween RemoveAllStack() override;
    void LateInitialize() override;
    bool Alive() const override { return !IsBoxOpen(); }
    Engine::Tween Impact(HexColor color) override;
    std::string TutorialKey() const override { return "TUT_COLOR_BOX_TILE"; }

    bool IsBoxOpen() const { return counter.Reached(); }
    void SetPoint(int value);
    void SetHexColor(HexColor value);
    int Claimed() const { return counter.claimed; }
    /// Never above the point.
    void SetClaimed(int value) { counter.claimed = std::min(value, counter.point); }
    void UpdateState();
    void UpdateColor();
    void StartEat(HexColor color, int amount);
    Engine::Tween UnlockEffect();
    const std::vector<Engine::Ref<ColorBoxModel>>& Boxes() const { return boxList; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string boxModelPrefab;
    std::string vfxPrefab;
    Engine::Audio impactSfx;
    Engine::Audio openSfx;
    float delayDestroy = 0.5f;
    Engine::Ref<Engine::UI::Label> text;
    std::vector<Engine::Ref<ColorBoxModel>> boxList;
    ColorCountdown counter;
    Engine::Subscription eatSubscription;

    DESCRIBE(ColorBoxTileEntity, (TileEntity), (boxModelPrefab, vfxPrefab, impactSfx, openSfx, delayDestroy, text))
};

void RegisterColorBoxTile();

}  // namespace Tavimo::Runtime
