#pragma once

#include "engine/core/Math.h"
#include "engine/signals/Notice.h"

#include <functional>
#include <map>
#include <string>

namespace Tavimo::Providers {

class DesktopAdsSdk;

/// The ads mediation SDK: it starts with the game's key, then loads, holds and shows full-screen ads per ad unit and
/// keeps one banner per unit at the edge of the screen. Everything it reports comes as notices on the main thread,
/// on a later frame than the call that caused it. Main thread only.
class IAdsSdk {
public:
    using DefaultService = DesktopAdsSdk;

    enum class Kind { Rewarded, Interstitial, Banner, AppOpen };

    /// What the SDK knows of one ad. The format is one of "REWARDED", "INTER", "BANNER" and "APPOPEN"; the revenue is
    /// in US dollars.
    struct AdInfo {
        std::string adUnitIdentifier;
        std::string adFormat;
        std::string networkName;
        double revenue = 0;
        std::string revenuePrecision;
    };

    struct ErrorInfo {
        int code = 0;
        std::string message;
    };

    /// The notices of one ad kind, each with the ad unit first. A banner has no reward; a full-screen ad is hidden
    /// once the player has closed it, whether or not it ran to its end.
    struct Events {
        Engine::Notice<std::string, AdInfo> OnAdLoaded;
        Engine::Notice<std::string, ErrorInfo> OnAdLoadFailed;
        Engine::Notice<std::string, AdInfo> OnAdDisplayed;
        Engine::Notice<std::string, ErrorInfo> OnAdDisplayFailed;
        Engine::Notice<std::string, AdInfo> OnAdHidden;
        Engine::Notice<std::string, AdInfo> OnAdReceivedReward;
        Engine::Notice<std::string, AdInfo> OnAdRevenuePaid;
    };

    virtual ~IAdsSdk() = default;

    /// Raised once, when the SDK has started.
    Engine::Notice<> OnSdkInitialized;
    Events& EventsOf(Kind kind) { return events[static_cast<int>(kind)]; }

    virtual void SetSdkKey(const std::string& key) = 0;
    /// Starts the SDK; calls after the first change nothing.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    /// Full-screen kinds: rewarded, interstitial and app-open.
    virtual void LoadAd(Kind kind, const std::string& adUnit) = 0;
    virtual bool IsAdReady(Kind kind, const std::string& adUnit) const = 0;
    virtual void ShowAd(Kind kind, const std::string& adUnit) = 0;

    /// Banners. `CreateBanner` loads one at the bottom centre of the screen and keeps it hidden until shown.
    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;

protected:
    Events events[4];
};

/// The desktop stand-in. A full-screen ad is a real screen that says it is a test ad and that the person at the
/// keyboard finishes or closes early; the banner is a strip at the bottom of the window. The layer that owns the
/// screens puts them up through the presenters. With `SetNoFill(true)`, the "no ad available" setting, every load
/// fails as a network without ads to give would. It earns nothing: each impression reports a revenue of 0.
class DesktopAdsSdk : public IAdsSdk {
public:
    static constexpr const char* NETWORK_NAME = "Test network";
    static constexpr const char* PRECISION = "exact";
    static constexpr int NO_FILL_CODE = 204;
    static constexpr const char* NO_FILL_MESSAGE = "No fill";
    static constexpr int NOT_READY_CODE = -24;
    static constexpr const char* NOT_READY_MESSAGE = "Ad not ready";
    static constexpr int NO_SCREEN_CODE = -23;
    static constexpr const char* NO_SCREEN_MESSAGE = "Nothing can show the ad";

    enum class Outcome { Finished, Closed };
    /// Puts up the full-screen test ad of `kind` and calls `done` once, when the person has finished or closed it.
    /// False when it cannot show it.
    using AdPresenter = std::function<bool(Kind kind, std::function<void(Outcome)> done)>;
    /// Shows or hides the banner strip in the given colour.
    using BannerPresenter = std::function<void(bool shown, Engine::Color background)>;

    static void SetAdPresenter(AdPresenter presenter);
    static void SetBannerPresenter(BannerPresenter presenter);
    /// The "no ad available" setting; it holds for the whole process.
    static void SetNoFill(bool noFill);
    static bool NoFill();

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized; }
    void LoadAd(Kind kind, const std::string& adUnit) override;
    bool IsAdReady(Kind kind, const std::string& adUnit) const override;
    void ShowAd(Kind kind, const std::string& adUnit) override;
    void CreateBanner(const std::string& adUnit) override;
    void SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Engine::Color color) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;

    static const char* FormatOf(Kind kind);

private:
    AdInfo InfoOf(Kind kind, const std::string& adUnit) const;
    void Load(Kind kind, const std::string& adUnit);
    void Finish(Kind kind, const std::string& adUnit, Outcome outcome);

    std::string sdkKey;
    bool initialized = false;
    bool starting = false;
    std::map<std::pair<Kind, std::string>, bool> ready;
    struct Banner {
        bool loaded = false;
        bool shown = false;
        Engine::Color background{0, 0, 0, 1};
        std::map<std::string, std::string> extras;
    };
    std::map<std::string, Banner> banners;
};

}  // namespace Tavimo::Providers
