/*
 * Grants the extra rewards of levels from a table keyed by level number, with one stored milestone
 * as the guard against granting twice. A win moves the milestone to its own level and, if the
 * table has an entry, claims the gifts and leaves them in static state. At start, rewarded levels
 * passed below the current one are queued and claimed one by one, the claim notice of each display
 * leading to the next.
 */
#include "session/rewards/WinRewards.h"

#include "engine/assets/Assets.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "session/winlose/WinLoseManager.h"

#include <algorithm>

namespace Tavimo::Runtime::WinLose {

namespace {

int MaxLevel() {
    return Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<LevelConfig>()->MaxLevel;
}

}  // namespace

WinRewards WinRewards::Default() {
    const auto path = Engine::Assets::Require(PATH, Engine::Assets::Kind::Data);
    Engine::Json::Reader reader;
    reader.source = path.string();
    reader.rejectUnknown = true;
    return Engine::Json::FromText<WinRewards>(Engine::Assets::ReadText(path), reader);
}

std::optional<WinRewardData> WinRewards::GetRewards(int level) const {
    const auto found = rewardsMap.find(level);
    if (found == rewardsMap.end()) {
        return std::nullopt;
    }
    return found->second;
}

void WinRewardsManager::OnStart() {
    WinLoseManager::OnWin.Subscribe(*this, [] { OnWin(); });
}

void WinRewardsManager::OnWin() {
    const int level = Database::Level();
    // With milestone 9, a win at level 10 moves it to 10; a further win there finds 10 >= 10 and
    // grants nothing. This exit leaves the earlier gifts in rewards, so readers must ask
    // IsRewarded first.
    if (level > MaxLevel() || Database::WinLevelMilestone() >= level) {
        isRewarded = false;
        return;
    }
    Database::SetWinLevelMilestone(level);
    const WinRewards table = WinRewards::Default();
    isRewarded = table.IsRewarded(level);
    if (!isRewarded) {
        rewards.clear();
        return;
    }
    // The entry has a value here, since IsRewarded has just found the key in the same table.
    rewards = table.GetRewards(level)->rewards;
    Reward::RewardDisplayUtility::Claim(rewards, "");
}

void CheckPassedWinRewards::OnStart() {
    claimQueue.clear();
    const WinRewards table = WinRewards::Default();
    const int level = Database::Level();
    // The table's own entries, in level order: a stored level far beyond the table costs nothing to pass over.
    const int milestone = Database::WinLevelMilestone();
    // With milestone 4, level 20 and entries at 5, 10 and 20, the queue gets 5 and 10, as level 20
    // is still to be won. Claiming 5 then stores 9, one short of the next level owed, and claiming
    // 10 stores 19.
    for (auto entry = table.rewardsMap.upper_bound(milestone); entry != table.rewardsMap.end(); ++entry) {
        if (entry->first >= level) {
            break;
        }
        claimQueue.push_back(entry->first);
    }
    // Levels without a reward are handled at once; each rewarded one moves the milestone when it is claimed.
    const int handled = claimQueue.empty() ? level - 1 : claimQueue.front() - 1;
    if (Database::WinLevelMilestone() < handled) {
        Database::SetWinLevelMilestone(handled);
    }
    Claim();
}

void CheckPassedWinRewards::Claim() {
    if (claimQueue.empty()) {
        return;
    }
    const int level = claimQueue.front();
    claimQueue.pop_front();
    const WinRewards table = WinRewards::Default();
    const std::vector<std::shared_ptr<IGift>> gifts = table.GetRewards(level)->rewards;
    Reward::RewardDisplayUtility::Claim(gifts, WHERE);
    // Stored with the claim: up to the next level still owed, or to the last one passed.
    const int handled = claimQueue.empty() ? Database::Level() - 1 : claimQueue.front() - 1;
    // The maximum keeps the milestone from moving back if it already stands higher.
    Database::SetWinLevelMilestone(std::max(Database::WinLevelMilestone(), handled));
    // Subscribed once and before the first display opens; a second subscription would claim two
    // levels per notice. When the queue is empty, further notices end at the top of Claim.
    if (!subscribed) {
        subscribed = true;
        GiftPackageDisplay::OnClaimReward.Subscribe(*this, [this] { Claim(); });
    }
    Reward::RewardDisplayUtility::Show(gifts, DESCRIPTION + std::to_string(level));
}

}  // namespace Tavimo::Runtime::WinLose
