#pragma once

#include "net/config/VeltraConfig.h"

#include <array>
#include <string>

namespace Tavimo::Runtime::Event::TribeBattle {

/// The tribe battle's rewards as the remote configuration gives them: gift lists for each final tribe rank and for
/// each tier of personal rank (ranks and tiers separated by ";"), and the coins of one match for a win, a draw and
/// a loss. The member key is spelt as the configuration names it.
struct TribeBattleRewardConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    std::string tribeBattleRankRewards =
        "2500coin,3refresh,3swap,3hammer;2000coin,2swap;1500coin,1hammer,1refresh;1000coin,1refresh;500coin";
    std::string tribeBattlMemberRewards = "4swap;4hammer;4refresh";
    std::string tribeBattleMatchCoin = "50,25,25";

    DESCRIBE(TribeBattleRewardConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (tribeBattleRankRewards, tribeBattlMemberRewards, tribeBattleMatchCoin))
};

/// The reward of one match by its result: above 0 a win, 0 a draw, below 0 a loss. Drums are shown and logged,
/// never stored.
class TribeMatchReward {
public:
    static constexpr std::array<int, 3> DEFAULT_COINS{50, 25, 25};
    static constexpr int WinDrum = 2;
    static constexpr int DrawDrum = 1;
    static constexpr int LoseDrum = 0;

    /// Win, draw and loss coins from a configured text; the default triple when it does not hold three whole
    /// numbers of 0 or more.
    static std::array<int, 3> ParseCoins(const std::string& text);

    static int GetCoinReward(int result);
    static int GetDrumReward(int result);
};

}  // namespace Tavimo::Runtime::Event::TribeBattle
