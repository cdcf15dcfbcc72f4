#pragma once

#include "engine/routines/Routine.h"
#include "providers/consent/IConsentSdk.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Veltra::VeltraGoogleUMP {

/// The privacy-consent flow that comes before ads and attribution. A remote key chooses the mode: no form at all,
/// the mediation told "consent given" and then the form, or the form and then the mediation told the player's
/// answer. The flow reports through three callbacks, any of which may be empty: the mediation consent, the start of
/// the ad network, and the tracking-prompt step, after which attribution starts. Main thread only.
///
/// The callbacks are the process's, not the call's: a second `ShowConsentForm` replaces those of the first, while
/// each call still runs its own flow. So only one consumer may start the flow; the ad start component will be that
/// one, in place of `PopupConsent`.
class VeltraUMP {
public:
    /// Where the consent SDK keeps the framework's Additional Consent string.
    static constexpr std::string_view TCF_TL_CONSENT = "IABTCF_AddtlConsent";
    /// The mediation network's ad-technology provider id: its consent in that string is consent for the mediation.
    static constexpr std::string_view IS_CONSENT_VALUE = "2878";
    /// Set once the one reset of the stored consent that the remote key may ask for has been done.
    static constexpr std::string_view RESET_CMP = "v_reset_cmp";
    /// 1, or absent, until the first flow after install has waited for a fresh configuration.
    static constexpr std::string_view IS_FIRST_OPEN = "v_is_first_open";
    /// How long the first flow waits for the configuration, in unscaled seconds.
    static constexpr float REMOTE_CONFIG_WAIT_SECONDS = 5;

    /// The values of the remote key `v_ump_consent`.
    enum class ConfigResult { None = 0, MediationWithoutCmp = 1, MediationWithCmp = 2 };

    static void ShowConsentForm(std::function<void(bool)> onSetIronSourceConsent,
                                std::function<void()> onInitializeAdmob, std::function<void()> onShowPopupATT);

    static bool RequirePrivacyOptionsForm();
    static void ShowPrivacyOptionsForm();

    /// Whether an Additional Consent string ("2~1.35.2878~dv.9") has `providerId` among its consented ids. Ids are
    /// whole: "12878" is not "2878", and the disclosed-only ids after the second "~" do not count.
    static bool HasConsentedProvider(std::string_view additionalConsent, std::string_view providerId);

private:
    using FormError = Tavimo::Providers::IConsentSdk::FormError;

    static Engine::Routine CoWaitRemoteConfig();
    static void AfterGetRemoteConfig();
    static void OnConsentInfoUpdated(const std::optional<FormError>& error);
    static void OnConsentFormDismissed(const std::optional<FormError>& error);
    static void CallIronSourceSetConsentEvent();

    static inline int isFirstOpen = 1;
    static inline int _configResult = static_cast<int>(ConfigResult::MediationWithoutCmp);
    static inline std::function<void(bool)> _onSetIronSourceConsent;
    static inline std::function<void()> _onInitializeAdmob;
    static inline std::function<void()> _onShowPopupATT;
    static inline bool _onRemoteConfig = false;
};

}  // namespace Veltra::VeltraGoogleUMP
