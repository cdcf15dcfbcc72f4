#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "events/quest/QuestData.h"

#include <utility>
#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Mask;
class Image;
class CanvasGroup;
}  // namespace Engine::UI
namespace Tavimo::Runtime::UI::ProfilePresent {
class ProfilePreview;
}

/// The quest popup's stage: a row of rocks in the sea, one per stage, with the player and up to 8 others standing on
/// the rock reached. A win jumps the group to the next rock while the one left crumbles; those who drop out there
/// jump short and sink.
namespace Tavimo::Runtime::StreakQuest {

using ProfilePreview = UI::ProfilePresent::ProfilePreview;
using Transforms = std::vector<Engine::Transform*>;

/// Places on one stage: those on its top (the last is the player's) and those in the water beside it.
class BaseStanding : public Engine::Component {
public:
    const std::vector<Engine::Ref<Engine::Transform>>& StandingPositions() const { return standingPositions; }
    const std::vector<Engine::Ref<Engine::Transform>>& OutPositions() const { return outPositions; }

protected:
    std::vector<Engine::Ref<Engine::Transform>> standingPositions;
    std::vector<Engine::Ref<Engine::Transform>> outPositions;

    DESCRIBE(BaseStanding, (), (standingPositions, outPositions))
};

/// A rock that crumbles into the sea once the group has left it.
class BaseJump : public BaseStanding {
public:
    static constexpr float TimeDestroy = 1.3f;

    /// Throws up bubbles and lets the rock shake, break and sink.
    void DoDestroyBaseStanding();
    void HideBaseStanding();
    /// Whole again and shown or hidden.
    void ResetBaseStanding(bool active);
    Engine::Transform* OutGroup() const { return outGroup.Get(); }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::Transform> body;
    Engine::Ref<Engine::UI::CanvasGroup> bodyGroup;
    Engine::Ref<Engine::Object> rockBubbleFront;
    Engine::Ref<Engine::Object> rockBubbleBack;
    Engine::Ref<Engine::Transform> outGroup;

    DESCRIBE(BaseJump, (BaseStanding), (body, bodyGroup, rockBubbleFront, rockBubbleBack, outGroup))
};

/// The rocks of stages 1 to 7, index = stage - 1.
class BaseJumpController : public Engine::Component {
public:
    /// Shows the rock the group stands on and every rock ahead; those behind are gone.
    void SetUpBaseJump(int recentStage);
    void DestroyJumpBase(int stage);
    static float GetTimeToDestroyStage(int stage) { return stage <= 0 ? 0.25f : BaseJump::TimeDestroy; }

protected:
    /// The places in the water are drawn above every rock.
    void OnStart() override;

private:
    std::vector<Engine::Ref<BaseJump>> baseStandings;
    Engine::Ref<Engine::Transform> outLayer;

    DESCRIBE(BaseJumpController, (), (baseStandings, outLayer))
};

/// Where a faller lands: the water above the surface is a mask, so that a diver sinks out of sight below it, with a
/// splash and bubbles.
class JumpFailContainer : public Engine::Component {
public:
    void ActiveMask(bool active);
    void SetIntoMask(Engine::Transform& diver);
    void WaterBubble(Engine::Transform& jumper);

protected:
    void OnEnable() override { ActiveMask(false); }

private:
    Engine::Ref<Engine::UI::Mask> mask;
    Engine::Ref<Engine::Transform> splash;
    Engine::Ref<Engine::Transform> bubble;

    DESCRIBE(JumpFailContainer, (), (mask, splash, bubble))
};

/// The avatars of the group: the player's (the last preview among the children) and the others'.
class PreviewProfileGroup : public Engine::Component {
public:
    /// Moves the player to the standing's last place and the others, from the last, to the places before it; those
    /// left over hide. Gives back the others placed; a standing without places moves nothing.
    std::vector<ProfilePreview*> SetupStanding(const BaseStanding& standing);
    /// Places the group on the standing, each shown with one of `joiners`.
    void SetupStandingPreview(const BaseStanding& standing, const PlayerInfos& joiners);
    void ShowAll(bool active);
    void SetupPreview(const PlayerInfos& joiners);
    void ResetPosition();

    std::vector<ProfilePreview*> activePreviews;
    ProfilePreview* MainProfilePreview() const { return mainProfilePreview.Get(); }

private:
    std::vector<Engine::Ref<ProfilePreview>> participants;
    Engine::Ref<ProfilePreview> mainProfilePreview;

    DESCRIBE(PreviewProfileGroup, (), (participants, mainProfilePreview))
};

/// Shows the player's own profile on `mainPreview` and `playerInfos` on the first previews; hides the rest. Gives
/// back the previews in use.
std::vector<ProfilePreview*> SetUpAndGetPlayerPreviews(const PlayerInfos& playerInfos, ProfilePreview* mainPreview,
                                                       const std::vector<ProfilePreview*>& profilePreviews,
                                                       bool defaultActive);

/// The group's jumps from stage to stage, with the tuning of the asset.
class PlayerGroupMovement : public Engine::Component {
public:
    void SetupGroupStanding(int stage, const PlayerInfos& joiners);
    /// Places both on the stage; gives back the transforms of those that go on and of those that fall.
    std::pair<Transforms, Transforms> SetupGroupStanding(int stage, const PlayerInfos& completeJoiners,
                                                         const PlayerInfos& failedJoiners);
    void SetUpBaseJump(int stage);
    /// The jump from stage `currentStage` to the next: the player (when `mainCanPass`) and the others land on the
    /// next rock, the left one crumbles and the fallers (the player first when it does not pass) sink beside it.
    Engine::Sequence GroupJump(int currentStage, const Transforms& completeJoiners, const Transforms& failedJoiners,
                               bool mainCanPass);
    int StandingCount() const { return static_cast<int>(baseStandings.size()); }

protected:
    void OnDisable() override;

private:
    Engine::Sequence GroupJumpComplete(const Transforms& joiners, int stage, bool mainCanPass);
    Engine::Sequence GroupJumpFail(const Transforms& joiners, int stage, bool mainCanPass);
    Engine::Sequence DestroyJumpBase(int stage, float delay);
    Engine::Sequence JumpTo(Engine::Transform& jumper, Engine::Transform& to, float duration, float power);
    Engine::Sequence DoShaking(Engine::Transform& target, float duration, float startAngle);

    Engine::Ref<PreviewProfileGroup> previewGroup;
    Engine::Ref<BaseJumpController> baseJumpController;
    std::vector<Engine::Ref<BaseStanding>> baseStandings;
    float oneJumpDuration = 0.65f;
    float jumpPower = 120;
    float jumpInterval = 0.2f;
    float subJumpInterval = 0.04f;
    float minJumpInterval = 0.035f;
    Engine::Ease ease = Engine::Ease::Linear;
    float delayDestroyRock = 0.7f;
    Engine::Vector2 prepareJumpScale{1.1f, 0.82f};
    Engine::Vector2 startJumpScale{0.95f, 1.1f};
    float prepareTime = 0.35f;
    float jumpFailPower = 120;
    float oneJumpFailDuration = 0.4f;
    float delayTimeShakingByPercent = 0.2f;
    Engine::AnimationCurve diveCurve;
    std::vector<float> deltaFallAngles{-25, -15, 15, 25};
    float timeDiving = 1.2f;
    float delayBeforeDiving = 0.15f;
    float depthDiving = 150;
    Engine::Vector2 angleWhenDive{8, 16};
    int shakingAmount = 4;

    DESCRIBE(PlayerGroupMovement, (),
             (previewGroup, baseJumpController, baseStandings, oneJumpDuration, jumpPower, jumpInterval,
              subJumpInterval, minJumpInterval, ease, delayDestroyRock, prepareJumpScale, startJumpScale, prepareTime,
              jumpFailPower, oneJumpFailDuration, delayTimeShakingByPercent, diveCurve, deltaFallAngles, timeDiving,
              delayBeforeDiving, depthDiving, angleWhenDive, shakingAmount))
};

}  // namespace Tavimo::Runtime::StreakQuest
