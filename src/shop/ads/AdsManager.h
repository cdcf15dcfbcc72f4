#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"
#include "shop/ads/AdsBreakPopup.h"

#include <functional>
#include <optional>
#include <string>

namespace Tavimo::Runtime {

/// When the game shows interstitials of its own accord. At a level's end, every `countToShowAd`-th step on (next
/// level, retry, home) shows one from `minLevelShowAds` on. During a level, an optional ad break counts down from the
/// load, shows its notice and an interstitial, then counts again. Neither runs while ads are removed; rewarded videos
/// are never paced.
///
/// The ad break is counting (its countdown held and waiting), showing, or spent (held, ended without showing, so
/// that no new one starts in this level). A win or a loss drops it; the next load starts a fresh one.
class AdsManager : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<AdsManager> {
public:
    static constexpr const char* ADS_BREAK_WHERE = "AdsBreak";

    /// End-of-level steps since the last paced interstitial, for the whole run.
    static inline int AddCount = 0;

    /// Counts the step, then shows the interstitial when it is due and calls back when it closes or fails; otherwise
    /// calls `onCompleted` at once. Needs no manager in the scene.
    static void ShowAdsEndgame(const std::string& adsWhere, std::function<void()> onCompleted,
                               std::function<void()> onFailed);

    /// Starts the countdown unless one is held.
    void InitAdsBreak();
    void StopCountdownAdsBreak();
    /// The ad break's interstitial closed or failed: the notice hides and a new countdown starts.
    void CloseAndDone();
    bool HoldsCountdown() const { return adsBreakTimer.has_value(); }

protected:
    void OnCreate() override;

private:
    static bool AdsAllowed();
    Engine::Routine CountdownAdsBreak();

    Engine::Ref<AdsBreakPopup> adsBreakNoti;
    std::optional<Engine::RoutineHandle> adsBreakTimer;

    DESCRIBE(AdsManager, (Engine::Component), (adsBreakNoti))
};

}  // namespace Tavimo::Runtime
