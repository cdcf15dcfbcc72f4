/*
 * Starts the consent flow with two static callbacks and an empty one for the ad network, which
 * this consumer therefore never starts.
 */
#include "net/consent/PopupConsent.h"

#include "net/consent/VeltraUMP.h"
#include "net/sdk/VeltraSDKInit.h"

void PopupConsent::OnStart() {
    Veltra::VeltraGoogleUMP::VeltraUMP::ShowConsentForm(InitMediation, nullptr, onShowPopupATT);
}

void PopupConsent::InitMediation(bool) {
    OnMediationInitialized();
}

void PopupConsent::onShowPopupATT() {
    Veltra::VeltraAnalytics::Scripts::VeltraSDKInit::AddAppsflyer();
}
