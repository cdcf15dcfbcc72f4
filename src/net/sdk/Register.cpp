/*
 * Wires the SDK into the engine: it lists the start-up steps, registers components and a message,
 * sets the two service addresses and queues the work to be done around the first scene. The steps
 * listed here are run later by VeltraMain::Init, which is queued for the wave before the first
 * scene. The work queued for the later wave does not wait for those steps to finish.
 */
#include "net/sdk/Register.h"

#include "engine/scene/Loop.h"
#include "engine/templates/Template.h"
#include "framework/core/VGenerics.h"
#include "net/analytics/CheckServices.h"
#include "net/analytics/LogSendService.h"
#include "net/attribution/VeltraAppsFlyer.h"
#include "net/config/RemoteConfigMessages.h"
#include "net/config/VeltraConfig.h"
#include "net/consent/PopupConsent.h"
#include "net/messages/MessageRegistry.h"
#include "net/repositories/VDeviceInfoRepo.h"
#include "net/sdk/VeltraAdvertisingId.h"
#include "net/sdk/VeltraMain.h"
#include "net/sdk/VeltraSDKInit.h"
#include "net/standins/StandInDialogPopUp.h"
#include "net/update/CorePopupForceUpdate.h"

namespace Veltra::Net {

void Register(std::string configHost, std::string eventLogHost) {
    using VeltraCore::Scripts::Inits::IVInit;
    using VeltraCore::Scripts::Utils::Generics::VGenerics;
    // Stands first so that later steps find the advertising id in place. A device id made before
    // this step on a new install would be chosen without it, and then kept.
    VGenerics::Add<IVInit, VeltraCore::Scripts::Inits::VeltraAdvertisingId>();
    VGenerics::Add<IVInit, VeltraAnalytics::Scripts::VeltraSDKInit>();
    VGenerics::Add<IVInit, VeltraCore::Scripts::RemoteConfig::VeltraConfig::VConfigInit>();
    Engine::Types::Component<VeltraAnalytics::Scripts::VeltraFirebase>("VeltraFirebase");
    Engine::Types::Component<VeltraAnalytics::Scripts::VeltraAppsFlyer>("VeltraAppsFlyer");
    Engine::Types::Component<VeltraCore::Scripts::ForceUpdate::CorePopupForceUpdate>("CorePopupForceUpdate");
    Engine::Types::Component<VeltraCore::Scripts::ForceUpdate::VeltraPopupForceUpdate>("VeltraPopupForceUpdate");
    Engine::Types::Component<PopupConsent>("PopupConsent");
    ::Net::Register<VeltraCore::Scripts::RemoteConfig::SCGetRemoteConfig>();
    Engine::Types::Component<Tavimo::Net::StandInDialogPopUp>("StandInDialogPopUp");
    Tavimo::Net::StandInDialogPopUp::Install();
    // The addresses are set directly, not in a queued step, so they are in place before
    // VeltraMain::Init starts the steps. Both strings are moved from and hold nothing dependable
    // afterwards.
    VeltraAnalytics::Scripts::Payloads::LogSendService::SetHost(std::move(eventLogHost));
    VeltraCore::Scripts::RemoteConfig::VeltraConfig::SetHost(std::move(configHost));
    Engine::Startup::Add(Engine::Startup::Wave::BeforeFirstScene, [] {
        // Records and requests made later on pool threads read these facts, which only the main thread may gather.
        VeltraCore::Scripts::Repositories::VDeviceInfoRepo::Load();
        VeltraCore::Scripts::Inits::VeltraMain::Init();
    });
    // Instance() is called inside the lambda, so this function does not itself ask for the service
    // before the first scene.
    Engine::Startup::Add(Engine::Startup::Wave::AfterFirstScene,
                         [] { VeltraAnalytics::Scripts::Payloads::LogSendService::Instance().Attach(); });
    Engine::Startup::Add(Engine::Startup::Wave::AfterFirstScene, [] {
        VeltraAnalytics::Scripts::Services::RetentionCheckService::Init();
        VeltraAnalytics::Scripts::Services::PlayTimeCheckService::Init();
    });
    Engine::Startup::Add(Engine::Startup::Wave::AfterFirstScene,
                         [] { VeltraCore::Scripts::ForceUpdate::CorePopupForceUpdate::Init(); });
}

}  // namespace Veltra::Net
