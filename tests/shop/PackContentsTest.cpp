/*
 * Checks how pack texts such as "3000coin,2hammer" become gifts. The parser gives a list or a map
 * keyed by gift type, and the two Describe overloads write either result back as text, so one
 * string comparison covers kinds, amounts and order. Fixed cases come first, then the packs of the
 * default configuration, then a configured null.
 */
#include "../rewards/RewardsFixture.h"
#include "net/config/VeltraConfig.h"
#include "rewards/gifts/AmountGift.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "shop/IAPPackConfigUtility.h"
#include "shop/IAPPacksConfig.h"

namespace Tavimo::Runtime {
namespace {

using RemoteConfig::IAPPackConfigUtility;
using RemoteConfig::IAPPacksConfig;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

using PackContentsTest = RewardsFixture;

// The cast to a reference throws std::bad_cast for a gift that is not an AmountGift, so such a
// gift fails the test instead of being left out.
std::string Describe(const std::vector<std::shared_ptr<IGift>>& gifts) {
    std::string out;
    for (const auto& gift : gifts) {
        const auto& amount = dynamic_cast<const Reward::AmountGift&>(*gift);
        out += (out.empty() ? "" : ",") + std::to_string(amount.Value()) + amount.Currency();
    }
    return out;
}

// Checks that each gift is filed under its own dynamic type, then passes the gifts to the list
// version in the map's order.
std::string Describe(const IAPPackConfigUtility::GiftMap& gifts) {
    std::vector<std::shared_ptr<IGift>> list;
    for (const auto& [kind, gift] : gifts) {
        const IGift& made = *gift;
        EXPECT_EQ(kind, std::type_index(typeid(made)));
        list.push_back(gift);
    }
    return Describe(list);
}

TEST_F(PackContentsTest, PackTextsAreReadItemByItemAndWhatIsPassedOverIsLogged) {
    struct Case {
        std::string text;
        std::string gifts;
        size_t warnings;
    };
    // The first gift of a kind wins and a repeat is warned about. An empty piece is passed over
    // silently, while a zero amount is kept. The oversized coin number is dropped with one warning
    // and does not take the coin's place, so 7coin still counts.
    const std::vector<Case> cases = {
        {"3000coin,2hammer", "3000coin,2hammer", 0},
        {"2hammer,5hammer", "2hammer", 1},
        {"coin5,5 coin,5Coin,10info", "", 4},
        {"-777coin,12abc34coin,1swap", "1swap", 2},
        {"0coin,,1undo", "0coin,1undo", 0},
        {"buy 3swap and 2undo!", "", 1},
        {"99999999999coin,7coin,1heart", "7coin,1heart", 1},
        {"", "", 0},
    };
    for (const Case& one : cases) {
        std::vector<std::string> warned;
        // The listener writes into a local of this loop pass, so it is removed below before that
        // local dies. EXPECT carries on after a failure and still reaches the removal.
        Platform::Log::SetListener([&warned](Platform::Log::Level level, std::string_view text) {
            if (level == Platform::Log::Level::Warning) {
                warned.emplace_back(text);
            }
        });
        EXPECT_EQ(Describe(IAPPackConfigUtility::ParseGiftsListFromString(one.text)), one.gifts) << one.text;
        EXPECT_EQ(warned.size(), one.warnings) << one.text;
        Platform::Log::SetListener({});
    }
    EXPECT_EQ(Describe(IAPPackConfigUtility::ParseGiftsListFromString(static_cast<const char*>(nullptr))), "");
    // With true, kinds missing from the text are added at zero; with false they are left out of
    // the map.
    EXPECT_EQ(Describe(IAPPackConfigUtility::ParseGiftsFromString(static_cast<const char*>(nullptr), true)),
              "0coin,0hammer,0swap,0refresh,0undo,0heart,0inf_heart");
    EXPECT_EQ(IAPPackConfigUtility::KeyToGift("gem", 1), nullptr);
}

TEST_F(PackContentsTest, TheDefaultPacksGrantWhatTheirTextsSay) {
    const auto config = VeltraConfig::Instance<IAPPacksConfig>();
    EXPECT_EQ(Describe(IAPPackConfigUtility::ParseGiftsFromString(config->dailyPackValue, true)),
              "3000coin,2hammer,2swap,2refresh,2undo,30inf_heart,0heart");
    EXPECT_EQ(Describe(IAPPackConfigUtility::ParseGiftsListFromString(config->rescuePackValue)),
              "1500coin,1swap,1hammer,5heart");
    const auto daily = IAPPackConfigUtility::ParseGiftsFromString(config->dailyPackValue, false);
    EXPECT_FALSE(daily.contains(typeid(Reward::AddHeartGift)));
    ASSERT_TRUE(daily.contains(typeid(CoinGift)));
    EXPECT_EQ((*daily.Get(typeid(CoinGift)))->ToText(), "3,000");
}

TEST_F(PackContentsTest, AConfiguredNullIsAnEmptyPack) {
    Configure({{"rescuePackValue", nullptr}, {"welcomePackValue", "9coin"}});
    const auto config = VeltraConfig::Instance<IAPPacksConfig>();
    EXPECT_EQ(Describe(IAPPackConfigUtility::ParseGiftsListFromString(config->rescuePackValue)), "");
    EXPECT_EQ(Describe(IAPPackConfigUtility::ParseGiftsListFromString(config->welcomePackValue)), "9coin");
}

}  // namespace
}  // namespace Tavimo::Runtime
