#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/records/Types.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "framework/pools/PoolManagerInGame.h"

#include <string>

namespace Engine {
class Transform;
namespace UI {
class Image;
}
}  // namespace Engine

/// How each resource flies to its HUD counter. Every flight blocks input from its start to its end. A counter
/// makes itself the target of its resource while it is shown (`TargetReward`); a flight without a target goes to the
/// world origin, and a coin burst without one moves the counters at once.
namespace Tavimo::Runtime::Presenter::RewardEffector {

class IRewardEffector : public Engine::Record {
public:
    virtual Engine::Sequence DoEffect(Engine::Transform& effectorOwner, Engine::Vector3 targetPos) = 0;
    /// To the effector's current target.
    virtual Engine::Sequence DoEffect(Engine::Transform& effectorOwner) = 0;

    DESCRIBE(IRewardEffector, (), ())
};

/// One small coin, from its pool, flying along a short curve; it rings on landing and goes back to the pool.
class CoinEffect : public Engine::Component {
public:
    Engine::Sequence DoEffect(Engine::Vector3 targetPos);

private:
    Engine::Ref<Engine::UI::Image> image;
    std::string coinAudio;

    DESCRIBE(CoinEffect, (), (image, coinAudio))
};

class CoinEffectPool : public PrefabPoolInGame<CoinEffect> {
    DESCRIBE(CoinEffectPool, (PrefabPoolInGame<CoinEffect>), ())
};

class CoinRewardEffector : public IRewardEffector {
public:
    static inline Engine::Ref<Engine::Transform> target;

    /// One coin from the owner, which shrinks away.
    Engine::Sequence DoEffect(Engine::Transform& effectorOwner, Engine::Vector3 targetPos) override;
    Engine::Sequence DoEffect(Engine::Transform& effectorOwner) override;
    /// The burst for coins already added to the balance: 9 to 11 coins land about 0.1 s apart, each counting the
    /// counters up by an even share, and the last one shows the exact new balance whatever the remainder.
    Engine::Sequence DoEffect(Engine::Transform& effectorOwner, int addAmount);

    DESCRIBE(CoinRewardEffector, (IRewardEffector), ())
};

/// The view itself swells, then swoops to the lives counter, which redraws when it lands.
class HeartRewardEffector : public IRewardEffector {
public:
    static inline Engine::Ref<Engine::Transform> target;

    Engine::Sequence DoEffect(Engine::Transform& effectorOwner, Engine::Vector3 targetPos) override;
    Engine::Sequence DoEffect(Engine::Transform& effectorOwner) override;

    float duration = 0.6f;
    Engine::Vector3 targetScale{0.8f, 0.8f, 0.8f};

    DESCRIBE(HeartRewardEffector, (IRewardEffector), (duration, targetScale))
};

/// The view swings back a little, then darts to its booster button, shrinking away.
class ItemInGameRewardEffector : public IRewardEffector {
public:
    Engine::Sequence DoEffect(Engine::Transform& effectorOwner, Engine::Vector3 targetPos) override;
    Engine::Sequence DoEffect(Engine::Transform& effectorOwner) override;

    virtual Engine::Transform* Target() const = 0;
    virtual void SetTarget(Engine::Transform* transform) = 0;

    /// Share of the distance of the backswing, 0 to 0.5.
    float backValue = 0.14f;
    float duration = 0.35f;

    DESCRIBE(ItemInGameRewardEffector, (IRewardEffector), (backValue, duration))
};

/// The booster buttons, each the landing place of its own booster.
enum class BoosterButton { Hammer, Swap, Refresh, Undo };

/// `ItemInGameRewardEffector` with a target of its own per `Button`.
template <BoosterButton Button>
class BoosterRewardEffector : public ItemInGameRewardEffector {
public:
    static inline Engine::Ref<Engine::Transform> target;

    Engine::Transform* Target() const override { return target.Get(); }
    void SetTarget(Engine::Transform* transform) override { target = Engine::Ref<Engine::Transform>(transform); }

    DESCRIBE(BoosterRewardEffector, (ItemInGameRewardEffector), ())
};

using HammerRewardEffector = BoosterRewardEffector<BoosterButton::Hammer>;
using SwapRewardEffector = BoosterRewardEffector<BoosterButton::Swap>;
using RefreshRewardEffector = BoosterRewardEffector<BoosterButton::Refresh>;
using UndoRewardEffector = BoosterRewardEffector<BoosterButton::Undo>;

}  // namespace Tavimo::Runtime::Presenter::RewardEffector
