#include "shop/ads/CMP.h"

#include "engine/scene/Object.h"
#include "framework/services/ads/AdServices.h"
#include "net/consent/VeltraUMP.h"
#include "net/sdk/VeltraSDKInit.h"

namespace Brackwell::Runtime {

void CMP::OnStart() {
    // The flow may answer after this scene has gone; then the next scene's starter asks again.
    Engine::Ref<CMP> self(this);
    Veltra::VeltraGoogleUMP::VeltraUMP::ShowConsentForm(
        [self](bool) {
            if (self) {
                self->InitializeAds();
            }
        },
        nullptr, [] { Veltra::VeltraAnalytics::Scripts::VeltraSDKInit::AddAppsflyer(); });
}

void CMP::InitializeAds() {
    for (IAd* ad : GetObject().GetComponents<IAd>()) {
        ad->Initialize();
    }
}

}  // namespace Brackwell::Runtime
