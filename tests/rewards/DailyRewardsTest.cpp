/*
 * Checks how daily rewards follow the UTC day: when a stored day counts as past, when the day
 * ends, how a claim moves the milestone and what number the badge shows. Each case seeds Database
 * first and then asks the manager, the popup or a newly built badge, as these work from the stored
 * values.
 */
#include "rewards/daily/DailyRewards.h"

#include "RewardsFixture.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "rewards/time/TargetTimes.h"
#include "rewards/time/TimeSchedulers.h"

#include <climits>

namespace Tavimo::Runtime {
namespace {

class DailyRewardsTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
    }
    static int Today() { return TimeUtility::WeekEventScheduler::GetDaySinceStart(); }
    /// The badge's text, made afresh as the home screen makes it.
    static std::string Badge() {
        Engine::Object& badge = Engine::Templates::Instantiate(Engine::Json::Parse(
            R"({"name": "B", "rect": {}, "components": [{"$type": "Label"},
                {"$type": "DailyRewardRemainingReward", "unclaimRewards": "."}]})"));
        return badge.GetComponent<Engine::UI::Label>()->GetText();
    }
};

TEST_F(DailyRewardsTest, ADayChangesOnlyAfterAStoredDayAndTheStoredNoneIsOnlyReplaced) {
    struct Case {
        int stored;
        bool changed;
    };
    // INT_MIN stands for no stored day: it does not count as a change, but today is stored in its
    // place.
    for (const Case& c : {Case{0, true}, Case{Today() - 1, true}, Case{Today(), false}, Case{INT_MIN, false}}) {
        Database::SetDailyRewardDay(c.stored);
        // Asked before the manager, whose check stores today. If this one stored it too, the next
        // line would read false for day 0 and for yesterday.
        EXPECT_EQ(DailyRewardRemainingReward::IsChangeDay(), c.changed && c.stored != INT_MIN) << c.stored;
        EXPECT_EQ(DailyRewardManager::IsChangeDay(), c.changed) << c.stored;
        EXPECT_EQ(Database::DailyRewardDay(), Today());
    }
}

TEST_F(DailyRewardsTest, TheUtcDayEndIsTheNextUtcMidnightInEveryZone) {
    SetClock(Platform::DateTime(2026, 3, 2, 23, 30, 0));
    EXPECT_EQ(TimeUtility::UtcDailyTargetTime().EndTime(), Platform::DateTime(2026, 3, 3, 0, 0, 0));
}

TEST_F(DailyRewardsTest, AnAdRewardsMilestoneIsStoredWithTheClaimBeforeItsAnimation) {
    Database::SetDailyRewardDay(Today());
    Database::SetDailyRewardMilestone(2);
    ASSERT_TRUE(UI::DailyRewardsPopup::Show());
    Frames(2);
    DailyRewardManager* manager = DailyRewardManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->OnClaimReward());
    // No frame has run since the claim, so an animation cannot have done the storing.
    EXPECT_EQ(Database::DailyRewardMilestone(), 3) << "stored at once, not after the bar";
    Seconds(2);
    EXPECT_TRUE(manager->OnClaimReward());
    EXPECT_EQ(Database::DailyRewardMilestone(), 4);
    // The milestone went from 2 to 3 to 4; the refused claim must leave it there.
    EXPECT_FALSE(manager->OnClaimReward()) << "four a day";
    EXPECT_EQ(Database::DailyRewardMilestone(), 4);
}

TEST_F(DailyRewardsTest, OnANewDayTheBadgeCountsEveryRewardAgainNotYesterdays) {
    Database::SetDailyRewardFreeRewardExpireTime(Platform::Clock::UtcNow() + Platform::TimeSpan::FromHours(1));
    Database::SetDailyRewardMilestone(4);
    Database::SetDailyRewardDay(Today());
    // All four ad rewards are taken and the free chest is an hour away, so nothing is left.
    EXPECT_EQ(Badge(), "0");
    Database::SetDailyRewardDay(Today() - 1);
    EXPECT_EQ(Badge(), "4") << "the four ad rewards, the chest still waiting";
    // An expiry equal to the present moment already counts as due, which adds the chest: 4 + 1 =
    // 5.
    Database::SetDailyRewardFreeRewardExpireTime(Platform::Clock::UtcNow());
    EXPECT_EQ(Badge(), "5");
}

}  // namespace
}  // namespace Tavimo::Runtime
