#pragma once

#include "engine/signals/Notice.h"
#include "framework/services/ServiceManager.h"
#include "framework/services/ads/AdServices.h"
#include "shop/ads/MaxAdUnit.h"

namespace Brackwell::Runtime {

/// The live banner, at the bottom centre of the screen in `backgroundColor`. A failed load is tried again at once.
/// Whether it shows is for those who hear `onBannerLoaded`.
class MaxBanner : public MaxAdUnit, public IBanner, public IService<IBanner> {
public:
    static constexpr const char* ADAPTIVE_KEY = "adaptive_banner";

    /// Raised each time a banner has loaded.
    static inline Engine::Notice<> onBannerLoaded;

    void Show() override;
    void Hide() override;

protected:
    void OnCreate() override;
    void Load() override;

private:
    Engine::Color backgroundColor{0.153f, 0.188f, 0.420f, 1};

    DESCRIBE(MaxBanner, (MaxAdUnit), (backgroundColor))
};

}  // namespace Brackwell::Runtime
