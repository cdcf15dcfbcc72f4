#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "net/sdk/IVInit.h"
#include "providers/analytics/IAnalyticsSdk.h"

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

namespace Veltra::VeltraAnalytics::Scripts {

/// The start-up step that brings up the analytics, crash and push SDK. It ends a frame after the SDK's object is
/// made, without waiting for the SDK.
class VeltraSDKInit : public VeltraCore::Scripts::Inits::IVInit {
public:
    static constexpr std::string_view OBJECT_NAME = "VeltraFirebase";

    VeltraCore::Scripts::Utils::Sequences::Core::Enumerator Init() override;

    /// Starts attribution: a new object each call. The consent flow calls it once the player has been asked.
    static void AddAppsflyer();
};

/// Lives across scene loads. When made it checks that the SDK can run; once it can, it turns on crash collection and
/// asks for the push registration token, which it keeps for later starts too.
class VeltraFirebase : public Engine::Component {
public:
    /// The data-pool key of the push registration token.
    static constexpr std::string_view VELTRA_FIREBASE_TOKEN = "veltra_analytics_firebase_token";

    /// "" until known. Any thread may read it.
    static std::string FirebaseToken();
    /// True once the SDK's check has passed in this run.
    static bool IsInitialize() { return isInitialize.load(); }

protected:
    void OnCreate() override;

private:
    static void SetFirebaseToken(std::string token);
    static void GetTokenAsync(Tavimo::Providers::IAnalyticsSdk& sdk);

    static inline std::atomic<bool> isInitialize = false;
    static inline std::mutex mutex;
    static inline std::string firebaseToken;

    DESCRIBE(VeltraFirebase, (Engine::Component), ())
};

}  // namespace Veltra::VeltraAnalytics::Scripts
