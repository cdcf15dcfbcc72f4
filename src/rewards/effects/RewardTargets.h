#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/records/Types.h"
#include "engine/scene/Component.h"
#include "rewards/effects/RewardEffectors.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Tavimo::Runtime::Presenter::RewardEffector {

/// Where one resource's rewards land: counters register while shown.
class ITargetRewardStrategy : public Engine::Record {
public:
    virtual void SetTarget(Engine::Transform& transform) = 0;
    virtual void RemoveTarget(Engine::Transform& transform) = 0;

    DESCRIBE(ITargetRewardStrategy, (), ())
};

/// The counters of one resource in the order they were shown: the newest is the target, and when it goes away
/// the last one still registered takes over.
template <class Effector>
class QueueTargetReward : public ITargetRewardStrategy {
public:
    void SetTarget(Engine::Transform& transform) override {
        Effector::target = Engine::Ref<Engine::Transform>(&transform);
        listAvailable.emplace_back(&transform);
    }

    void RemoveTarget(Engine::Transform& transform) override {
        const auto found = std::find_if(listAvailable.begin(), listAvailable.end(),
                                        [&](const auto& one) { return one.Get() == &transform; });
        if (found != listAvailable.end()) {
            listAvailable.erase(found);
        }
        std::erase_if(listAvailable, [](const auto& one) { return !one; });
        const Engine::Ref<Engine::Transform>& current = Effector::target;
        if ((current && current->GetObject().ActiveInHierarchy()) || listAvailable.empty()) {
            return;
        }
        Effector::target = listAvailable.back();
    }

    static inline std::vector<Engine::Ref<Engine::Transform>> listAvailable;

    DESCRIBE(QueueTargetReward, (ITargetRewardStrategy), ())
};

using CoinRewardTarget = QueueTargetReward<CoinRewardEffector>;
using HeartRewardTarget = QueueTargetReward<HeartRewardEffector>;
using HammerRewardTarget = QueueTargetReward<HammerRewardEffector>;
using SwapRewardTarget = QueueTargetReward<SwapRewardEffector>;
using RefreshRewardTarget = QueueTargetReward<RefreshRewardEffector>;
using UndoRewardTarget = QueueTargetReward<UndoRewardEffector>;

/// All four booster buttons at once.
class ItemInGameRewardTarget : public ITargetRewardStrategy {
public:
    void SetTarget(Engine::Transform& transform) override;
    void RemoveTarget(Engine::Transform& transform) override;

    DESCRIBE(ItemInGameRewardTarget, (ITargetRewardStrategy), ())
};

/// Put on a HUD counter: it is its resource's landing place while enabled.
class TargetReward : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<ITargetRewardStrategy> targetStrategy = std::make_shared<CoinRewardTarget>();

    DESCRIBE(TargetReward, (), (targetStrategy))
};

}  // namespace Tavimo::Runtime::Presenter::RewardEffector
