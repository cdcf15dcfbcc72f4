#pragma once

#include "net/config/VeltraConfig.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Event::ClanBattle {

struct ClanBattleRewardConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// Rewards of the clan's rank. Only the counts are read, largest first, and each becomes that many coins.
    std::string clanBattleRankRewards = "3000coin,2000coin,1500coin,1000coin,500coin";
    /// Rewards of the player's rank inside the clan, in rank order.
    std::string clanBattleMemberRewards = "2swap,2hammer,2refresh";

    DESCRIBE(ClanBattleRewardConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (clanBattleRankRewards, clanBattleMemberRewards))
};

/// One rank's reward; `rank` is 1-based.
struct ClanBattleRewardData {
    int rank = 0;
    std::string sprite;
    std::shared_ptr<IGift> gift;

    std::string AmountText() const { return gift ? gift->ToText() : std::string(); }
};

/// The battle's rank rewards as the remote configuration gives them when asked.
class ClanBattleFetchRewards {
public:
    /// Coins, the largest count for rank 1, whatever keys the configuration names.
    static std::vector<std::shared_ptr<IGift>> FetchClanRewards();
    /// In the order written; an item that names no gift is left out, and the ranks after it move up.
    static std::vector<std::shared_ptr<IGift>> FetchParticipantRewards();
};

/// "1st", "2nd", "3rd", else the number and "th".
std::string GetRankCount(int rank);

/// The claim of a finished battle's rewards, which the home screen and the popup share. The rewards are paid once
/// per battle: paying marks the battle paid on this device before the server is told, and a battle the server still
/// offers while it is marked is only claimed again, without paying. An answer that no longer offers a claim
/// clears the mark for the next battle.
class ClanBattleClaim {
public:
    static constexpr const char* PaidKey = "ClanBattlePaidClaim";

    static bool Paid();
    /// Pays the two gifts (either may be null) with their titles, the clan's first and the member's once the
    /// first display has been taken; then tells the server.
    static void Pay(std::shared_ptr<IGift> clanGift, const std::string& clanTitle, std::shared_ptr<IGift> memberGift,
                    const std::string& memberTitle);
    /// Tells the server again about a battle that was paid.
    static void Resend();
    static void Forget();
};

}  // namespace Tavimo::Runtime::Event::ClanBattle
