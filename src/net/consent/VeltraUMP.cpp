/*
 * Runs the consent flow as a chain: ShowConsentForm stores the callbacks and starts a routine,
 * which settles the mode and calls AfterGetRemoteConfig; from there each step makes a request to
 * the consent SDK and goes on in its callback. The state is static, so the steps share the mode
 * and the callbacks without an object. The mode decides when the mediation hears of consent:
 * before the SDK is asked, or afterwards from the stored consent string.
 */
#include "net/consent/VeltraUMP.h"

#include "engine/scene/Time.h"
#include "framework/core/VeltraLog.h"
#include "framework/sdk/host/VGameObj.h"
#include "framework/services/Service.h"
#include "net/config/SdkConfigs.h"
#include "net/config/VeltraConfig.h"
#include "platform/Preferences.h"

#include <boost/algorithm/string/split.hpp>

#include <vector>

namespace Veltra::VeltraGoogleUMP {
namespace {

using Logs = VeltraCore::Scripts::Logs::CoreLogger;
using Tavimo::Providers::IConsentSdk;

IConsentSdk& Sdk() {
    return Brackwell::Runtime::Service<IConsentSdk>::Impl();
}

Platform::Preferences& Prefs() {
    return Platform::Preferences::Shared();
}

std::string ErrorText(const IConsentSdk::FormError& error) {
    return fmt::format("{}, Message: {}", error.code, error.message);
}

}  // namespace

void VeltraUMP::ShowConsentForm(std::function<void(bool)> onSetIronSourceConsent,
                                std::function<void()> onInitializeAdmob, std::function<void()> onShowPopupATT) {
    _onSetIronSourceConsent = std::move(onSetIronSourceConsent);
    _onInitializeAdmob = std::move(onInitializeAdmob);
    _onShowPopupATT = std::move(onShowPopupATT);
    auto& host = VeltraCore::Scripts::Services::GameObjs::VGameObj::Instance();
    // Subscribed before the routine starts, so an update that arrives during the wait is seen. The
    // flag is not set back, so a later flow in the same process finds it already true.
    VeltraCore::Scripts::RemoteConfig::VeltraConfig::OnUpdateFromNet.Subscribe(host, [] { _onRemoteConfig = true; });
    Logs::Info("Start CoWaitRemoteConfig");
    host.StartRoutine(CoWaitRemoteConfig());
}

Engine::Routine VeltraUMP::CoWaitRemoteConfig() {
    isFirstOpen = static_cast<int>(Prefs().GetInt(IS_FIRST_OPEN, 1));
    if (isFirstOpen == 1) {
        float remaining = REMOTE_CONFIG_WAIT_SECONDS;
        // Ends at whichever comes first, the configuration or the time limit. Unscaled time keeps
        // the limit running while the game's time scale is zero.
        while (!_onRemoteConfig && remaining > 0) {
            remaining -= Engine::Time::UnscaledDelta();
            co_await Engine::NextFrame();
        }
        // Written after the wait, so an app closed during it waits again at the next start. Later
        // flows skip the wait and take the configuration as it then is.
        Prefs().SetInt(IS_FIRST_OPEN, 0);
    }
    const auto config = VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<VeltraUMPConfig>();
    _configResult = config->v_ump_consent;
    // The key's presence marks the reset as done, so a remote flag that stays on does not wipe the
    // player's answer at every start. The reset has to come before AfterGetRemoteConfig, which
    // reads the status and asks for an update.
    if (config->v_reset_cmp && !Prefs().HasKey(RESET_CMP)) {
        Logs::Info("VeltraUMP > Reset CMP");
        Prefs().SetInt(RESET_CMP, 1);
        Sdk().Reset();
    }
    AfterGetRemoteConfig();
}

void VeltraUMP::AfterGetRemoteConfig() {
    Logs::Info(fmt::format("VeltraUMP > AfterGetRemoteConfig: {}", _configResult));
    // Mode 0 asks the SDK nothing: consent is reported as given, then the ad network starts, then
    // the tracking step runs.
    if (_configResult == static_cast<int>(ConfigResult::None)) {
        if (_onSetIronSourceConsent) {
            _onSetIronSourceConsent(true);
        }
        if (_onInitializeAdmob) {
            _onInitializeAdmob();
        }
        if (_onShowPopupATT) {
            _onShowPopupATT();
        }
        return;
    }
    // Mode 1 tells the mediation now. Mode 2 has no answer to pass on yet and reports after the
    // form, or after a failed update.
    if (_configResult == static_cast<int>(ConfigResult::MediationWithoutCmp) && _onSetIronSourceConsent) {
        _onSetIronSourceConsent(true);
    }
    Logs::Info(
        fmt::format("VeltraUMP > AfterGetRemoteConfig === ConsentStatus: {}", IConsentSdk::StatusName(Sdk().Status())));
    Sdk().RequestConsentInfoUpdate(false, [](std::optional<FormError> error) { OnConsentInfoUpdated(error); });
}

void VeltraUMP::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    Logs::Info(fmt::format("VeltraUMP > OnConsentInfoUpdated === {}", _configResult));
    // A failed update ends the flow without a form and without starting the ad network. Mode 2
    // still reports the answer stored on the device, and the tracking step still runs, so
    // attribution does not depend on the update.
    if (error) {
        Logs::Error(fmt::format("VeltraUMP > OnConsentInfoUpdated === Error Code: {}", ErrorText(*error)));
        if (_configResult == static_cast<int>(ConfigResult::MediationWithCmp)) {
            CallIronSourceSetConsentEvent();
        }
        if (_onShowPopupATT) {
            _onShowPopupATT();
        }
        return;
    }
    Logs::Info(
        fmt::format("VeltraUMP > OnConsentInfoUpdated === ConsentStatus: {}", IConsentSdk::StatusName(Sdk().Status())));
    Sdk().LoadAndShowConsentFormIfRequired([](std::optional<FormError> error) { OnConsentFormDismissed(error); });
}

void VeltraUMP::OnConsentFormDismissed(const std::optional<FormError>& error) {
    Logs::Info("VeltraUMP > LoadAndShowConsentFormIfRequired");
    // The report and the tracking step come before the error is looked at, so a form that fails
    // does not hold them back. Only the ad network needs both a form step without an error and the
    // SDK's permission.
    if (_configResult == static_cast<int>(ConfigResult::MediationWithCmp)) {
        CallIronSourceSetConsentEvent();
    }
    if (_onShowPopupATT) {
        _onShowPopupATT();
    }
    if (error) {
        Logs::Error(fmt::format("VeltraUMP > LoadAndShowConsentFormIfRequired ===  Error Code: {}", ErrorText(*error)));
        return;
    }
    if (Sdk().CanRequestAds()) {
        Logs::Info("VeltraUMP > LoadAndShowConsentFormIfRequired === CanRequestAds");
        if (_onInitializeAdmob) {
            _onInitializeAdmob();
        }
    }
}

void VeltraUMP::CallIronSourceSetConsentEvent() {
    const bool consent = HasConsentedProvider(Prefs().GetString(TCF_TL_CONSENT, ""), IS_CONSENT_VALUE);
    Logs::Info(fmt::format("VeltraUMP > CallIronSourceSetConsentEvent: {}", consent ? "True" : "False"));
    if (_onSetIronSourceConsent) {
        _onSetIronSourceConsent(consent);
    }
}

bool VeltraUMP::HasConsentedProvider(std::string_view additionalConsent, std::string_view providerId) {
    // "version~consented ids~dv.disclosed ids"; the first version has no third part.
    std::vector<std::string_view> parts;
    // The parts are views into `additionalConsent`, so they hold only as long as its text does.
    boost::split(parts, additionalConsent, [](char c) { return c == '~'; });
    // Text without a "~" gives a single part and so no consent. An empty id is refused because
    // "2~~dv.9" has an empty middle part, which splits into one empty id and would match it.
    if (parts.size() < 2 || providerId.empty()) {
        return false;
    }
    std::vector<std::string_view> ids;
    boost::split(ids, parts[1], [](char c) { return c == '.'; });
    return std::find(ids.begin(), ids.end(), providerId) != ids.end();
}

bool VeltraUMP::RequirePrivacyOptionsForm() {
    return Sdk().PrivacyOptionsRequired();
}

void VeltraUMP::ShowPrivacyOptionsForm() {
    Logs::Info("VeltraUMP > ShowPrivacyOptionsForm");
    Sdk().ShowPrivacyOptionsForm([](std::optional<FormError> error) {
        if (error) {
            Logs::Error(fmt::format("VeltraUMP > ShowPrivacyOptionsForm === Error: {}", error->message));
        }
    });
}

}  // namespace Veltra::VeltraGoogleUMP
