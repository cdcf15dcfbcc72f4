#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "rewards/gifts/IGift.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tavimo::Runtime::WinLose {

/// The extra reward of one level.
struct WinRewardData {
    int level = 0;
    std::vector<std::shared_ptr<IGift>> rewards;

    DESCRIBE(WinRewardData, (), (level, rewards))
};

/// The levels that carry an extra reward for their first win, by level number (the data asset
/// "win-level-rewards").
struct WinRewards {
    static constexpr const char* PATH = "Assets/Tavimo/ScriptableObjects/WinRewards/WinLevelRewards.asset";

    /// Read from the asset at every use.
    static WinRewards Default();

    bool IsRewarded(int level) const { return rewardsMap.contains(level); }
    /// A copy of the level's entry: new lists of the same gifts. None for a level without a reward.
    std::optional<WinRewardData> GetRewards(int level) const;

    std::map<int, WinRewardData> rewardsMap;

    DESCRIBE(WinRewards, (), (rewardsMap))
};

/// Grants a level's extra reward on its first win and leaves the gifts for the level-end effect chain to show. The
/// player record keeps the highest level whose reward has been handled.
class WinRewardsManager : public Engine::Component {
public:
    /// The last win granted a level reward.
    static bool IsRewarded() { return isRewarded; }
    static const std::vector<std::shared_ptr<IGift>>& Rewards() { return rewards; }

    /// The win handler; the win has not yet advanced the player's level.
    static void OnWin();

protected:
    void OnStart() override;

private:
    static inline bool isRewarded = false;
    static inline std::vector<std::shared_ptr<IGift>> rewards;

    DESCRIBE(WinRewardsManager, (), ())
};

/// Catches up, one reward display after another, the rewards of levels passed without a win of their own (a level
/// reached by other means). Each claimed level moves the stored milestone on at once, so a player who leaves between
/// two displays keeps what is still due.
class CheckPassedWinRewards : public Engine::Component {
public:
    static constexpr const char* WHERE = "Win_Reward";
    static constexpr const char* DESCRIPTION = "Completed level ";

    void Claim();
    size_t Queued() const { return claimQueue.size(); }

protected:
    void OnStart() override;

private:
    std::deque<int> claimQueue;
    bool subscribed = false;

    DESCRIBE(CheckPassedWinRewards, (), ())
};

}  // namespace Tavimo::Runtime::WinLose
