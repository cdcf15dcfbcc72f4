#include "framework/sdk/actions/VAction.h"

#include "engine/core/Ref.h"
#include "framework/sdk/host/VGameObj.h"
#include "platform/Workers.h"

namespace Veltra::VeltraCore::Scripts::Utils::VActions::Base {

namespace {

// Owns the scheduler's place on the frame notice for the whole run.
Engine::Tracked schedulerOwner;

}  // namespace

Entities::VQueue<std::shared_ptr<VAction>>& VAction::ActionQueue() {
    // Never destroyed: a repeat on a worker reschedules itself, and a worker may still run while the process exits.
    static auto* queue = new Entities::VQueue<std::shared_ptr<VAction>>;
    return *queue;
}

void VAction::InitVAction() {
    Services::GameObjs::VGameObj::OnFrameUpdate.Subscribe(schedulerOwner, [] { RunScheduler(); });
}

void VAction::RunScheduler() {
    std::optional<std::shared_ptr<VAction>> action = ActionQueue().TryDequeue();
    if (!action) {
        return;
    }
    if ((*action)->CanInvoke()) {
        Platform::Workers::Run([action = std::move(*action)] { action->Invoke(); });
    } else {
        ActionQueue().Enqueue(std::move(*action));
    }
}

void VAction::Schedule() {
    ActionQueue().Enqueue(shared_from_this());
}

void VAction::Cancel() {
    ActionQueue().Remove(shared_from_this());
}

}  // namespace Veltra::VeltraCore::Scripts::Utils::VActions::Base
