#pragma once

#include "engine/records/Json.h"
#include "framework/services/ServiceManager.h"
#include "framework/services/ads/AdServices.h"
#include "platform/Time.h"
#include "shop/ads/MaxAdUnit.h"

namespace Brackwell::Runtime {

/// Notes when the app went to the background, to tell how long it was away.
class MaxAppOpenTimer : public Engine::Component {
public:
    /// Away longer than `AdsConfig::aoaCooldown` seconds of UTC time.
    bool IsReadyToShow() const;
    static float MaxHideDurationInSec();

    Platform::DateTime applicationPauseTime = Platform::DateTime::MinValue;

protected:
    void OnPause(bool paused) override;

    DESCRIBE(MaxAppOpenTimer, (Engine::Component), ())
};

/// The live app-open ad: it shows only when the player comes back after long enough away, and neither loads nor
/// shows while ads are removed or switched off. `Show` does nothing. A failed load waits for the next return.
class MaxAppOpen : public MaxAdUnit, public IAppOpen, public IService<IAppOpen> {
public:
    static constexpr const char* WHERE = "OnApplicationPause";

    void Show(const std::string&, int) override {}

protected:
    void OnCreate() override;
    void Load() override;
    void OnPause(bool paused) override;

private:
    static bool Allowed();

    Engine::Ref<MaxAppOpenTimer> timer;

    DESCRIBE(MaxAppOpen, (MaxAdUnit), ())
};

}  // namespace Brackwell::Runtime
