/*
 * Checks the avatar frame gift from the claim to the flight of its icon. Claiming changes the
 * profile at once, and the popup and effect afterwards are display. A flight blocks input until it
 * ends, so the tests watch the block count return to zero, with and without a target in the scene.
 */
#include "home/profile/FrameGift.h"

#include "../rewards/RewardsFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/InputBlockers.h"
#include "net/data/Database.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/presenters/RewardPool.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace Tavimo::Runtime {
namespace {

using Presenter::RewardEffector::FrameRewardEffector;
using testing::ElementsAre;

// Builds a fresh gift on each call, so claiming the same id twice uses two objects, and the
// duplicate has to be found in the profile.
std::shared_ptr<AvatarFrameGift> Frame(int id) {
    auto gift = std::make_shared<AvatarFrameGift>();
    gift->FrameId = id;
    return gift;
}

class FrameGiftTest : public RewardsFixture {
protected:
    static int Blocks() { return UI::BlockUI::Instance()->BlockCount(); }
};

TEST_F(FrameGiftTest, AClaimAddsAFrameOnceAndReadsAsANewFrame) {
    const std::vector<int> before = Database::Profile().frameUnlocks;
    // The checks below rely on frame 3 being owned and 9 not, so the test stops here if the
    // starting profile differs.
    ASSERT_THAT(before, ElementsAre(1, 2, 3, 4, 5, 6));
    Frame(3)->ClaimGift("Test");
    EXPECT_EQ(Database::Profile().frameUnlocks, before) << "a frame owned already changes nothing";
    Frame(9)->ClaimGift("Test");
    Frame(9)->ClaimGift("Test");
    EXPECT_THAT(Database::Profile().frameUnlocks, ElementsAre(1, 2, 3, 4, 5, 6, 9));
    EXPECT_EQ(Frame(9)->ToText(), "NEW FRAME!");

    // Reward lists stored as data name the gift by its type.
    const auto read = Engine::Json::FromJson<std::shared_ptr<IGift>>(
        Engine::Json::Parse(R"({"$type": "Tavimo.Runtime.AvatarFrameGift", "FrameId": 8})"));
    // The list holds gifts by their base type, so the cast shows that the type name in the data
    // chose the class.
    auto* frame = dynamic_cast<AvatarFrameGift*>(read.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Value(), 8);
}

TEST_F(FrameGiftTest, AWonFrameFliesToTheHudsFrameTargetOrWithoutOneToTheOriginAndFreesInput) {
    Engine::Templates::Instantiate(std::string_view("reward-layer"));
    Frames(1);
    Engine::Object& owner = Engine::Scene::Create("Owner");
    // No target exists yet, so the effect flies to the origin. It still has to release its block,
    // or the screen would stay deaf to touches.
    FrameRewardEffector().DoEffect(owner.GetTransform());
    Frames(2);
    EXPECT_GT(Blocks(), 0);
    Seconds(1);
    EXPECT_EQ(Blocks(), 0) << "a flight without a target still ends";
    EXPECT_NEAR(owner.GetTransform().Position().x, 0, 1e-3);

    Engine::Object& badge = Engine::Templates::Instantiate(Engine::Json::Parse(R"({
        "name": "Badge", "rect": {"anchors": "top", "anchoredPosition": {"x": 300, "y": -100}},
        "components": [{"$type": "Canvas"}, {"$type": "TargetReward", "targetStrategy": {"$type": "FrameRewardTarget"}}]})"));
    Frames(1);
    // The target is static and is set by the badge's component once it is in the scene. The flight
    // of the won frame below depends on it.
    ASSERT_EQ(FrameRewardEffector::target.Get(), &badge.GetTransform());

    const std::vector<std::shared_ptr<IGift>> gifts = {Frame(8)};
    Reward::RewardDisplayUtility::Claim(gifts, "Test");
    // The frame is in the profile before the popup opens, so closing the game during the show
    // would not change what was claimed.
    EXPECT_THAT(Database::Profile().frameUnlocks, ElementsAre(1, 2, 3, 4, 5, 6, 8));
    Reward::RewardDisplayUtility::Show(gifts, "");
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<GiftPackageDisplay>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RewardPresenters().size(), 1u) << "a frame has a view of its own";
    Seconds(3);
    popup->Claim();
    Seconds(3);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
    // The pool keeps views by gift type. One waiting view means the popup returned the one it had
    // taken.
    EXPECT_EQ(PresentPool::Instance()->Waiting(typeid(AvatarFrameGift)), 1u) << "the view went back to its pool";
}

}  // namespace
}  // namespace Tavimo::Runtime
