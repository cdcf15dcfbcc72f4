/*
 * Checks the piggy bank's thresholds, its deposit after a win, its purchase and its reopening. The
 * state lives in one database record of coins, a day number and a bought mark; the tests write it
 * with Store and then read it through PiggyBankData or build the component that acts on it. A
 * bought bank rests for 15 days counted from the purchase day.
 */
#include "rewards/piggybank/PiggyBank.h"

#include "RewardsFixture.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "rewards/daily/DayNumber.h"

namespace Tavimo::Runtime {
namespace {

class PiggyBankTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
    }
    // Writes the whole record at once. lastTime is a day number as DayNumber::Today gives it, not
    // a time stamp.
    static void Store(int coins, int64_t lastTime, bool bought) {
        Database::SetPlayerPiggyBankData({.storedCoin = coins, .lastTime = lastTime, .isBuy = bought});
    }
    // Builds an object with a single component named by its registered type, so a component can be
    // tried without its popup around it.
    static Engine::Object& Make(std::string_view component) {
        return Engine::Templates::Instantiate(Engine::Json::Parse(
            R"({"name": "P", "rect": {}, "components": [{"$type": ")" + std::string(component) + R"("}]})"));
    }
};

TEST_F(PiggyBankTest, FullFromSixThousandAndOpenAgainFifteenUtcDaysAfterThePurchaseDay) {
    const int64_t today = Reward::DayNumber::Today();
    struct Case {
        int coins;
        int64_t lastTime;
        bool full;
        bool reset;
    };
    // The cases sit on both sides of each limit: 5999 and 6000 coins, 14 and 15 days. A lastTime
    // of 0 does not count as a reset, even though the bought mark is set.
    for (const Case& c : {Case{5999, 0, false, false}, Case{6000, 0, true, false}, Case{9000, today - 14, true, false},
                          Case{0, today - 15, false, true}, Case{0, today - 400, false, true}}) {
        Store(c.coins, c.lastTime, true);
        EXPECT_EQ(PiggyBankData::IsFill(), c.full) << c.coins;
        EXPECT_EQ(PiggyBankData::IsReset(), c.reset) << today - c.lastTime << " days";
    }
    // Three of the fifteen days have passed, so the bank reopens at the start of the day twelve
    // days from now.
    Store(0, today - 3, true);
    EXPECT_EQ(PiggyBankData::ReopenTime(), Reward::DayNumber::StartOf(today + 12));
    EXPECT_EQ(PiggyBankData::ProgressText(6150), "6000/6000") << "shown at most full";
    EXPECT_EQ(PiggyBankData::ProgressText(150), "150/6000");
}

TEST_F(PiggyBankTest, AWinDepositsOneHundredFiftyAndSavesUnlessTheBankIsBought) {
    Store(5900, 0, false);
    auto* reward = Make("PiggyBankReward").GetComponent<UI::PiggyBank::PiggyBankReward>();
    EXPECT_TRUE(static_cast<bool>(reward->RewardAndDoEffect()));
    // 5900 + 150 = 6050, so a deposit may pass the 6000 that counts as full.
    EXPECT_EQ(PiggyBankData::StoredCoin(), 6050) << "nothing caps what it holds";
    Seconds(3);

    Store(0, Reward::DayNumber::Today(), true);
    auto* closed = Make("PiggyBankReward").GetComponent<UI::PiggyBank::PiggyBankReward>();
    closed->RewardAndDoEffect();
    EXPECT_EQ(PiggyBankData::StoredCoin(), 0);
    EXPECT_FALSE(closed->GetObject().ActiveSelf()) << "the win popup shows no bought bank";
}

TEST_F(PiggyBankTest, ThePurchaseGrantsSixThousandEmptiesAndClosesTheBankAndReopensItEmpty) {
    // Holds more than 6000 so that the grant can be told apart from the content: 100 + 6000 = 6100
    // coins, and the extra 150 are not paid out.
    Store(6150, 0, false);
    Database::SetCoin(100);
    auto bank = std::make_shared<PiggyBank>();
    EXPECT_TRUE(bank->Available());
    bank->OnReceived("c_coin_pack_2");
    EXPECT_EQ(Database::Coin(), 100) << "another product is not the bank's";
    bank->OnReceived(PiggyBank::PRODUCT_ID);
    EXPECT_EQ(Database::Coin(), 6100) << "always 6000, whatever it held";
    EXPECT_EQ(Database::PlayerPiggyBankData(),
              (PlayerPiggyBankData{.storedCoin = 0, .lastTime = Reward::DayNumber::Today(), .isBuy = true}));
    EXPECT_FALSE(bank->Available());
    EXPECT_EQ(resources, std::vector<std::string>{"Source PurchaseInShop coin 6000"});

    Make("PiggyBankDataManager");
    EXPECT_TRUE(PiggyBankData::IsBuy()) << "still resting";
    // Fifteen days in minutes. The manager made after the jump finds the rest over, and the bought
    // mark is gone.
    Skip(15 * 24 * 60);
    Make("PiggyBankDataManager");
    EXPECT_FALSE(PiggyBankData::IsBuy());
    EXPECT_TRUE(PiggyBankDataManager::setPopupPiggyBank);
    EXPECT_EQ(PiggyBankData::StoredCoin(), 0);
}

}  // namespace
}  // namespace Tavimo::Runtime
