/*
 * Hands the core's start-up work over as callbacks for two waves, and names two service types to
 * the host object without making an instance here. The thread service takes part in both: its
 * `Init` is a start-up callback, and its type is a pioneer service.
 */
#include "framework/sdk/Register.h"

#include "engine/scene/Loop.h"
#include "framework/sdk/actions/VAction.h"
#include "framework/sdk/host/VGameObj.h"
#include "framework/sdk/host/VThreadService.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/sdk/store/VFile.h"

namespace Veltra::VeltraCore::Scripts {

void Register() {
    using Engine::Startup::Wave;
    Engine::Startup::Add(Wave::BeforeSplash, [] { Utils::VFile::OnStart(); });
    Engine::Startup::Add(Wave::AfterFirstScene, [] { Services::MainThreads::VThreadService::Init(); });
    Engine::Startup::Add(Wave::AfterFirstScene, [] { Utils::VActions::Base::VAction::InitVAction(); });
    Services::GameObjs::VGameObj::AddPioneerService<Services::MainThreads::VThreadService>();
    Services::GameObjs::VGameObj::AddTerminalService<Repositories::VDataPool>();
}

}  // namespace Veltra::VeltraCore::Scripts
