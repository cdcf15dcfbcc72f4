#pragma once

#include "framework/services/ServiceManager.h"
#include "framework/services/ads/AdServices.h"
#include "shop/ads/MaxAdUnit.h"

#include <functional>

namespace Brackwell::Runtime {

/// The live interstitial. The callbacks of the ad on screen run once, when it is closed or fails to show, and are
/// then dropped. A failed load is tried again 5 s of real time later.
class MaxInterstitial : public MaxAdUnit, public IInterstitial, public IService<IInterstitial> {
public:
    static constexpr float RETRY_SECONDS = 5;

    void Show(const std::string& where, int maxLevel, std::function<void()> onHided,
              std::function<void()> onFailed) override;

protected:
    void OnCreate() override;
    void Load() override;

private:
    /// Drops both callbacks, then runs the one for how the ad ended: a callback that shows the next ad keeps its own.
    void Finish(bool hidden);

    std::function<void()> OnHided;
    std::function<void()> OnFailed;

    DESCRIBE(MaxInterstitial, (MaxAdUnit), ())
};

}  // namespace Brackwell::Runtime
