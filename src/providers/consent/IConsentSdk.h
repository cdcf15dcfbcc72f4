#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tavimo::Providers {

class DesktopConsentSdk;

/// The outside SDK that asks the player for privacy consent under the industry's consent framework and keeps the
/// answer in the preference store, where the ad networks read it. Main thread only; its answers come on the main
/// thread, on a later frame than the call.
class IConsentSdk {
public:
    using DefaultService = DesktopConsentSdk;

    enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

    struct FormError {
        int code = 0;
        std::string message;
    };
    /// Called once, with the error or with none.
    using Done = std::function<void(std::optional<FormError>)>;

    virtual ~IConsentSdk() = default;

    virtual ConsentStatus Status() = 0;
    /// Finds out whether this player must be asked.
    virtual void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done) = 0;
    /// Shows the form when the player must be asked; `dismissed` comes once it is closed, or at once when it was
    /// not needed.
    virtual void LoadAndShowConsentFormIfRequired(Done dismissed) = 0;
    virtual bool CanRequestAds() = 0;
    /// Forgets the stored answer, so that the player is asked again.
    virtual void Reset() = 0;
    virtual bool PrivacyOptionsRequired() = 0;
    /// The form again, where the player may change the answer.
    virtual void ShowPrivacyOptionsForm(Done done) = 0;

    static std::string_view StatusName(ConsentStatus status);
};

/// The desktop stand-in: every player must be asked once. Its form is a real dialog that the person answers; the
/// answer is stored as the framework's Additional Consent string, naming the one ad-technology provider that the
/// game's mediation goes by as consented to or only disclosed.
class DesktopConsentSdk : public IConsentSdk {
public:
    /// The preference key under which the framework's SDKs keep the Additional Consent string.
    static constexpr std::string_view ADDITIONAL_CONSENT_KEY = "IABTCF_AddtlConsent";
    static constexpr std::string_view CONSENTED = "2~2878~dv.";
    static constexpr std::string_view DECLINED = "2~~dv.2878";
    static constexpr const char* TITLE = "PRIVACY";
    static constexpr const char* MESSAGE =
        "We and our partners use data from this device to show ads that suit you and to measure them. "
        "You can change your choice later in the settings.";
    static constexpr const char* ACCEPT = "Consent";
    static constexpr const char* DECLINE = "Decline";

    ConsentStatus Status() override;
    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done) override;
    void LoadAndShowConsentFormIfRequired(Done dismissed) override;
    bool CanRequestAds() override;
    void Reset() override;
    bool PrivacyOptionsRequired() override;
    void ShowPrivacyOptionsForm(Done done) override;

private:
    void ShowForm(Done done);
};

}  // namespace Tavimo::Providers
