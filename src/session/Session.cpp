#include "session/Session.h"

#include "engine/records/Types.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/pools/PoolManagerInGame.h"
#include "framework/transitions/TransitionControl.h"
#include "framework/widgets/SimpleSlider.h"
#include "session/hud/CanvasInGame.h"
#include "session/hud/HexShapeEffect.h"
#include "session/hud/TargetBar.h"
#include "session/hud/UIScore.h"
#include "session/loading/Loading.h"
#include "session/winlose/WinLoseManager.h"

namespace Tavimo::Runtime {

/// The flying hexagons of the score bar and the goal counters.
class HexShapeEffectPool : public PrefabPoolInGame<HexShapeEffect> {
    DESCRIBE(HexShapeEffectPool, (PrefabPoolInGame<HexShapeEffect>), ())
};

void RegisterSession() {
    using Engine::Types;
    Types::Component<Loading>("Loading", Loading::EXECUTION_ORDER);
    Types::Component<LoadHome>("LoadHome");
    Types::Component<TargetBar>("TargetBar", TargetBar::EXECUTION_ORDER);
    Types::Component<UIScore>("UIScore");
    Types::Component<HexShapeEffect>("HexShapeEffect");
    Types::Component<HexShapeEffectPool>("HexShapeEffectPool", HexShapeEffectPool::EXECUTION_ORDER);
    Types::Component<CanvasInGame>("CanvasInGame", CanvasInGame::EXECUTION_ORDER);
    Types::Component<LevelText>("LevelText");
    Types::Component<WinLoseManager>("WinLoseManager");
}

}  // namespace Tavimo::Runtime
