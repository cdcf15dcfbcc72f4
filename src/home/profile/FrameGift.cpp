/*
 * Adds a won frame to the stored profile and plays its flight on screen. These are separate paths:
 * ClaimGift logs the gift and writes the record, while the presenter draws the picture, flies
 * through its effector and then releases itself. RegisterFrameGift joins them by naming the
 * presenter for the gift type.
 */
#include "home/profile/FrameGift.h"

#include "engine/records/Types.h"
#include "engine/scene/Transform.h"
#include "home/profile/ProfilePreview.h"
#include "net/data/Database.h"
#include "rewards/gifts/ResourceLog.h"
#include "rewards/presenters/RewardAttribute.h"

#include <algorithm>

namespace Tavimo::Runtime {

namespace {

constexpr const char* FRAME_CURRENCY = "avatar_frame";

}  // namespace

void AvatarFrameGift::ClaimGift(const std::string& claimWhere) {
    Reward::LogResource(Veltra::VeltraAnalytics::Scripts::Enum::FlowType::Source, claimWhere, FRAME_CURRENCY, 1);
    // A local copy: the unlock reaches the record only through SetProfile, which has to come
    // before the save.
    PlayerProfile profile = Database::Profile();
    const auto& owned = profile.frameUnlocks;
    // With frames 1 and 3 owned, a gift of frame 3 ends here and the profile is not written.
    if (std::find(owned.begin(), owned.end(), FrameId) != owned.end()) {
        return;
    }
    profile.UnlockFrame(FrameId);
    Database::SetProfile(profile);
    Database::SaveDataToServer();
}

namespace Presenter::RewardEffector {

Engine::Sequence FrameRewardEffector::DoEffect(Engine::Transform& effectorOwner, Engine::Vector3 targetPos) {
    Engine::Sequence flight = ItemInGameRewardEffector::DoEffect(effectorOwner, targetPos);
    Engine::Ref<Engine::Transform> owner(&effectorOwner);
    // Runs once the flight has played and undoes its shrinking, so that the object is full size
    // when next shown.
    flight.AppendCallback([owner] {
        if (owner) {
            owner->SetLocalScale({1, 1, 1});
        }
    });
    return flight;
}

}  // namespace Presenter::RewardEffector

void FrameGiftPresenter::SetupInfo(const std::shared_ptr<AvatarFrameGift>& gift) {
    // Without a gift the picture keeps what it showed before.
    if (frameImage && gift) {
        frameImage->Show(gift->FrameId);
    }
}

Engine::Sequence FrameGiftPresenter::DoRewardEffect() {
    Engine::Sequence flight = frameRewardEffector.DoEffect(GetTransform());
    // Back to its pool once landed, for the next reward.
    const Engine::Ref<FrameGiftPresenter> self(this);
    flight.AppendCallback([self] {
        if (self) {
            self->Release();
        }
    });
    return flight;
}

void RegisterFrameGift() {
    using Engine::Types;
    using namespace Presenter::RewardEffector;
    Types::Record<AvatarFrameGift>("Tavimo.Runtime.AvatarFrameGift");
    Types::Record<FrameRewardEffector>("FrameRewardEffector");
    Types::Record<FrameRewardTarget>("FrameRewardTarget");
    Types::Component<FrameGiftPresenter>("FrameGiftPresenter");
    RewardAttribute<PresenterAttribute>::Set<AvatarFrameGift, FrameGiftPresenter>();
}

}  // namespace Tavimo::Runtime
