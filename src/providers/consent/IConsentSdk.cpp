#include "providers/consent/IConsentSdk.h"

#include "platform/Preferences.h"
#include "platform/Workers.h"
#include "providers/dialogs/StandInDialog.h"

namespace Tavimo::Providers {
namespace {

void Later(IConsentSdk::Done done) {
    Platform::MainQueue::Post([done = std::move(done)] { Platform::MainQueue::Post([done] { done(std::nullopt); }); });
}

}  // namespace

std::string_view IConsentSdk::StatusName(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Unknown:
        return "Unknown";
    case ConsentStatus::Required:
        return "Required";
    case ConsentStatus::NotRequired:
        return "NotRequired";
    case ConsentStatus::Obtained:
        return "Obtained";
    }
    return "Unknown";
}

IConsentSdk::ConsentStatus DesktopConsentSdk::Status() {
    return Platform::Preferences::Shared().HasKey(ADDITIONAL_CONSENT_KEY) ? ConsentStatus::Obtained
                                                                          : ConsentStatus::Required;
}

void DesktopConsentSdk::RequestConsentInfoUpdate(bool, Done done) {
    if (done) {
        Later(std::move(done));
    }
}

void DesktopConsentSdk::LoadAndShowConsentFormIfRequired(Done dismissed) {
    if (Status() != ConsentStatus::Required) {
        if (dismissed) {
            Later(std::move(dismissed));
        }
        return;
    }
    ShowForm(std::move(dismissed));
}

bool DesktopConsentSdk::CanRequestAds() {
    return Status() == ConsentStatus::Obtained;
}

void DesktopConsentSdk::Reset() {
    Platform::Preferences::Shared().DeleteKey(ADDITIONAL_CONSENT_KEY);
}

bool DesktopConsentSdk::PrivacyOptionsRequired() {
    return Status() == ConsentStatus::Obtained;
}

void DesktopConsentSdk::ShowPrivacyOptionsForm(Done done) {
    ShowForm(std::move(done));
}

void DesktopConsentSdk::ShowForm(Done done) {
    StandInDialog::Show({TITLE, MESSAGE, ACCEPT, DECLINE}, [done = std::move(done)](StandInDialog::Answer answer) {
        // Walking away from the form leaves the question open, as the framework's SDKs do.
        if (answer != StandInDialog::Answer::Dismissed) {
            const bool consented = answer == StandInDialog::Answer::Accepted;
            Platform::Preferences::Shared().SetString(ADDITIONAL_CONSENT_KEY, consented ? CONSENTED : DECLINED);
        }
        if (done) {
            done(std::nullopt);
        }
    });
}

}  // namespace Tavimo::Providers
