#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/records/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "framework/serialization/Wrapper.h"

#include <functional>
#include <vector>

/// The slide of the home interface's pieces off the screen before the building screen opens, and back after.
namespace Tavimo::Runtime::HomeTransitionEffect {

/// One piece's move.
class IHomeUIEffect {
public:
    virtual ~IHomeUIEffect() = default;
    virtual Engine::Transform* Transform() const = 0;
    virtual void SetTransform(Engine::Transform* transform) = 0;
    virtual Engine::Tween DoEffect() = 0;
};

namespace Effects {

/// A move over `duration` with `ease` (in-back by default) of the piece it is handed.
class UIEffectMove : public Engine::Record, public IHomeUIEffect {
public:
    Engine::Transform* Transform() const override { return transform.Get(); }
    void SetTransform(Engine::Transform* value) override { transform = value; }

protected:
    Engine::Ref<Engine::Transform> transform;
    float duration = 0.3f;
    Engine::Ease ease = Engine::Ease::InBack;

    DESCRIBE(UIEffectMove, (), (duration, ease))
};

/// By `moveLength` along one axis, relative to where the piece is.
class UIEffectMoveBy : public UIEffectMove {
public:
    Engine::Tween DoEffect() override;

protected:
    /// 0 across, 1 up.
    virtual int Axis() const = 0;
    /// 1 towards the right or up, -1 the other way.
    virtual float Sign() const = 0;

    float moveLength = 250;

    DESCRIBE(UIEffectMoveBy, (UIEffectMove), (moveLength))
};

class UIEffectMoveUp final : public UIEffectMoveBy {
    int Axis() const override { return 1; }
    float Sign() const override { return 1; }
    DESCRIBE(UIEffectMoveUp, (UIEffectMoveBy), ())
};
class UIEffectMoveDown final : public UIEffectMoveBy {
    int Axis() const override { return 1; }
    float Sign() const override { return -1; }
    DESCRIBE(UIEffectMoveDown, (UIEffectMoveBy), ())
};
class UIEffectMoveLeft final : public UIEffectMoveBy {
    int Axis() const override { return 0; }
    float Sign() const override { return -1; }
    DESCRIBE(UIEffectMoveLeft, (UIEffectMoveBy), ())
};
class UIEffectMoveRight final : public UIEffectMoveBy {
    int Axis() const override { return 0; }
    float Sign() const override { return 1; }
    DESCRIBE(UIEffectMoveRight, (UIEffectMoveBy), ())
};

/// To a fixed local horizontal position.
class UIEffectMoveHorizontalTo final : public UIEffectMove {
public:
    Engine::Tween DoEffect() override;

private:
    float targetX = 0;

    DESCRIBE(UIEffectMoveHorizontalTo, (UIEffectMove), (targetX))
};

/// To a fixed local height.
class UIEffectMoveVerticalTo final : public UIEffectMove {
public:
    Engine::Tween DoEffect() override;

private:
    float targetY = 0;

    DESCRIBE(UIEffectMoveVerticalTo, (UIEffectMove), (targetY))
};

}  // namespace Effects

/// A piece of the home interface that moves with one direction of the transition, `delay` seconds after it starts.
class HomeUIPieceEffect : public Engine::Component {
public:
    virtual Engine::Tween GetEffect() = 0;
    float Delay() const { return delay; }

protected:
    /// Hands the move its piece.
    void OnCreate() override;
    /// The move the template gives; empty when it gives none.
    virtual IHomeUIEffect* Effect() const = 0;

private:
    float delay = 0;

    DESCRIBE(HomeUIPieceEffect, (), (delay))
};

/// Moves its piece away when the home interface hides; the piece then stays active only with `activeOnHide`.
class HomeHideUIEffect : public HomeUIPieceEffect {
public:
    Engine::Tween GetEffect() override;

protected:
    IHomeUIEffect* Effect() const override { return hideUIEffect.Value(); }

private:
    InterfaceWrapper::Runtime::Wrapper<IHomeUIEffect> hideUIEffect;
    bool activeOnHide = false;

    DESCRIBE(HomeHideUIEffect, (HomeUIPieceEffect), (hideUIEffect, activeOnHide))
};

/// Activates its piece and moves it back when the home interface shows again.
class HomeShowUIEffect : public HomeUIPieceEffect {
public:
    Engine::Tween GetEffect() override;

protected:
    IHomeUIEffect* Effect() const override { return showUIEffect.Value(); }

private:
    InterfaceWrapper::Runtime::Wrapper<IHomeUIEffect> showUIEffect;

    DESCRIBE(HomeShowUIEffect, (HomeUIPieceEffect), (showUIEffect))
};

/// Plays every piece's hide or show effect together. A new transition first completes the one still running, so a
/// show during a hide finishes the hide, callback and all.
class HomeUITransition : public Engine::Component {
public:
    /// Blocks input until the pieces are gone, then calls `onUIHid`.
    static void Hide(std::function<void()> onUIHid);
    static void Show();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Completes the transition still running, then plays every piece's effect at its delay on the target.
    static Engine::Sequence PlayTogether(const std::vector<Engine::Ref<HomeUIPieceEffect>>& effects);

    static inline std::vector<Engine::Ref<HomeUIPieceEffect>> hideEffectsInScene;
    static inline std::vector<Engine::Ref<HomeUIPieceEffect>> showEffectsInScene;
    static inline Engine::Ref<Engine::Transform> targetTransform;

    DESCRIBE(HomeUITransition, (), ())
};

}  // namespace Tavimo::Runtime::HomeTransitionEffect
