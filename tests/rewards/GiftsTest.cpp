/*
 * Checks the gift kinds and what they do to the player's data: claiming, text, parsing, packaging,
 * combining and icons. A gift string or JSON becomes a list of shared gifts in which a bad or null
 * item stays as an empty pointer, so positions are kept and later steps must pass over it.
 * Claiming writes the balance and logs a source record, while coin counters are told separately
 * through onCoinChange. The fixture collects the log lines in resources, which lets the tests
 * check amounts and order together.
 */
#include "RewardsFixture.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Label.h"
#include "rewards/coins/CoinBar.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/GiftConfigUtility.h"
#include "rewards/gifts/GiftPackage.h"
#include "rewards/gifts/GiftSpriteManifest.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"
#include "rewards/gifts/RewardCombiner.h"

namespace Tavimo::Runtime {
namespace {

using namespace Reward;
using Event::GiftConfigUtility;

using GiftsTest = RewardsFixture;

/// "2000 coin", "1 hammer", "-" for an empty entry.
std::vector<std::string> Describe(const std::vector<std::shared_ptr<IGift>>& gifts) {
    std::vector<std::string> out;
    for (const auto& gift : gifts) {
        // The cast gives null both for an empty pointer and for a gift that holds no amount, so
        // "-" stands for either. A test that must tell them apart has to compare the pointers.
        const auto* amount = dynamic_cast<const AmountGift*>(gift.get());
        out.push_back(amount ? std::to_string(amount->Value()) + " " + amount->Currency() : "-");
    }
    return out;
}

// Power-up claims raise one PowerUpSignal each, whatever the amount, so four claims give 4
// although 14 items were added.
TEST_F(GiftsTest, EachKindClaimsItsAmountIntoThePlayerDataAndLogsOneSourceRecord) {
    Database::SetCoin(10);
    Database::SetHammerAmount(0);
    Database::SetSwapAmount(0);
    Database::SetRefreshAmount(0);
    Database::SetUndoAmount(0);
    int powerUps = 0;
    Engine::Tracked listener;
    Engine::Signals::Subscribe<PowerUpSignal>(listener, [&powerUps](const PowerUpSignal&) { ++powerUps; });
    int coinNotices = 0;
    CoinManager::onCoinChange.Subscribe(listener, [&coinNotices](int) { ++coinNotices; });

    CoinGift().ClaimGift("Win");
    HammerGift(3).ClaimGift("Shop");
    SwapGift(2).ClaimGift("Shop");
    RefreshGift(4).ClaimGift("Shop");
    UndoGift(5).ClaimGift("Shop");
    EXPECT_EQ(Database::Coin(), 11) << "a gift made without an amount holds 1";
    EXPECT_EQ(Database::HammerAmount(), 3);
    EXPECT_EQ(Database::SwapAmount(), 2);
    EXPECT_EQ(Database::RefreshAmount(), 4);
    EXPECT_EQ(Database::UndoAmount(), 5);
    EXPECT_EQ(powerUps, 4);
    EXPECT_EQ(coinNotices, 0) << "coins raise no notice by themselves";

    // Starting from 5 lives, losing 3 leaves 2 and the first gift makes 4. The second would make 6
    // and is held at 5, yet its log record still says 2: the log holds the gift's amount, not the
    // lives gained.
    Hearts().LossHeart(3);
    AddHeartGift(2).ClaimGift("Gift");
    EXPECT_EQ(Hearts().HeartCount(), 4);
    AddHeartGift(2).ClaimGift("Gift");
    EXPECT_EQ(Hearts().HeartCount(), 5) << "never above the maximum";
    InfHeartGift(30).ClaimGift("Gift");
    // The amount is in minutes, counted from the fixture's clock at 12:00.
    EXPECT_EQ(Hearts().EndInfHeartTime(), At(12, 30));

    EXPECT_EQ(resources, (std::vector<std::string>{"Source Win coin 1", "Source Shop hammer 3", "Source Shop swap 2",
                                                   "Source Shop refresh 4", "Source Shop undo 5", "Source Gift heart 2",
                                                   "Source Gift heart 2", "Source Gift inf_heart 30"}));
}

TEST_F(GiftsTest, AmountsReadWithThousandsSeparatorsAndInfiniteLivesAsHoursAndMinutes) {
    EXPECT_EQ(CoinGift(12500).ToText(), "12,500");
    EXPECT_EQ(CoinGift(1234567).ToText(), "1,234,567");
    EXPECT_EQ(CoinGift(999).ToText(), "999");
    // A format given by the caller replaces the thousands separators; "D2" pads to at least two
    // digits.
    EXPECT_EQ(CoinGift(7).ToText("D2"), "07");
    // 90 minutes split into 1 hour and 30 minutes. A zero minute part is left out, so 120 reads
    // "2h".
    EXPECT_EQ(InfHeartGift(90).ToTimeText("h", "m"), "1h30m");
    EXPECT_EQ(InfHeartGift(120).ToTimeText("h", "m"), "2h");
    auto sum = CoinGift(5).Add(CoinGift(7));
    EXPECT_EQ(Describe({sum}), (std::vector<std::string>{"12 coin"}));
    // Adding a gift of another kind is ignored and the result keeps the left side's amount.
    EXPECT_EQ(Describe({CoinGift(5).Add(HammerGift(7))}), (std::vector<std::string>{"5 coin"}));
}

// A refused purchase must leave both the balance and the log untouched. The limit is inclusive: 99
// is too little for 100, while exactly 100 is enough and leaves 0.
TEST_F(GiftsTest, SpendingNeedsEnoughCoinsAndLogsASinkRecordOnlyWhenItSpends) {
    Database::SetCoin(99);
    EXPECT_FALSE(Coins().CheckAndSpendCoin(100, "RefillHeart"));
    EXPECT_EQ(Database::Coin(), 99);
    EXPECT_TRUE(resources.empty());
    // AddCoin writes no record of its own, which is why the sink record is the only entry at the
    // end.
    Coins().AddCoin(1);
    EXPECT_TRUE(Coins().CheckEnoughCoin(100));
    EXPECT_TRUE(Coins().CheckAndSpendCoin(100, "RefillHeart"));
    EXPECT_EQ(Database::Coin(), 0);
    EXPECT_EQ(resources, (std::vector<std::string>{"Sink RefillHeart coin 100"}));
}

// 2147483640 + 25 is 18 more than an int can hold, so the sum has to be limited before it is
// stored. The second case reaches the limit with a parsed gift, the largest amount the parser
// accepts.
TEST_F(GiftsTest, CoinsHoldAtTheLargestBalanceInsteadOfWrappingToADebt) {
    constexpr int TOP = std::numeric_limits<int>::max();
    Database::SetCoin(2'147'483'640);
    CoinGift(25).ClaimGift("Win");
    EXPECT_EQ(Database::Coin(), TOP);
    Database::SetCoin(100);
    for (const auto& gift : GiftConfigUtility::ParseGiftsListFromString("2147483647coin")) {
        gift->ClaimGift("Event");
    }
    EXPECT_EQ(Database::Coin(), TOP);
    EXPECT_TRUE(Coins().CheckAndSpendCoin(TOP, "Shop"));
    EXPECT_EQ(Database::Coin(), 0);
}

// The bar has two sources: it reads the stored balance each time it is enabled, and between those
// moments shows only the values it is notified of. This is what lets a flight count up to a
// balance that is already stored.
TEST_F(GiftsTest, ACoinBarShowsTheBalanceWhenEnabledThenWhatTheNoticeSays) {
    Database::SetCoin(1250);
    Engine::Object& object = Engine::Templates::Instantiate(Engine::Json::Parse(R"({
        "name": "Coins", "rect": {},
        "components": [{"$type": "Label"}, {"$type": "CoinBar", "amountText": "Coins"}]})"));
    auto& label = *object.GetComponent<Engine::UI::Label>();
    EXPECT_EQ(label.GetText(), "1,250");
    Coins().OnCoinChange(40);
    EXPECT_EQ(label.GetText(), "40") << "the bar shows what it is told, not the stored balance";
    object.SetActive(false);
    Coins().OnCoinChange(7);
    EXPECT_EQ(label.GetText(), "40") << "a disabled bar does not listen";
    object.SetActive(true);
    EXPECT_EQ(label.GetText(), "1,250");
}

TEST_F(GiftsTest, GiftStringsAreReadItemByItemAndAnItemThatIsNotWhollyAGiftIsAnEmptyEntry) {
    struct Case {
        std::string text;
        std::vector<std::string> gifts;
    };
    // An item must be a number directly followed by a known kind, in any letter case. Bad items
    // keep their place in the result, and an empty string still counts as one empty item. The
    // short key "inf" gives the currency "inf_heart".
    const std::vector<Case> cases = {
        {"2000coin,1hammer,1refresh", {"2000 coin", "1 hammer", "1 refresh"}},
        {"30inf,5HEART,2Swap,3undo", {"30 inf_heart", "5 heart", "2 swap", "3 undo"}},
        {"x7coin,-777coin,12abc34coin,1hammer2swap", {"-", "-", "-", "-"}},  // only a whole item is a gift
        {"1coin,,2coin", {"1 coin", "-", "2 coin"}},
        {"1 coin,2coins,coin,5", {"-", "-", "-", "-"}},
        {"", {"-"}},
        {"99999999999coin,5coin", {"-", "5 coin"}},  // too large for an int: a bad item, not a throw
        {"2147483647coin", {"2147483647 coin"}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(Describe(GiftConfigUtility::ParseGiftsListFromString(one.text)), one.gifts) << one.text;
    }
    // The lookup itself takes lower-case keys only, although "5HEART" is accepted as part of a
    // gift string.
    EXPECT_EQ(GiftConfigUtility::KeyToGift("Coin", 3), nullptr);
    EXPECT_EQ(Describe({GiftConfigUtility::KeyToGift("coin", 3)}), (std::vector<std::string>{"3 coin"}));

    // This reader also keeps the number, so an unknown kind such as "3gems" gives no gift but
    // still the value 3. An item with no number at all becomes a coin gift of 0, where the plain
    // list reader would give an empty entry.
    const auto pairs = GiftConfigUtility::ParseGiftsWithValueListFromString("4coin,3gems,nothing");
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(Describe({pairs[0].first}), (std::vector<std::string>{"4 coin"}));
    EXPECT_EQ(pairs[1], std::make_pair(std::shared_ptr<IGift>(), 3));
    EXPECT_EQ(Describe({pairs[2].first}), (std::vector<std::string>{"0 coin"}));
    EXPECT_EQ(pairs[2].second, 0);
}

TEST_F(GiftsTest, APackageClaimsEveryGoodGiftInOrderPassingOverBadOnes) {
    // "$type" is accepted both as a short name and with its namespaces, and the null entry is kept
    // in the list.
    const std::string json = R"({"giftPackage": [{"$type": "CoinGift", "amount": 300}, null,
        {"$type": "Tavimo.Runtime.Reward.HammerGift", "amount": 2}]})";
    Database::SetHammerAmount(0);
    Database::SetUndoAmount(0);
    const auto package = Engine::Json::FromText<GiftPackage>(json);
    package.Claim("DailyLogin");
    // Relies on the fixture starting with no coins, as this test sets the other two amounts but
    // not this one. The second package then adds 50 to reach 350.
    EXPECT_EQ(Database::Coin(), 300);
    EXPECT_EQ(Database::HammerAmount(), 2);
    // Writing the package back keeps each type name as it was read, short or full, and the null in
    // its place.
    EXPECT_EQ(Engine::Json::ToText(package), R"({"giftPackage":[{"$type":"CoinGift","amount":300},null,)"
                                             R"({"$type":"Tavimo.Runtime.Reward.HammerGift","amount":2}]})");

    GiftPackage parsed{GiftConfigUtility::ParseGiftsListFromString("50coin,bad,1undo")};
    parsed.Claim("Event");
    EXPECT_EQ(Database::Coin(), 350);
    EXPECT_EQ(Database::UndoAmount(), 1);
}

// Seven gifts become four: the one with no combiner comes first as the same object, then one new
// gift per kind, 1 + 1 swaps, 100 + 50 coins and 30 + 15 minutes.
TEST_F(GiftsTest, CombiningSumsEachKindAfterTheGiftsThatHaveNoCombiner) {
    EXPECT_TRUE(RewardCombiner::Combine({}).empty());
    auto coins = std::make_shared<CoinGift>(50);
    const Gifts alone = RewardCombiner::Combine({coins});
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0], coins) << "a lone gift comes back as itself";

    /// A kind without a combiner, as the bricks are.
    class OtherGift : public IGift {
        std::string ToText() const override { return "other"; }
    };
    auto other = std::make_shared<OtherGift>();
    const Gifts mixed = RewardCombiner::Combine(
        {std::make_shared<SwapGift>(1), std::make_shared<CoinGift>(100), other, std::make_shared<SwapGift>(1),
         std::make_shared<CoinGift>(50), std::make_shared<InfHeartGift>(30), std::make_shared<InfHeartGift>(15)});
    ASSERT_EQ(mixed.size(), 4u);
    // Compared by pointer, since Describe would print "-" for a gift without an amount.
    EXPECT_EQ(mixed[0], other);
    EXPECT_EQ(Describe({mixed[1], mixed[2], mixed[3]}),
              (std::vector<std::string>{"2 swap", "150 coin", "45 inf_heart"}));
    EXPECT_EQ(coins->Value(), 50) << "inputs are left as they were";
}

// The manifest is shared, so asking for the default twice gives the same object. Each icon must
// also exist as an image asset, which catches a sprite name that matches no file.
TEST_F(GiftsTest, TheSpriteManifestNamesAnIconForEveryKindOfTheRewardsCore) {
    const auto* manifest = Event::GiftSpriteManifest::Default();
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest, Event::GiftSpriteManifest::Default());
    for (const auto& gift :
         GiftConfigUtility::ParseGiftsListFromString("1coin,1heart,1inf,1hammer,1swap,1refresh,1undo")) {
        // typeid on a reference to a polymorphic class gives the type of the object itself, such
        // as CoinGift. Taken from the shared pointer it would be the pointer's type, and no entry
        // would match.
        const IGift& kind = *gift;
        const auto* entry = manifest->Get(typeid(kind));
        ASSERT_NE(entry, nullptr) << gift->ToText();
        EXPECT_TRUE(Engine::Assets::Find(entry->sprite, Engine::Assets::Kind::Image)) << entry->sprite;
    }
    // An unknown type gives null here, unlike the view pool, which throws.
    EXPECT_EQ(manifest->Get(typeid(int)), nullptr);
}

}  // namespace
}  // namespace Tavimo::Runtime
