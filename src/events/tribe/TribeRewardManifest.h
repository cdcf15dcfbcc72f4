#pragma once

#include "engine/records/Json.h"
#include "rewards/gifts/IGift.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Event::TribeBattle {

/// One final rank's reward: the gifts come from the remote configuration, the icon from the asset.
struct TribeRewardData {
    int rank = 0;
    std::string iconSprite;
    /// Items of the configured gift list that name no gift are left out.
    std::vector<std::shared_ptr<IGift>> gifts;

    DESCRIBE(TribeRewardData, (), (rank, iconSprite))
};

/// One tier of personal rank: the member ranks from `memberRankMin` to `memberRankMax`, both included.
struct TribeMemberRewardData : TribeRewardData {
    int memberRankMin = 1;
    int memberRankMax = 1;

    bool Holds(int memberRank) const { return memberRank >= memberRankMin && memberRank <= memberRankMax; }

    DESCRIBE(TribeMemberRewardData, (TribeRewardData), (memberRankMin, memberRankMax))
};

/// The gifts of each final tribe rank (`tribeBattleRankRewards`, ranks separated by ";", rank 1 first) with the
/// asset's icon of that rank. The configuration is the one current when the manifest was made; the table is built
/// on the first look-up and then held. A configured rank beyond the asset's rows has no icon to show and no row.
class TribeRewardManifest {
public:
    static constexpr const char* Path = "EventTribeBattle/TribeRewardManifest";

    /// The asset, loaded once, with the configuration of that moment; an empty table when the asset is missing.
    static TribeRewardManifest& Default();

    /// Null for a rank without a row.
    const TribeRewardData* Get(int rank);
    /// The rows as the configuration gives them, built anew at each call.
    std::vector<TribeRewardData> RewardArrayConfig() const;

    std::vector<TribeRewardData> rewardArray;
    /// The configured gift lists.
    std::string rewardConfig;

    DESCRIBE(TribeRewardManifest, (), (rewardArray))

private:
    std::optional<std::map<int, TribeRewardData>> rewardMap;
};

/// The gifts of each tier of personal rank (`tribeBattlMemberRewards`, tier 1 first), with the asset's icon and
/// member-rank range of that tier. A configured tier beyond the asset's rows has no range and no row.
class TribeMemberRewardManifest {
public:
    static constexpr const char* Path = "EventTribeBattle/TribeMemberRewardManifest";

    static TribeMemberRewardManifest& Default();

    /// The tier whose range holds this member rank, or null.
    const TribeMemberRewardData* Get(int memberRank);
    std::vector<TribeMemberRewardData> RewardArrayConfig() const;

    std::vector<TribeMemberRewardData> rewardArray;
    std::string rewardConfig;

    DESCRIBE(TribeMemberRewardManifest, (), (rewardArray))

private:
    std::optional<std::vector<TribeMemberRewardData>> rewardMap;
};

}  // namespace Tavimo::Runtime::Event::TribeBattle
