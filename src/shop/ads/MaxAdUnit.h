#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "providers/advertising/IAdsSdk.h"

#include <functional>
#include <string>
#include <string_view>

namespace Brackwell::Runtime {

/// What the four live ad services share: the ad unit they serve, taken from the first platform's id when they are
/// made, and their first load once the ads SDK has started (at once when it had started before they were made).
/// Every subscription ends with the component.
class MaxAdUnit : public Engine::Component {
public:
    const std::string& AdUnitId() const { return adUnitID; }

protected:
    using Sdk = Tavimo::Providers::IAdsSdk;
    using Kind = Sdk::Kind;
    using Info = Sdk::AdInfo;
    using Error = Sdk::ErrorInfo;

    static Sdk& Ads();
    static void Attribution(const std::string& event);

    void OnCreate() override;
    virtual void Load() = 0;
    /// Logs the loads of this unit, and runs `onFailed` after a failed one.
    void WatchLoads(Kind kind, std::function<void()> onFailed);
    /// A load `seconds` of real time from now, not slowed by the game's time scale.
    Engine::Routine LoadAfter(float seconds);
    /// An event of this kind for this service's unit.
    bool Mine(const std::string& adUnit) const { return adUnit == adUnitID; }
    /// Written only with `enableLog`.
    void Log(std::string_view text) const;

    std::string androidAdUnitID;
    std::string iosAdUnitID;
    bool enableLog = false;
    std::string adUnitID;

    DESCRIBE(MaxAdUnit, (Engine::Component), (androidAdUnitID, iosAdUnitID, enableLog))
};

}  // namespace Brackwell::Runtime
