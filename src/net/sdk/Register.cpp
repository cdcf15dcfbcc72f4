#include "net/sdk/Register.h"

#include "engine/scene/Loop.h"
#include "engine/templates/Template.h"
#include "framework/core/VGenerics.h"
#include "net/config/VeltraConfig.h"
#include "net/sdk/VeltraAdvertisingId.h"
#include "net/sdk/VeltraMain.h"
#include "net/sdk/VeltraSDKInit.h"

namespace Veltra::Net {

void Register(std::string configHost) {
    using VeltraCore::Scripts::Inits::IVInit;
    using VeltraCore::Scripts::Utils::Generics::VGenerics;
    VGenerics::Add<IVInit, VeltraCore::Scripts::Inits::VeltraAdvertisingId>();
    VGenerics::Add<IVInit, VeltraAnalytics::Scripts::VeltraSDKInit>();
    VGenerics::Add<IVInit, VeltraCore::Scripts::RemoteConfig::VeltraConfig::VConfigInit>();
    Engine::Types::Component<VeltraAnalytics::Scripts::VeltraFirebase>("VeltraFirebase");
    VeltraCore::Scripts::RemoteConfig::VeltraConfig::SetHost(std::move(configHost));
    Engine::Startup::Add(Engine::Startup::Wave::BeforeFirstScene,
                         [] { VeltraCore::Scripts::Inits::VeltraMain::Init(); });
}

}  // namespace Veltra::Net
