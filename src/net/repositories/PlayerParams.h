/*
 * Passes each call straight to VPlayerInfoRepo and holds no state of its own, so caching, locking
 * and storage keys are settled there. The two ad counts share one pair of repository functions and
 * differ only in the ad type passed.
 */
#pragma once

#include "net/repositories/VPlayerInfoRepo.h"

#include <string>

namespace Veltra::VeltraCore::Scripts::Utils::Data {

/// The player facts a game may read or set, passed to the player-info repository.
class PlayerParams {
public:
    using Repo = Repositories::News::VPlayerInfoRepo;
    using AdType = Repo::Ad::AdType;

    static std::string AccountID() { return Repo::AccountID(); }
    static void SetAccountID(const std::string& id) { Repo::SetAccountID(id); }
    static std::string AbTestingVariable() { return Repo::AbTestingVariable(); }
    static std::string AbTestingValue() { return Repo::AbTestingValue(); }
    static Platform::DateTime FirstLoginDate() { return Repo::FirstLoginDate(); }
    static int MaxPassedLevel() { return Repo::MaxPassedLevel(); }
    /// Only raises it.
    static void SetMaxPassedLevel(int level) { Repo::SetMaxPassedLevel(level); }
    static int InterstitialAdCount() { return Repo::Ad::AdCountOf(AdType::Interstitial); }
    // Replaces the count, does not add to it: setting 3 and then 5 leaves 5.
    static void SetInterstitialAdCount(int count) { Repo::Ad::SetAdCountOf(AdType::Interstitial, count); }
    static int RewardAdCount() { return Repo::Ad::AdCountOf(AdType::Reward); }
    static void SetRewardAdCount(int count) { Repo::Ad::SetAdCountOf(AdType::Reward, count); }
    // The first call in a process may count a new session; later calls return the same number.
    static int SessionId() { return Repo::SessionId(); }
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Data
