#include "framework/sdk/host/VThreadService.h"

#include "engine/core/Ref.h"
#include "framework/sdk/host/MainThreadAction.h"
#include "framework/sdk/host/VGameObj.h"

namespace Veltra::VeltraCore::Scripts::Services::MainThreads {

namespace {

// Owns the drain's place on the frame notice for the whole run.
Engine::Tracked drainOwner;

}  // namespace

void VThreadService::Init() {
    mainThreadId = std::this_thread::get_id();
    GameObjs::VGameObj::OnFrameUpdate.Subscribe(drainOwner, [] { Drain(); });
}

void VThreadService::OnPreContinue() {
    mainThreadId = std::this_thread::get_id();
}

Utils::Entities::VQueue<std::shared_ptr<MainThreadAction<void>>>& VThreadService::MainThreadActions() {
    // Never destroyed: workers queue here, and one may still run while the process exits.
    static auto* actions = new Utils::Entities::VQueue<std::shared_ptr<MainThreadAction<void>>>;
    return *actions;
}

void VThreadService::Drain() {
    if (auto action = MainThreadActions().TryDequeue()) {
        (*action)->Invoke();
    }
}

}  // namespace Veltra::VeltraCore::Scripts::Services::MainThreads
