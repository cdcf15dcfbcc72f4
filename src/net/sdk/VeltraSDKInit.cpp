/*
 * Creates scene objects whose components start the outside SDKs. On creation the analytics
 * component loads the stored push token, then requests a dependency check; a good result marks the
 * SDK initialized, requests a fresh token and turns on crash collection. That token goes to the
 * mutex-guarded static for readers on other threads and to the data pool for the next start.
 */
#include "net/sdk/VeltraSDKInit.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/VeltraLog.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/services/Service.h"
#include "net/attribution/VeltraAppsFlyer.h"
#include "providers/analytics/IAnalyticsSdk.h"

namespace Veltra::VeltraAnalytics::Scripts {
namespace {

using Logs = VeltraCore::Scripts::Logs::AnalyticLogger;
using Tavimo::Providers::IAnalyticsSdk;

IAnalyticsSdk& Sdk() {
    return Brackwell::Runtime::Service<IAnalyticsSdk>::Impl();
}

}  // namespace

VeltraCore::Scripts::Utils::Sequences::Core::Enumerator VeltraSDKInit::Init() {
    Engine::Scene::Create(std::string(OBJECT_NAME)).AddComponent<VeltraFirebase>();
    co_yield nullptr;
}

void VeltraSDKInit::AddAppsflyer() {
    Engine::Scene::Create(std::string(VeltraAppsFlyer::OBJECT_NAME)).AddComponent<VeltraAppsFlyer>();
}

// Returns a copy made under the lock, so the caller's string stays intact when an SDK worker
// replaces the token.
std::string VeltraFirebase::FirebaseToken() {
    std::lock_guard guard(mutex);
    return firebaseToken;
}

void VeltraFirebase::SetFirebaseToken(std::string token) {
    std::lock_guard guard(mutex);
    firebaseToken = std::move(token);
}

void VeltraFirebase::OnCreate() {
    Engine::Scene::KeepAcrossLoads(GetObject());
    // Loaded before the check starts, so readers have the last known token until a new one
    // arrives, or "" when none was stored.
    SetFirebaseToken(VeltraCore::Scripts::Repositories::VDataPool::Instance().GetOrSet<std::string>(
        std::string(VELTRA_FIREBASE_TOKEN), ""));
    // Found here, on the main thread; the SDK itself may be called from the workers its answers come on.
    IAnalyticsSdk& sdk = Sdk();
    // The callback captures the SDK reference but not `this`; it touches static state only, so it
    // does not need this component to be alive when the answer comes.
    sdk.CheckAndFixDependencies([&sdk](IAnalyticsSdk::DependencyStatus status) {
        if (status != IAnalyticsSdk::DependencyStatus::Available) {
            Logs::Error(fmt::format("Could not resolve all Firebase dependencies: {}", static_cast<int>(status)));
            return;
        }
        // Set before the token request, so a true `IsInitialize` does not mean that a fresh token
        // is known.
        isInitialize.store(true);
        Logs::Info("Firebase init success");
        GetTokenAsync(sdk);
        sdk.SetCrashCollectionEnabled(true);
    });
}

void VeltraFirebase::GetTokenAsync(IAnalyticsSdk& sdk) {
    sdk.GetToken([](std::optional<std::string> token, std::string error) {
        // On failure both the static and the pool keep the earlier token.
        if (!token) {
            Logs::Error(fmt::format("No push registration token: {}", error));
            return;
        }
        SetFirebaseToken(*token);
        VeltraCore::Scripts::Repositories::VDataPool::Instance().Save(std::string(VELTRA_FIREBASE_TOKEN), *token);
    });
}

}  // namespace Veltra::VeltraAnalytics::Scripts
