#pragma once

#include "board/level/Level.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/FigureTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// A rune stone of `stoneHealth` points; the rune goal counts fallen stones.
class RuneTile : public Tile {
public:
    static constexpr int MAX_HEALTH = 10;

    class Saved : public Tile::Saved {
    public:
        int stoneHealth = 0;
        DESCRIBE(Saved, (Tile::Saved), (stoneHealth))
    };

    int stoneHealth = 0;

    std::string Problem() const override;

    DESCRIBE(RuneTile, (Tile), (stoneHealth))
};

class RuneCountRequirement : public CountRequirement {
    DESCRIBE(RuneCountRequirement, (CountRequirement), ())
};

class RuneSignal : public CountSignalBase {
public:
    using CountSignalBase::CountSignalBase;
};

struct RuneGoalNames {
    static constexpr const char* listener = "RuneCountRequirementListener";
    static constexpr const char* folder = "RuneStone";
    static constexpr const char* view = "Rune";
    static constexpr const char* log = "";
};
using RuneCountRequirementListener = TileGoalListener<RuneCountRequirement, RuneSignal, RuneGoalNames>;
using RuneTargetRequirementVisual = MonoTargetRequirementVisual<RuneCountRequirement, RuneSignal>;

class RuneTileEntity : public FigureTileEntity {
public:
    std::shared_ptr<Tile::Saved> ToSaved() const override;
    void Load(const Tile::Saved& saved) override;
    std::string TutorialKey() const override { return "TUT_RUNE_TILE"; }
    int StoneHealth() const { return Layers(); }

protected:
    void SendGoalSignal() override;

    DESCRIBE(RuneTileEntity, (FigureTileEntity), ())
};

void RegisterRuneTile();

}  // namespace Tavimo::Runtime
