#pragma once

#include "tiles/common/CoverTileEntity.h"

namespace Tavimo::Runtime {

/// A stone figure of layers that keeps its base: the figure of a tile with fewer health points than it has layers
/// shows its last ones.
class StatueModel : public CoverModel {
public:
    StatueModel() : CoverModel(true) {}

    DESCRIBE(StatueModel, (CoverModel), ())
};

/// The rune stone's figure; it falls as the statue's does.
class RuneModel : public StatueModel {
    DESCRIBE(RuneModel, (StatueModel), ())
};

/// A tile under a stone figure with health points (the statue, the rune stone). Each neighbouring clear takes one
/// and drops a layer; at none the figure is gone and the tile counts towards its goal. The figure stops stacks only:
/// the count label shows, and the swap booster refuses it on its own while it is an alive objective.
class FigureTileEntity : public CoverTileEntity, public ITweenDestroy {
public:
    /// `goal` broadcasts the kind's goal signal.
    explicit FigureTileEntity(void (*goal)(CoverTileEntity&))
        : CoverTileEntity({.goal = goal, .locksMerge = false, .hidesCount = false}) {}

    void LateInitialize() override;
    Engine::Tween GetDestroyTween() override { return StrikeAllThenRemove(); }
    CoverModel* Figure() const { return Models().empty() ? nullptr : Models().front().Get(); }

protected:
    Engine::Vector3 StrikePoint() const override { return GetTransform().Position(); }

private:
    std::string prefab;

    DESCRIBE(FigureTileEntity, (CoverTileEntity), (prefab))
};

}  // namespace Tavimo::Runtime
