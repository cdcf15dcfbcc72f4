/*
 * Turns a match result into its coins and drums, with the coins read from a configured text such
 * as "50,25,25" and the drums from fixed constants.
 */
#include "events/tribe/TribeBattleRewardConfig.h"

#include <charconv>
#include <string_view>

namespace Tavimo::Runtime::Event::TribeBattle {

// Each pass takes the text up to the next comma and strips its spaces, so "50, 25,25" is accepted,
// while "50,,25" and "50,25" give DEFAULT_COINS.
std::array<int, 3> TribeMatchReward::ParseCoins(const std::string& text) {
    std::array<int, 3> coins{};
    std::string_view rest = text;
    for (size_t index = 0; index < coins.size(); ++index) {
        const size_t comma = rest.find(',');
        std::string_view part = rest.substr(0, comma);
        while (!part.empty() && part.front() == ' ') {
            part.remove_prefix(1);
        }
        while (!part.empty() && part.back() == ' ') {
            part.remove_suffix(1);
        }
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), coins[index]);
        // Parsing stops at the first character that is not a digit without reporting an error, so
        // the test of the end is what refuses "2x".
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || coins[index] < 0) {
            return DEFAULT_COINS;
        }
        if (comma == std::string_view::npos) {
            return index + 1 == coins.size() ? coins : DEFAULT_COINS;
        }
        rest.remove_prefix(comma + 1);
    }
    // Parts beyond the third are not read.
    return coins;
}

int TribeMatchReward::GetCoinReward(int result) {
    // Parsed at the first call and then held, so a configuration that changes later does not alter
    // the coins.
    static const std::array<int, 3> coins =
        ParseCoins(Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<TribeBattleRewardConfig>()
                       ->tribeBattleMatchCoin);
    return result > 0 ? coins[0] : result == 0 ? coins[1] : coins[2];
}

int TribeMatchReward::GetDrumReward(int result) {
    return result > 0 ? WinDrum : result == 0 ? DrawDrum : LoseDrum;
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
