#pragma once

#include "rewards/effects/RewardEffectors.h"
#include "rewards/effects/RewardTargets.h"
#include "rewards/gifts/IGift.h"
#include "rewards/presenters/MonoPresenter.h"

#include <memory>
#include <string>

namespace Tavimo::Runtime {

namespace UI::ProfilePresent {
class FrameProfile;
}

/// A frame to own: claiming adds it to the profile's frames, once, and saves the record; a frame already owned
/// changes nothing. Frame gifts come from reward lists stored as data: gift strings have no key for them.
class AvatarFrameGift : public IGift, public Reward::IValue<int> {
public:
    static constexpr const char* TEXT = "NEW FRAME!";

    int FrameId = 1;

    void ClaimGift(const std::string& claimWhere) override;
    std::string ToText() const override { return TEXT; }
    std::string ToText(std::string_view /*format*/) const { return TEXT; }
    int Value() const override { return FrameId; }
    void SetValue(int value) override { FrameId = value; }

    DESCRIBE(AvatarFrameGift, (IGift), (FrameId))
};

namespace Presenter::RewardEffector {

/// A won frame swings back a little, then darts to the HUD's frame target, shrinking away, and is back at its size
/// when it lands. With no target it flies to the world origin; input is blocked throughout.
class FrameRewardEffector : public ItemInGameRewardEffector {
public:
    static inline Engine::Ref<Engine::Transform> target;

    Engine::Sequence DoEffect(Engine::Transform& effectorOwner, Engine::Vector3 targetPos) override;
    using ItemInGameRewardEffector::DoEffect;
    Engine::Transform* Target() const override { return target.Get(); }
    void SetTarget(Engine::Transform* transform) override { target = Engine::Ref<Engine::Transform>(transform); }

    DESCRIBE(FrameRewardEffector, (ItemInGameRewardEffector), ())
};

/// Put on a HUD element with `TargetReward`: won frames land there while it is shown.
using FrameRewardTarget = QueueTargetReward<FrameRewardEffector>;

}  // namespace Presenter::RewardEffector

/// A frame in a reward: its picture, no amount.
class FrameGiftPresenter : public MonoPresenter<AvatarFrameGift> {
public:
    using MonoPresenter<AvatarFrameGift>::SetupInfo;
    void SetupInfo(const std::shared_ptr<AvatarFrameGift>& gift) override;
    void SetText(const std::string& /*text*/) override {}
    Engine::Sequence DoRewardEffect() override;

private:
    Engine::Ref<UI::ProfilePresent::FrameProfile> frameImage;
    Presenter::RewardEffector::FrameRewardEffector frameRewardEffector;

    DESCRIBE(FrameGiftPresenter, (), (frameImage))
};

void RegisterFrameGift();

}  // namespace Tavimo::Runtime
