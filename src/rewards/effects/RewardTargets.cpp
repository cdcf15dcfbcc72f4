/*
 * Routes a HUD counter's enabling and disabling to its strategy, which registers or removes it as
 * a landing place; the item strategy passes the same transform on to the strategies of all four
 * booster buttons.
 */
#include "rewards/effects/RewardTargets.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tavimo::Runtime::Presenter::RewardEffector {
namespace {

// These instances hold no state of their own: the list and the target are static per effector
// type, so they are shared with any other strategy of the same type.
void ForEachBooster(const std::function<void(ITargetRewardStrategy&)>& each) {
    static HammerRewardTarget hammer;
    static RefreshRewardTarget refresh;
    static SwapRewardTarget swap;
    static UndoRewardTarget undo;
    for (ITargetRewardStrategy* one : std::initializer_list<ITargetRewardStrategy*>{&hammer, &refresh, &swap, &undo}) {
        each(*one);
    }
}

}  // namespace

void ItemInGameRewardTarget::SetTarget(Engine::Transform& transform) {
    ForEachBooster([&](ITargetRewardStrategy& one) { one.SetTarget(transform); });
}

void ItemInGameRewardTarget::RemoveTarget(Engine::Transform& transform) {
    ForEachBooster([&](ITargetRewardStrategy& one) { one.RemoveTarget(transform); });
}

void TargetReward::OnEnable() {
    if (targetStrategy) {
        targetStrategy->SetTarget(GetTransform());
    }
}

void TargetReward::OnDisable() {
    if (targetStrategy) {
        targetStrategy->RemoveTarget(GetTransform());
    }
}

}  // namespace Tavimo::Runtime::Presenter::RewardEffector
