/*
 * Plays the pass screen from stored experience to claimed rewards. A test writes the shown and the
 * earned points into the database and opens the popup, which replays any difference while input is
 * blocked. It then taps items and reads the claims back from the database. Tiers take five points
 * each, so 10 points reach tier 2 and 16 reach tier 3. A fake video service decides whether an ad
 * claim succeeds.
 */
#include "../rewards/RewardsFixture.h"
#include "framework/popups/PopUp.h"
#include "framework/services/ads/AdServices.h"
#include "framework/widgets/InputBlockers.h"
#include "home/profile/ProfileDataManager.h"
#include "net/data/Database.h"
#include "shop/pass/PassPresenters.h"
#include "shop/pass/TavimoPass.h"
#include "shop/pass/TavimoPassCellView.h"
#include "shop/pass/TavimoPassItem.h"
#include "shop/pass/TavimoPassManager.h"
#include "shop/pass/TavimoPassPopup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tavimo::Runtime::Iap {
namespace {

/// A rewarded video that finishes or fails at once, as told.
class FakeRewardedVideo : public Brackwell::Runtime::IRewardedVideo {
public:
    bool finish = true;
    std::string asked;
    // Calls back before returning, so a claim that depends on a video is settled by the time the
    // tap returns.
    void Show(const std::string& where, int /*maxLevel*/, std::function<void()> onCompleted,
              std::function<void()> onFailed) override {
        asked = where;
        (finish ? onCompleted : onFailed)();
    }
};

/// The pass screen over the shipped tiers (five points each) and the home scene's reward layer.
class PassScreenTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // The service is given the address of a member of this fixture, so TearDown clears it
        // before the fixture is destroyed.
        Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Set(&ads);
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
        Engine::Templates::Instantiate(boost::json::parse(
            R"({"name": "Pass", "components": [{"$type": "TavimoPassManager", "tavimoPassData": "tavimo-pass-data"}]})"));
        Database::SetLevel(25);
        Frames(1);
    }
    void TearDown() override {
        Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Set(nullptr);
        RewardsFixture::TearDown();
    }

    // Equal numbers leave nothing to replay; a gap between them starts the replay at the next
    // opening. The record is read first so that its other fields survive the write.
    static void Earned(int shown, int earned) {
        TavimoPassGameData record = Database::TavimoPass();
        record.recentExp = shown;
        record.currentExp = earned;
        Database::SetTavimoPass(record);
    }
    static TavimoPassPopup& Open() {
        auto* popup = Brackwell::Runtime::PopUp::GetDefault<TavimoPassPopup>();
        Brackwell::Runtime::PopUp::Show(popup->GetObject());
        Frames(2);
        return *popup;
    }
    // Gives null when the tier has no cell or the cell has no such item, so a tier that may lack a
    // cell needs a check.
    static TavimoPassItemBase* Lane(const TavimoPassPopup& popup, int tier, std::string_view lane) {
        Engine::Object* cell = popup.GetObject().FindDeep("PassTier" + std::to_string(tier));
        Engine::Object* item = cell ? cell->Find(std::string(lane) + "Item" + std::to_string(tier)) : nullptr;
        return item ? item->GetComponent<TavimoPassItemBase>() : nullptr;
    }
    static void Tap(TavimoPassItemBase& item) { item.OnPointerClick({}); }
    // Tiers count from 1 and the stored entries from 0, so tier 3 is entry 2.
    static TavimoPassItemData Claims(int tier) {
        return (*Database::TavimoPass().tavimoPassItemData)[static_cast<size_t>(tier - 1)];
    }
    static int Blocks() { return UI::BlockUI::Instance() ? UI::BlockUI::Instance()->BlockCount() : 0; }

    FakeRewardedVideo ads;
};

TEST_F(PassScreenTest, ReachedTiersPayEachLaneOnceAndLockedOnesNothing) {
    // With 10 points tiers 1 and 2 are reached; tier 3 would need 15.
    Earned(10, 10);
    TavimoPassPopup& popup = Open();
    ASSERT_NE(Lane(popup, 1, "Free"), nullptr);
    EXPECT_EQ(Blocks(), 0) << "nothing new to replay";
    const int coins = Database::Coin();

    TavimoPassItemBase& free = *Lane(popup, 1, "Free");
    ASSERT_TRUE(free.HasAction());
    Tap(free);
    Tap(free);
    EXPECT_EQ(Claims(1).free, 1);
    EXPECT_GT(Database::Coin(), coins);
    const int once = Database::Coin();
    Tap(free);
    EXPECT_EQ(Database::Coin(), once) << "a claimed reward pays once";

    Tap(*Lane(popup, 3, "Free"));
    EXPECT_EQ(Claims(3).free, 0) << "tier 3 is not reached";

    // The failing video comes first: it must leave the claim open, so that a second try on the
    // same item can still pay.
    ads.finish = false;
    Tap(*Lane(popup, 1, "Ads"));
    EXPECT_EQ(ads.asked, "ads_tavimopass");
    EXPECT_EQ(Claims(1).ads, 0) << "an ad that fails pays nothing";
    ads.finish = true;
    Tap(*Lane(popup, 1, "Ads"));
    EXPECT_EQ(Claims(1).ads, 1);

    Tap(*Lane(popup, 1, "Pay"));
    EXPECT_EQ(Claims(1).pay, 0) << "the paid lane waits for the pass";
    std::make_shared<TavimoPass>()->OnReceived(TavimoPass::PRODUCT_ID);
    Frames(2);
    // Looked up again, because the purchase rebuilds the screen and items found earlier may be
    // gone.
    TavimoPassItemBase& pay = *Lane(popup, 2, "Pay");
    ASSERT_TRUE(pay.HasAction()) << "the screen is rebuilt when the pass is bought";
    Tap(pay);
    EXPECT_EQ(Claims(2).pay, 1);
}

TEST_F(PassScreenTest, ThePaidLanesThirdTierIsAFrameThatTheHolderOwnsOnceClaimed) {
    Earned(15, 15);
    // Read after Earned has stored the points, so that writing the record back keeps them.
    TavimoPassGameData bought = Database::TavimoPass();
    bought.available = true;
    Database::SetTavimoPass(bought);
    TavimoPassPopup& popup = Open();
    static constexpr int FRAME = 10;
    const auto owns = [] {
        const auto& frames = Database::Profile().frameUnlocks;
        // Counts entries instead of looking for one, so a frame added again by the second tap
        // would show as 2.
        return std::count(frames.begin(), frames.end(), FRAME);
    };
    ASSERT_EQ(owns(), 0) << "no other way gives this frame";
    ASSERT_TRUE(ProfileDataManager::GetFrame(FRAME)) << "the catalogue draws it";
    ASSERT_NE(Lane(popup, 3, "Pay"), nullptr);
    Tap(*Lane(popup, 3, "Pay"));
    EXPECT_EQ(Claims(3).pay, 1);
    EXPECT_EQ(owns(), 1);
    Tap(*Lane(popup, 3, "Pay"));
    Frames(60);
    EXPECT_EQ(owns(), 1);
}

TEST_F(PassScreenTest, NewExperienceIsReplayedOnceWithInputHeldAndTheNewTiersBecomeClaimable) {
    // From 3 to 16 points the replay crosses 5, 10 and 15, which opens tiers 1 to 3; tier 4 needs
    // 20.
    Earned(3, 16);
    TavimoPassPopup& popup = Open();
    EXPECT_GT(Blocks(), 0);
    EXPECT_FALSE(Lane(popup, 1, "Free")->HasAction()) << "tier 1 unlocks when the replay reaches it";
    Seconds(6);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Database::TavimoPass().recentExp, 16);
    for (int tier = 1; tier <= 3; ++tier) {
        TavimoPassItemBase* free = Lane(popup, tier, "Free");
        ASSERT_NE(free, nullptr) << tier;
        EXPECT_TRUE(free->HasAction()) << tier;
    }
    // Tier 4 may have no cell at all, so the null check comes before HasAction.
    EXPECT_FALSE(Lane(popup, 4, "Free") && Lane(popup, 4, "Free")->HasAction());

    Brackwell::Runtime::PopUp::Hide(popup.GetObject());
    Seconds(1);
    Open();
    EXPECT_EQ(Blocks(), 0) << "the gain is shown only once";
}

TEST_F(PassScreenTest, ClosingTheScreenDuringTheReplayGivesInputBack) {
    Earned(0, 30);
    TavimoPassPopup& popup = Open();
    EXPECT_GT(Blocks(), 0);
    Seconds(0.5f);
    // Switches the object off directly, without PopUp::Hide, so the blocks must be released by the
    // object going inactive.
    popup.GetObject().SetActive(false);
    EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace Tavimo::Runtime::Iap
