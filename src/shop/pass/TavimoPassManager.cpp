/*
 * Rolls the stored pass season forward with the clock and applies what the purchase grants. On
 * creation an ended season is first aligned to the configured milestone; FetchData then sizes the
 * claims, sets the benefits and restarts a season that is still over. Both restart paths meet in
 * ClearSeason, which writes the emptied record. The debounce flag is static, so it is shared
 * between instances and outlives each of them.
 */
#include "shop/pass/TavimoPassManager.h"

#include "engine/tweens/Tweens.h"
#include "framework/services/Service.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/hearts/IHeartSystem.h"
#include "rewards/time/TimeSchedulers.h"

namespace Tavimo::Runtime::Iap {
namespace {

constexpr float FETCH_DEBOUNCE_SECONDS = 2;

Platform::TimeSpan Season() {
    return Platform::TimeSpan::FromDays(PASS_DAY_DURATION);
}

Platform::DateTime Start(TavimoPassGameData& record) {
    return record.startTime.ToDateTime(Platform::DateTimeKind::Utc);
}

}  // namespace

Platform::DateTime ExpiredDay(TavimoPassGameData record) {
    return Start(record) + Season();
}

const TavimoPassData& TavimoPassManager::TavimoPassData() const {
    // Static, so that the returned reference stays valid when no tier data is set.
    static const Iap::TavimoPassData none;
    return tavimoPassData.data ? *tavimoPassData.data : none;
}

std::vector<TavimoPassItemData> TavimoPassManager::TavimoPassItemData(const Iap::TavimoPassData& asset) {
    return std::vector<Iap::TavimoPassItemData>(asset.itemsPassData.size());
}

void TavimoPassManager::OnCreate() {
    Singleton<TavimoPassManager>::OnCreate();
    if (Destroyed()) {
        return;
    }
    // Runs before the fetch on purpose. ResetData would first move the season to one that holds
    // now, and this step, which leaves a running season alone, would then skip the alignment.
    UpdateStartTime();
    FetchData();
}

void TavimoPassManager::OnDisable() {
    // The kill below drops the delay that would have cleared this flag; left set, it would block
    // FetchData from then on.
    hasFetch = false;
    Engine::Tweens::Kill(GetTransform());
}

void TavimoPassManager::FetchData() {
    if (hasFetch) {
        return;
    }
    hasFetch = true;
    // Tied to the transform so that OnDisable can cancel it. The flag goes up before the work, so
    // a nested call returns at once.
    Engine::Tweens::Delay(FETCH_DEBOUNCE_SECONDS).SetUpdate(true).SetTarget(GetTransform()).OnComplete([] {
        hasFetch = false;
    });
    CheckClaimArray();
    CheckBenefits();
    if (Platform::Clock::UtcNow() > ExpiredDay(Database::TavimoPass())) {
        ResetData();
    }
}

void TavimoPassManager::CheckClaimArray() {
    TavimoPassGameData record = Database::TavimoPass();
    const size_t tiers = TavimoPassData().itemsPassData.size();
    if (!record.tavimoPassItemData || record.tavimoPassItemData->empty()) {
        record.tavimoPassItemData = TavimoPassItemData(TavimoPassData());
        Database::SetTavimoPass(record);
        return;
    }
    std::vector<Iap::TavimoPassItemData>& claims = *record.tavimoPassItemData;
    // Claims only grow: 20 stored against 25 tiers gains five blank ones at the end, while a list
    // longer than the tiers is kept whole.
    if (claims.size() < tiers) {
        claims.resize(tiers);
        Database::SetTavimoPass(record);
    }
}

void TavimoPassManager::CheckBenefits() {
    const bool bought = Database::TavimoPass().available;
    HeartSystem::HeartData hearts = Database::HeartData();
    const int maxHeart = bought ? MAX_HEART : HeartSystem::HeartData::HeartMaxCount;
    // Written only on a real change, and stored before the heart system is told, so that it can
    // find the new maximum in the store.
    if (hearts.maxHeart != maxHeart) {
        hearts.maxHeart = maxHeart;
        Database::SetHeartData(hearts);
        Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().OnUpdateData();
    }
    PlayerProfile profile = Database::Profile();
    const int fontId = bought ? 1 : 0;
    if (profile.fontId != fontId) {
        profile.fontId = fontId;
        Database::SetProfile(profile);
    }
}

void TavimoPassManager::ResetData() {
    TavimoPassGameData record = Database::TavimoPass();
    const Platform::DateTime start = Start(record);
    // Whole periods come from integer division: 75 days after the start, 75 / 30 * 30 = 60, so the
    // start moves 60 days and the new season is 15 days old. This keeps the boundaries on the old
    // 30-day grid instead of restarting from now.
    const int64_t days = (Platform::Clock::UtcNow() - start).Days();
    ClearSeason(start +
                Platform::TimeSpan::FromDays(static_cast<double>(days / PASS_DAY_DURATION * PASS_DAY_DURATION)));
}

void TavimoPassManager::ClearSeason(const Platform::DateTime& start) {
    TavimoPassGameData record = Database::TavimoPass();
    record.startTime = TimeUtility::DateTimeData(start);
    record.available = false;
    record.recentExp = 0;
    record.recentExpInIcon = 0;
    record.currentExp = 0;
    record.tavimoPassItemData = TavimoPassItemData(TavimoPassData());
    PlayerProfile profile = Database::Profile();
    if (profile.fontId != 0) {
        profile.fontId = 0;
        Database::SetProfile(profile);
    }
    // Has to be stored before CheckBenefits, which reads the purchase from the store and would
    // otherwise still find the old one.
    Database::SetTavimoPass(record);
    CheckBenefits();
}

void TavimoPassManager::UpdateStartTime() {
    using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;
    bool canParse = false;
    const Platform::DateTime parsed = TimeUtility::TimeConverter::ParseStringToDate(
        VeltraConfig::Instance<Tavimo::RemoteConfig::TavimoPassStartTimeConfig>()->endTimeMilestone, canParse);
    // An unreadable milestone leaves the record as it is; FetchData can still roll the season from
    // its own start.
    if (!canParse) {
        return;
    }
    // Keeps the same ticks and only marks them as UTC, so the value compares directly with the
    // clock and the season's end.
    const Platform::DateTime milestone(parsed.Ticks(), Platform::DateTimeKind::Utc);
    const Platform::DateTime now = Platform::Clock::UtcNow();
    const Platform::DateTime end = ExpiredDay(Database::TavimoPass());
    if (now <= end) {
        return;
    }
    // The season that ended is cleared here as well: moving its start alone would carry its purchase, experience
    // and claims into the new period, where no later check would find the season over.
    if (end < milestone) {
        // Makes the season end exactly on the milestone. If that has passed too, a later FetchData
        // moves it on in 30-day steps.
        ClearSeason(milestone - Season());
        return;
    }
    // The season's end is at or after the milestone here and now is later still, so the count is
    // not negative.
    const int64_t days = (now - milestone).Days();
    if (days % PASS_DAY_DURATION == 0) {
        return;
    }
    // Drops the days already spent in the current period: 75 days past the milestone gives 75 - 15
    // = 60, the latest boundary.
    ClearSeason(milestone + Platform::TimeSpan::FromDays(static_cast<double>(days - days % PASS_DAY_DURATION)));
}

}  // namespace Tavimo::Runtime::Iap
