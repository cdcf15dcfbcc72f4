/*
 * Decides when interstitials appear, by counting steps at the end of levels and by a timer during
 * them. `InitAdsBreak` starts the countdown routine, which waits, shows the notice and then the
 * ad; the ad's end leads to `CloseAndDone`, which starts the next countdown. Whether
 * `adsBreakTimer` holds a handle is the state they share: an ended routine still counts as held
 * until a win or a loss clears it.
 */
#include "shop/ads/AdsManager.h"

#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "session/winlose/WinLoseManager.h"

namespace Tavimo::Runtime {
namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

}  // namespace

bool AdsManager::AdsAllowed() {
    return !Database::NoAds() && Database::Level() >= VeltraConfig::Instance<AdsConfig>()->minLevelShowAds;
}

void AdsManager::ShowAdsEndgame(const std::string& adsWhere, std::function<void()> onCompleted,
                                std::function<void()> onFailed) {
    // Counts even while ads are not allowed. With `countToShowAd` at 3, steps 1 and 2 only call
    // `onCompleted` and step 3 shows the ad; after five steps below the minimum level, the first
    // allowed step makes 6 and shows one at once.
    ++AddCount;
    const auto config = VeltraConfig::Instance<AdsConfig>();
    if (AdsAllowed() && config->isShowAdsEndGame && AddCount >= config->countToShowAd) {
        // Reset before the ad is shown, so a failed one also starts the count afresh.
        AddCount = 0;
        Brackwell::Runtime::Service<Brackwell::Runtime::IInterstitial>::Impl().Show(
            adsWhere, Database::Level(), std::move(onCompleted), std::move(onFailed));
        return;
    }
    if (onCompleted) {
        onCompleted();
    }
}

void AdsManager::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    WinLoseManager::OnWin.Subscribe(*this, [this] { StopCountdownAdsBreak(); });
    WinLoseManager::OnLose.Subscribe(*this, [this] { StopCountdownAdsBreak(); });
}

void AdsManager::InitAdsBreak() {
    if (!adsBreakTimer) {
        adsBreakTimer = StartRoutine(CountdownAdsBreak());
    }
}

void AdsManager::StopCountdownAdsBreak() {
    if (adsBreakTimer) {
        adsBreakTimer->Stop();
        adsBreakTimer.reset();
    }
}

Engine::Routine AdsManager::CountdownAdsBreak() {
    co_await Engine::Seconds(VeltraConfig::Instance<AdsConfig>()->adBreakTime);
    // Checked after the wait, so ads removed during the countdown already count.
    if (!AdsAllowed() || !VeltraConfig::Instance<AdsConfig>()->isShowAdsBreak) {
        co_return;
    }
    if (adsBreakNoti) {
        co_await adsBreakNoti->Show();
    }
    // The ad may end after the manager has gone, so the callback checks the reference first.
    Engine::Ref<AdsManager> self(this);
    const auto done = [self] {
        if (self) {
            self->CloseAndDone();
        }
    };
    Brackwell::Runtime::Service<Brackwell::Runtime::IInterstitial>::Impl().Show(ADS_BREAK_WHERE, Database::Level(),
                                                                                done, done);
}

void AdsManager::CloseAndDone() {
    if (adsBreakTimer) {
        adsBreakTimer->Stop();
    }
    // A win or a loss while the notice hides has dropped the countdown for this level.
    Engine::Ref<AdsManager> self(this);
    const auto restart = [self] {
        if (self && self->adsBreakTimer) {
            self->adsBreakTimer = self->StartRoutine(self->CountdownAdsBreak());
        }
    };
    if (adsBreakNoti) {
        adsBreakNoti->Hide().OnComplete(restart);
    } else {
        restart();
    }
}

}  // namespace Tavimo::Runtime
