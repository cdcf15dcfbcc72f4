/*
 * Plays the daily login calendar through from the stored record to the visible popup. The tests
 * set a clock and a record, open the popup, tap its claim button and then compare the record, the
 * logged resources and the objects shown. The day numbering, the list parser and the home button
 * are also exercised directly, without a popup. The UTC day number joins these parts: a claim
 * stores it next to the milestone, and a later opening compares it with the current day. The clock
 * and the record therefore have to be set before the popup or button that reads them is made.
 */
#include "rewards/daily/DailyLogin.h"

#include "RewardsFixture.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "rewards/daily/DayNumber.h"
#include "rewards/gifts/AmountGift.h"

namespace Tavimo::Runtime {
namespace {

class DailyLoginTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
    }

    /// The popup, opened and settled.
    static DailyLoginPopup& Open() {
        // EXPECT is used because the ASSERT macros only compile in functions returning void; a
        // failure is recorded and the body goes on.
        EXPECT_TRUE(DailyLoginPopup::Show());
        Seconds(1);
        return *Brackwell::Runtime::PopUp::GetDefault<DailyLoginPopup>();
    }
    // The path must exist below the popup, since the result is dereferenced.
    static Engine::Object& Find(DailyLoginPopup& popup, std::string_view path) { return *popup.GetObject().Find(path); }
    static bool Shown(DailyLoginPopup& popup, std::string_view path) { return Find(popup, path).ActiveInHierarchy(); }
    /// Taps the claim button as its button would, then lets the reward popup play.
    static void Claim(DailyLoginPopup& popup) {
        // OnClick is called on the component itself, so this also works while the button is
        // hidden.
        Find(popup, "Body/Content/ClaimDay").GetComponent<DailyLoginClaimButton>()->OnClick();
        Seconds(2);
    }
    static PlayerDailyLoginData Record() { return Database::PlayerDailyLoginData(); }

    /// "30 inf" per gift of the day, from 1.
    static std::vector<std::string> Gifts(const std::vector<DailyLoginElementData>& days, int day) {
        std::vector<std::string> out;
        for (const auto& gift : days.at(day - 1).gifts.giftPackage) {
            // A cast to a reference throws std::bad_cast for a gift without an amount, which fails
            // the test instead of skipping the gift.
            const auto& amount = dynamic_cast<const Reward::AmountGift&>(*gift);
            out.push_back(std::to_string(amount.Value()) + " " + amount.Currency());
        }
        return out;
    }
};

TEST_F(DailyLoginTest, DayNumbersCountUtcDaysFromTheYear2000AndTurnAtUtcMidnight) {
    SetClock(Platform::DateTime(2000, 1, 1, 0, 0, 0));
    EXPECT_EQ(Reward::DayNumber::Today(), 0);
    SetClock(Platform::DateTime(2026, 3, 2, 23, 59, 59));
    const int64_t monday = Reward::DayNumber::Today();
    // 26 years of 365 days make 9490, the leap days of 2000 to 2024 add 7, and 31 + 28 + 1 days
    // lead to 2 March: 9557.
    EXPECT_EQ(monday, 9557);
    // One second later the number has to move on by one.
    SetClock(Platform::DateTime(2026, 3, 3, 0, 0, 0));
    EXPECT_EQ(Reward::DayNumber::Today(), monday + 1);
    EXPECT_EQ(Reward::DayNumber::StartOf(monday + 1), Platform::DateTime(2026, 3, 3, 0, 0, 0));
}

TEST_F(DailyLoginTest, TheConfiguredListGivesOneDayPerPartAndAShortListFallsBackToTheDefault) {
    const auto defaults = DailyLoginData::DailyLoginReward();
    ASSERT_EQ(defaults.size(), 7u);
    EXPECT_EQ(Gifts(defaults, 1), std::vector<std::string>{"30 inf_heart"});
    EXPECT_EQ(Gifts(defaults, 3), std::vector<std::string>{"100 coin"});
    EXPECT_EQ(Gifts(defaults, 7), std::vector<std::string>{"60 inf_heart"});
    EXPECT_EQ(defaults[6].day, 7);

    // Every comma separates days; a part that does not read leaves its day without a gift.
    const auto eight = DailyLoginData::DailyLoginReward("5coin,x,2hammer,1swap,1refresh,9coin,7coin,8coin");
    // Eight parts give eight days: a list longer than the default's seven is not cut.
    ASSERT_EQ(eight.size(), 8u);
    // The part "x" is day 2. It keeps its place, so "2hammer" still belongs to day 3.
    EXPECT_TRUE(eight[1].gifts.giftPackage.empty());
    EXPECT_EQ(Gifts(eight, 3), std::vector<std::string>{"2 hammer"});

    // Zero, one and six parts are all too few. Day 2 tells the lists apart: the six-part one would
    // give "2 coin" if it were used, the default gives "1 hammer".
    for (const char* shorter : {"", "5coin", "1coin,2coin,3coin,4coin,5coin,6coin"}) {
        const auto days = DailyLoginData::DailyLoginReward(shorter);
        ASSERT_EQ(days.size(), 7u) << shorter;
        EXPECT_EQ(Gifts(days, 2), std::vector<std::string>{"1 hammer"}) << shorter;
    }
}

TEST_F(DailyLoginTest, ANewPlayerClaimsDayOneOnceAndTheNextUtcDayOffersDayTwo) {
    // Late in the evening, so that the claim at 00:30 below comes two and a half hours later and
    // shows that the date counts, not 24 elapsed hours.
    SetClock(Platform::DateTime(2026, 3, 2, 22, 0, 0));
    DailyLoginPopup& popup = Open();
    EXPECT_TRUE(Shown(popup, "Body/Content/ClaimDay"));
    EXPECT_FALSE(Shown(popup, "Body/Content/Tomorrow"));
    EXPECT_TRUE(Find(popup, "Body/Content/Days").GetComponentInChildren<DailyLoginElement>() != nullptr);

    Claim(popup);
    EXPECT_FALSE(popup.GetObject().ActiveInHierarchy()) << "the claim closes the popup";
    EXPECT_EQ(Record().milestone, 1);
    EXPECT_EQ(Record().day, Reward::DayNumber::Today());
    EXPECT_TRUE(Record().hasConvertedData);
    EXPECT_TRUE(Hearts().IsInfHeart());
    EXPECT_EQ(resources, std::vector<std::string>{"Source DailyLogin inf_heart 30"});

    // Reopened on the same UTC day: no claim is offered, and none is granted even when asked for.
    Open();
    // The reference from the first opening is still used, so closing the popup must hide it and
    // not destroy it.
    EXPECT_FALSE(Shown(popup, "Body/Content/ClaimDay"));
    EXPECT_TRUE(Shown(popup, "Body/Content/Done"));
    EXPECT_TRUE(Shown(popup, "Body/Content/Tomorrow"));
    popup.SetupButtons(true);
    EXPECT_FALSE(Shown(popup, "Body/Content/ClaimDay")) << "the home sequence cannot force a second claim";
    // Hiding the button is not enough: the claim has to check the stored day itself.
    Find(popup, "Body/Content/ClaimDay").GetComponent<DailyLoginClaimButton>()->OnClick();
    Seconds(2);
    EXPECT_EQ(Record().milestone, 1);
    EXPECT_EQ(resources.size(), 1u);
    // Show opened the popup above with nothing to claim; TryShow opens it only when a claim is
    // due.
    EXPECT_FALSE(DailyLoginPopup::TryShow()) << "nothing is due";

    // 00:00 UTC has passed: day 2's hammer.
    SetClock(Platform::DateTime(2026, 3, 3, 0, 30, 0));
    // Read before the claim, so the check does not depend on the stock a new player starts with.
    const int hammers = Database::HammerAmount();
    EXPECT_TRUE(DailyLoginPopup::TryShow());
    Seconds(1);
    EXPECT_TRUE(Shown(popup, "Body/Content/ClaimDay"));
    Claim(popup);
    EXPECT_EQ(Record().milestone, 2);
    EXPECT_EQ(Database::HammerAmount(), hammers + 1);
}

TEST_F(DailyLoginTest, AfterTheSeventhDayTheSeventhGiftComesAgainOnceADay) {
    Database::SetPlayerDailyLoginData({.milestone = 7, .day = Reward::DayNumber::Today() - 3});
    DailyLoginPopup& popup = Open();
    // From 6 the claim pays the seventh entry again and returns the milestone to 7. The days
    // missed since the last claim cost nothing.
    EXPECT_EQ(Record().milestone, 6) << "the seventh day reads as the one due again";
    Claim(popup);
    EXPECT_EQ(Record().milestone, 7);
    EXPECT_EQ(resources, std::vector<std::string>{"Source DailyLogin inf_heart 60"});
    Open();
    EXPECT_FALSE(Shown(popup, "Body/Content/ClaimDay"));
}

TEST_F(DailyLoginTest, AFinishedCalendarGrantsNothingAndItsHomeButtonHides) {
    Configure({{"showDailyLoginIcon", true}, {"showDailyLoginPopup", 0}});
    Database::SetPlayerDailyLoginData({.milestone = 14, .day = 1});
    const int coins = Database::Coin();
    // Milestone 14 lies past the end of the seven default days, so there is no gift to give, yet
    // the milestone still moves on to 15.
    const std::vector<std::shared_ptr<IGift>> none = DailyLoginData::ClaimToday(DailyLoginData::DailyLoginReward());
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(Record().milestone, 15);
    EXPECT_EQ(Record().day, Reward::DayNumber::Today()) << "the day is stored all the same";
    EXPECT_EQ(Database::Coin(), coins);

    // The record and level are written first because the button settles its visibility while it is
    // being created, and ActiveSelf is read straight afterwards.
    const auto button = [](int milestone, int level) {
        Database::SetPlayerDailyLoginData({.milestone = milestone});
        Database::SetLevel(level);
        Engine::Object& object = Engine::Templates::Instantiate(
            Engine::Json::Parse(R"({"name": "B", "rect": {}, "components": [{"$type": "DailyLoginButton"}]})"));
        return object.ActiveSelf();
    };
    EXPECT_TRUE(button(3, 1));
    EXPECT_FALSE(button(14, 1));
    // Configure replaces the whole set, so showDailyLoginPopup is back at its default here: level
    // 2 is hidden and level 3 shown.
    Configure({{"showDailyLoginIcon", true}});
    EXPECT_FALSE(button(0, 2)) << "at most the configured level";
    EXPECT_TRUE(button(0, 3));
    Configure({});
    EXPECT_FALSE(button(0, 3)) << "the icon is off by default";
}

}  // namespace
}  // namespace Tavimo::Runtime
