#pragma once

#include "engine/records/Json.h"
#include "engine/records/Types.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"

#include <memory>
#include <vector>

namespace Tavimo::Runtime {

/// One step of the show after a win. A node does what it must do at once (fetch and fill a popup, claim a reward)
/// when its tween is asked for, and animates the rest in the tween.
class IEffectNode : public virtual Engine::Record {
public:
    virtual Engine::Tween GetTween() = 0;

    DESCRIBE(IEffectNode, (), ())
};

/// The show after a win, as scene data: its nodes' tweens one after another. Every node's tween is asked for while
/// the sequence is built, so the nodes' immediate work (the win coins among it) is done in list order before any of
/// it plays, and a player who leaves during the show loses nothing.
class EffectChain : public Engine::Component {
public:
    /// Not yet played: the caller plays it.
    Engine::Sequence PlayEffect();

    std::vector<std::shared_ptr<IEffectNode>> effectNodes;

    DESCRIBE(EffectChain, (), (effectNodes))
};

}  // namespace Tavimo::Runtime
