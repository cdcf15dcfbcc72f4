/*
 * Walks a ladder of offers through its popup and checks what a step pays and when the stored index
 * moves on. The fixture puts a fake rewarded video behind the service, instantiates the reward
 * layer and zeroes three balances, so the totals read from Database are what the steps granted. A
 * test sets the stored index before it opens the popup, taps the top cell and reads Database;
 * Collect then finishes the reward popup, after which the next step stands on top.
 */
#include "shop/offers/CityTreasure.h"

#include "../rewards/RewardsFixture.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopUp.h"
#include "framework/services/ads/AdServices.h"
#include "net/data/Database.h"
#include "rewards/display/GiftPackageDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Tavimo::Runtime::Iap {
namespace {

/// A rewarded video that answers as told: with the reward, with a failure, or not at all (closed early).
class FakeRewardedVideo : public Brackwell::Runtime::IRewardedVideo {
public:
    enum class Answer { Reward, Fail, Nothing };
    Answer answer = Answer::Reward;
    int shown = 0;
    void Show(const std::string&, int, std::function<void()> onCompleted, std::function<void()> onFailed) override {
        ++shown;
        // The chosen callback runs inside Show, before it returns, so a test can read the paid
        // amount right after the tap. With Nothing neither branch is taken and the caller hears no
        // answer at all.
        if (answer == Answer::Reward) {
            onCompleted();
        } else if (answer == Answer::Fail) {
            onFailed();
        }
    }
};

/// The ladder popup of the home screen over the home scene's reward layer.
class CityTreasureTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Set(&ads);
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
        Database::SetCoin(0);
        Database::SetRefreshAmount(0);
        Database::SetHammerAmount(0);
        Frames(1);
    }
    void TearDown() override {
        // The service was given the address of a member of this fixture, so it is cleared before
        // `ads` is destroyed.
        Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Set(nullptr);
        RewardsFixture::TearDown();
    }

    static CityTreasurePopup& Open() {
        EXPECT_TRUE(CityTreasurePopup::Show());
        Seconds(1);
        return *CityTreasurePopup::Instance;
    }
    // Looks the cell up at each call, because cell 0 shows another step once the ladder has moved.
    static CityTreasureCellView& Top(CityTreasurePopup& popup) { return *popup.GetCellViewByIndex(0); }
    static bool TakeEnabled(CityTreasureCellView& cell) {
        return cell.GetObject().Find("Take")->GetComponent<Engine::UI::Button>()->Interactable();
    }
    /// The reward popup's claim tap, and the flights and the ladder's move after it.
    static void Collect() {
        auto* reward = Brackwell::Runtime::PopUp::GetDefault<GiftPackageDisplay>();
        ASSERT_NE(reward, nullptr);
        Seconds(2);
        reward->Claim();
        Seconds(3);
    }

    FakeRewardedVideo ads;
};

TEST_F(CityTreasureTest, PositionsPastTheConfiguredStepsCycleThroughTheLastFour) {
    // From position 22 on, the step is 18 + (position - 18) % 4: 25 gives 18 + 7 % 4 = 21, and 31
    // gives 18 + 13 % 4 = 19.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {21, 21}, {22, 18}, {25, 21}, {26, 18}, {31, 19}};
    for (const auto& [position, step] : cases) {
        EXPECT_EQ(CityTreasureLadder::StepIndex(position), step) << "position " << position;
    }
    EXPECT_EQ(CityTreasureLadder::ProductIdOf(0), "Free");
    EXPECT_EQ(CityTreasureLadder::ProductIdOf(4), "Ads");
    EXPECT_EQ(CityTreasureLadder::ProductIdOf(18), "c_city_treasure_pack_17_5");

    Database::SetCityTreasureIndex(21);
    CityTreasurePopup& popup = Open();
    std::vector<int> shown;
    for (size_t c = 0; popup.GetCellViewByIndex(c); ++c) {
        shown.push_back(popup.GetCellViewByIndex(c)->PackIndex() + 1);
        EXPECT_EQ(popup.GetCellViewByIndex(c)->Locked(), c > 0);
    }
    // PackIndex counts from 0, the list from 1. Position 21 gives 21 + 1 = 22; the two positions
    // after it wrap to steps 18 and 19, so they read 19 and 20.
    EXPECT_EQ(shown, (std::vector<int>{22, 19, 20}));
}

TEST_F(CityTreasureTest, AFreeStepIsPaidAndPassedAtItsTapSoThatLeavingBeforeTheRewardPopupPaysNothingTwice) {
    CityTreasurePopup& popup = Open();
    CityTreasureCellView& top = Top(popup);
    // Two taps with no frame between them: the tap itself has to mark the step as taken, since no
    // later update could stop the second one.
    top.OnFreeClick();
    top.OnFreeClick();
    EXPECT_EQ(Database::RefreshAmount(), 1) << "step 1's refresh, once";
    EXPECT_EQ(Database::CityTreasureIndex(), 1) << "stored with the claim, before the reward popup is collected";

    Collect();
    EXPECT_EQ(Database::CityTreasureIndex(), 1) << "the ladder's move does not count the step again";
    EXPECT_EQ(Top(popup).PackIndex(), 1);
    EXPECT_FALSE(Top(popup).Locked());

    // The second step opens its own reward popup too.
    Top(popup).OnFreeClick();
    EXPECT_EQ(Database::Coin(), 100);
    Frames(2);
    EXPECT_TRUE(Brackwell::Runtime::PopUp::GetDefault<GiftPackageDisplay>()->GetObject().ActiveSelf());
    Collect();
    EXPECT_EQ(Database::CityTreasureIndex(), 2);
    EXPECT_EQ(Top(popup).ProductID(), "c_city_treasure_pack_3_1");
}

TEST_F(CityTreasureTest, AStoreStepDeliveredWithTheLadderClosedIsTakenOnceAndOnlyWhileItIsTheTopStep) {
    // Index 2 is the step that sells this product. No popup is opened, so OnReceived alone has to
    // pay and move the index to 3.
    Database::SetCityTreasureIndex(2);
    CityTreasurePack pack;
    pack.productID = "c_city_treasure_pack_3_1";
    pack.OnReceived("c_city_treasure_pack_3_1");
    EXPECT_EQ(Database::Coin(), 2000);
    EXPECT_EQ(Database::HammerAmount(), 1);
    EXPECT_EQ(Database::CityTreasureIndex(), 3);

    pack.OnReceived("c_city_treasure_pack_3_1");
    EXPECT_EQ(Database::Coin(), 2000) << "no longer the top step: nothing";
    EXPECT_EQ(Database::CityTreasureIndex(), 3);
}

TEST_F(CityTreasureTest, AVideoStepPaysOnlyForAWatchedVideoAndCanBeTriedAgainAfterOneWithoutReward) {
    Database::SetCityTreasureIndex(4);
    CityTreasurePopup& popup = Open();
    const std::vector<FakeRewardedVideo::Answer> unpaid = {FakeRewardedVideo::Answer::Fail,
                                                           FakeRewardedVideo::Answer::Nothing};
    for (const auto answer : unpaid) {
        ads.answer = answer;
        Top(popup).OnFreeClick();
        Frames(2);
        EXPECT_TRUE(TakeEnabled(Top(popup))) << "the step may be tried again";
        EXPECT_EQ(Database::Coin(), 0);
        EXPECT_EQ(Database::CityTreasureIndex(), 4);
    }
    ads.answer = FakeRewardedVideo::Answer::Reward;
    Top(popup).OnFreeClick();
    EXPECT_EQ(Database::Coin(), 200);
    EXPECT_EQ(Database::CityTreasureIndex(), 5);
    // One video for each of the three taps, so a retry really asks for a new video.
    EXPECT_EQ(ads.shown, 3);
}

}  // namespace
}  // namespace Tavimo::Runtime::Iap
