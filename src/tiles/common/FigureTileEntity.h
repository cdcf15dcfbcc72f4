#pragma once

#include "tiles/common/CoverTileEntity.h"

#include <vector>

namespace Tavimo::Runtime {

/// A stone figure of layers, the layer at `currentState` falling next.
class StatueModel : public Engine::Component {
public:
    /// Shows the last `health` layers. A figure asked for more health than it has layers shows them all.
    void Initialize(int health);
    /// Hides the next layer; nothing once all have fallen.
    void Break();
    int CurrentState() const { return currentState; }
    int Layers() const { return static_cast<int>(modelStates.size()); }

private:
    std::vector<Engine::Ref<Engine::Object>> modelStates;
    int currentState = 0;

    DESCRIBE(StatueModel, (), (modelStates))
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
    FigureTileEntity() : CoverTileEntity({.locksMerge = false, .hidesCount = false}) {}

    void LateInitialize() override;
    Engine::Tween GetDestroyTween() override { return StrikeAllThenRemove(); }
    StatueModel* Figure() const { return figure.Get(); }

protected:
    void BreakLayer(int left) override;
    Engine::Vector3 StrikePoint() const override { return GetTransform().Position(); }

private:
    std::string prefab;
    Engine::Ref<StatueModel> figure;

    DESCRIBE(FigureTileEntity, (CoverTileEntity), (prefab))
};

}  // namespace Tavimo::Runtime
