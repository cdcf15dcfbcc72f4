#pragma once

#include "engine/records/Json.h"
#include "framework/singletons/Singleton.h"
#include "net/userdata/ShopData.h"
#include "platform/Time.h"
#include "shop/pass/TavimoPassData.h"

#include <vector>

namespace Tavimo::Runtime::Iap {

/// Days a season lasts.
constexpr int PASS_DAY_DURATION = 30;

/// When the season of `record` ends: its start plus 30 days, in UTC.
Platform::DateTime ExpiredDay(TavimoPassGameData record);

/// Keeps the stored season consistent with the tiers and the clock: a claim flag for every tier, eight lives and the
/// golden name while the pass is bought, and a clean new season once one is over. Seasons are 30-day periods from
/// the configured end of one (`endTimeMilestone`). It must be placed in every scene that reads the pass: one made by
/// `Instance` in a scene without it has no tiers.
class TavimoPassManager : public Singleton<TavimoPassManager> {
public:
    static constexpr int EXECUTION_ORDER = 10;
    static constexpr int MAX_HEART = 8;

    /// Never null; empty for a bare manager.
    const TavimoPassData& TavimoPassData() const;

    /// Brings the stored record up to date; at most once in two seconds of real time.
    void FetchData();

    /// One empty claim record per tier.
    static std::vector<TavimoPassItemData> TavimoPassItemData(const Iap::TavimoPassData& asset);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    /// Grows the stored claims to the number of tiers, keeping those made.
    void CheckClaimArray();
    /// Eight lives and the golden name while the pass is bought, five and the plain name otherwise.
    static void CheckBenefits();
    /// Moves the start to the 30-day period that holds now and clears everything of the season that ended.
    void ResetData();
    /// Aligns an ended season's start to the configured period boundaries.
    void UpdateStartTime();
    /// What a new season starts from, at `start`.
    void ClearSeason(const Platform::DateTime& start);

    static inline bool hasFetch = false;

    TavimoPassDataField tavimoPassData;

    DESCRIBE(TavimoPassManager, (), (tavimoPassData))
};

}  // namespace Tavimo::Runtime::Iap
