#pragma once

#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "framework/singletons/Singleton.h"

/// Starts the consent flow when its scene starts and, at the flow's tracking-prompt step, starts attribution: once
/// per flow. It leaves the mediation alone and only says when its consent has been decided.
class PopupConsent : public Singleton<PopupConsent> {
public:
    /// Raised on the main thread once the mediation's consent has been decided; the home screen refreshes its banner.
    static inline Engine::Notice<> OnMediationInitialized;

    /// The flow's callbacks. They belong to the class, since the flow may end after this scene has gone.
    static void InitMediation(bool consent);
    static void onShowPopupATT();

protected:
    void OnStart() override;

    DESCRIBE(PopupConsent, (Engine::Component), ())
};
