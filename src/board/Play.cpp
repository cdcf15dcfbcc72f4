/*
 * Binds the classes used while a board is played to the names the engine's type table knows them
 * by. `RegisterPlay` is a flat list of calls with no other effect: each call pairs a C++ class
 * with a string that repeats its name, and a few add an execution order read from the class.
 * Because the string is separate from the class name, renaming a class leaves its registered name
 * as it was.
 */
#include "board/Play.h"

#include "board/effects/BoardPools.h"
#include "board/input/BoundingBox.h"
#include "board/input/HexTransformer.h"
#include "board/input/InputInGame.h"
#include "board/input/RotateLevel2.h"
#include "board/spawner/RainbowHexEntity.h"
#include "board/spawner/SpawnerEntity.h"
#include "board/view/CameraShake.h"
#include "board/view/GameViewManager.h"
#include "board/view/RequirementVisuals.h"
#include "engine/records/Types.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/transitions/TransitionControl.h"
#include "framework/widgets/SimpleSlider.h"

namespace Tavimo::Runtime {

void RegisterPlay() {
    using Engine::Types;
    Types::Component<SpawnerEntity>("SpawnerEntity");
    Types::Component<RainbowHexEntity>("RainbowHexEntity");
    Types::Component<BoundingBox>("BoundingBox");
    Types::Component<BoundingBoxCanvas>("BoundingBoxCanvas");
    Types::Component<InputInGame>("InputInGame");
    Types::Component<RotatableBox>("RotatableBox");
    // `DummyHexTransformer` has no entry because it is a plain class, not a component; it is named
    // as the default service of `IHexTransformer` instead.
    Types::Component<RainbowHexTransformer>("RainbowHexTransformer");
    Types::Component<GameViewManager>("GameViewManager");
    Types::Component<ResizeCamera>("ResizeCamera");
    Types::Component<CameraShake>("CameraShake");
    // The order comes from the class constant, so a change of order belongs in the class and not
    // here.
    Types::Component<HexEntityPool>("HexEntityPool", HexEntityPool::EXECUTION_ORDER);
    Types::Component<StackImpactPool>("StackImpactPool", StackImpactPool::EXECUTION_ORDER);
    // The effect is what `UnlockTilePool` holds; the pool passes an order and the effect doesn't.
    Types::Component<UnlockTileEffect>("UnlockTileEffect");
    Types::Component<UnlockTilePool>("UnlockTilePool", UnlockTilePool::EXECUTION_ORDER);
    Types::Component<RequirementVisualCreator>("RequirementVisualCreator", RequirementVisualCreator::EXECUTION_ORDER);
    Types::Component<TargetRequirementBar>("TargetRequirementBar");
    Types::Component<GoalRequirementVisual>("GoalRequirementVisual");
    Types::Component<LoseRequirementVisual>("LoseRequirementVisual");
    Types::Component<WinRequirementVisual>("WinRequirementVisual");
    Types::Component<RemainRequirementVisual>("RemainRequirementVisual");
    Types::Component<TargetRequirementVisual>("TargetRequirementVisual");
}

}  // namespace Tavimo::Runtime
