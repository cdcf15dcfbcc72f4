/*
 * Plays out the ad cycle without a network: a call changes or checks the stored state, and the
 * notices follow from actions posted to the main queue. Full-screen ads go from `Load`, which
 * marks a unit ready, through `ShowAd`, which spends it, to `Finish`; banners keep their own state
 * per unit and skip the ready map. The two presenters and the no-fill setting are shared by the
 * whole process, the rest belongs to the object. Posted actions hold a plain `this`, so the object
 * has to outlive them.
 */
#include "providers/advertising/IAdsSdk.h"

#include "platform/Workers.h"

namespace Tavimo::Providers {
namespace {

// Created on first use and empty until set; callers test it first, because calling an empty
// `std::function` throws.
DesktopAdsSdk::AdPresenter& TheAdPresenter() {
    static DesktopAdsSdk::AdPresenter presenter;
    return presenter;
}

DesktopAdsSdk::BannerPresenter& TheBannerPresenter() {
    static DesktopAdsSdk::BannerPresenter presenter;
    return presenter;
}

bool& TheNoFill() {
    static bool noFill = false;
    return noFill;
}

/// The SDK answers on the frame after the call, as a phone's does once its network round trip is over.
void Later(std::function<void()> answer) {
    Platform::MainQueue::Post(std::move(answer));
}

}  // namespace

void DesktopAdsSdk::SetAdPresenter(AdPresenter presenter) {
    TheAdPresenter() = std::move(presenter);
}

void DesktopAdsSdk::SetBannerPresenter(BannerPresenter presenter) {
    TheBannerPresenter() = std::move(presenter);
}

void DesktopAdsSdk::SetNoFill(bool noFill) {
    TheNoFill() = noFill;
}

bool DesktopAdsSdk::NoFill() {
    return TheNoFill();
}

const char* DesktopAdsSdk::FormatOf(Kind kind) {
    switch (kind) {
    case Kind::Rewarded:
        return "REWARDED";
    case Kind::Interstitial:
        return "INTER";
    case Kind::Banner:
        return "BANNER";
    case Kind::AppOpen:
        return "APPOPEN";
    }
    return "";
}

IAdsSdk::AdInfo DesktopAdsSdk::InfoOf(Kind kind, const std::string& adUnit) const {
    return {adUnit, FormatOf(kind), NETWORK_NAME, 0, PRECISION};
}

void DesktopAdsSdk::InitializeSdk() {
    if (initialized || starting) {
        return;
    }
    starting = true;
    // The queue keeps its order, so a `LoadAd` made right after this call already finds the SDK
    // initialized, while one made before it is answered with no fill.
    Later([this] {
        initialized = true;
        OnSdkInitialized();
    });
}

void DesktopAdsSdk::LoadAd(Kind kind, const std::string& adUnit) {
    if (kind == Kind::Banner) {
        CreateBanner(adUnit);
        return;
    }
    Later([this, kind, adUnit] { Load(kind, adUnit); });
}

void DesktopAdsSdk::Load(Kind kind, const std::string& adUnit) {
    if (!initialized || NoFill()) {
        ready[{kind, adUnit}] = false;
        EventsOf(kind).OnAdLoadFailed(adUnit, ErrorInfo{NO_FILL_CODE, NO_FILL_MESSAGE});
        return;
    }
    // Set before the notice, so a handler may call `ShowAd` straight from `OnAdLoaded`.
    ready[{kind, adUnit}] = true;
    EventsOf(kind).OnAdLoaded(adUnit, InfoOf(kind, adUnit));
}

bool DesktopAdsSdk::IsAdReady(Kind kind, const std::string& adUnit) const {
    const auto found = ready.find({kind, adUnit});
    return found != ready.end() && found->second;
}

void DesktopAdsSdk::ShowAd(Kind kind, const std::string& adUnit) {
    if (!IsAdReady(kind, adUnit)) {
        Later([this, kind, adUnit] {
            EventsOf(kind).OnAdDisplayFailed(adUnit, ErrorInfo{NOT_READY_CODE, NOT_READY_MESSAGE});
        });
        return;
    }
    // An ad is shown once; the game loads the next.
    ready[{kind, adUnit}] = false;
    Later([this, kind, adUnit] {
        // Copies of `done` share this flag: the first call swaps false for true and goes on, a
        // second reads true and returns.
        auto answered = std::make_shared<bool>(false);
        auto done = [this, kind, adUnit, answered](Outcome outcome) {
            if (std::exchange(*answered, true)) {
                return;
            }
            // Posted rather than run here, so the ad is reported as hidden after it is displayed
            // even if the presenter calls `done` before it returns.
            Later([this, kind, adUnit, outcome] { Finish(kind, adUnit, outcome); });
        };
        const bool shown = TheAdPresenter() && TheAdPresenter()(kind, done);
        if (!shown) {
            *answered = true;
            EventsOf(kind).OnAdDisplayFailed(adUnit, ErrorInfo{NO_SCREEN_CODE, NO_SCREEN_MESSAGE});
            return;
        }
        EventsOf(kind).OnAdDisplayed(adUnit, InfoOf(kind, adUnit));
        EventsOf(kind).OnAdRevenuePaid(adUnit, InfoOf(kind, adUnit));
    });
}

void DesktopAdsSdk::Finish(Kind kind, const std::string& adUnit, Outcome outcome) {
    // A rewarded ad that ran to its end raises the reward first and then hidden; one closed early
    // raises hidden alone.
    if (kind == Kind::Rewarded && outcome == Outcome::Finished) {
        EventsOf(kind).OnAdReceivedReward(adUnit, InfoOf(kind, adUnit));
    }
    EventsOf(kind).OnAdHidden(adUnit, InfoOf(kind, adUnit));
}

void DesktopAdsSdk::CreateBanner(const std::string& adUnit) {
    Later([this, adUnit] {
        // The entry may exist already: a colour or a show request given before the banner was
        // created is kept in it.
        Banner& banner = banners[adUnit];
        if (!initialized || NoFill()) {
            banner.loaded = false;
            EventsOf(Kind::Banner).OnAdLoadFailed(adUnit, ErrorInfo{NO_FILL_CODE, NO_FILL_MESSAGE});
            return;
        }
        banner.loaded = true;
        EventsOf(Kind::Banner).OnAdLoaded(adUnit, InfoOf(Kind::Banner, adUnit));
        if (banner.shown && TheBannerPresenter()) {
            TheBannerPresenter()(true, banner.background);
            EventsOf(Kind::Banner).OnAdRevenuePaid(adUnit, InfoOf(Kind::Banner, adUnit));
        }
    });
}

void DesktopAdsSdk::SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                            const std::string& value) {
    banners[adUnit].extras[key] = value;
}

void DesktopAdsSdk::SetBannerBackgroundColor(const std::string& adUnit, Engine::Color color) {
    banners[adUnit].background = color;
}

void DesktopAdsSdk::ShowBanner(const std::string& adUnit) {
    Banner& banner = banners[adUnit];
    // Repeated calls while shown neither call the presenter again nor report a second impression.
    const bool wasShown = banner.shown;
    banner.shown = true;
    // A banner not loaded yet shows once it has.
    if (banner.loaded && !wasShown && TheBannerPresenter()) {
        TheBannerPresenter()(true, banner.background);
        Later([this, adUnit] {
            EventsOf(Kind::Banner).OnAdDisplayed(adUnit, InfoOf(Kind::Banner, adUnit));
            EventsOf(Kind::Banner).OnAdRevenuePaid(adUnit, InfoOf(Kind::Banner, adUnit));
        });
    }
}

void DesktopAdsSdk::HideBanner(const std::string& adUnit) {
    Banner& banner = banners[adUnit];
    const bool wasShown = banner.shown;
    banner.shown = false;
    // `loaded` is left alone, so the next `ShowBanner` can put the strip up without a new load.
    if (wasShown && TheBannerPresenter()) {
        TheBannerPresenter()(false, banner.background);
    }
}

}  // namespace Tavimo::Providers
