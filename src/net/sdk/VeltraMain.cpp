/*
 * Runs the listed start-up steps one after another as a single routine on the SDK's game object.
 * The state goes from Processing to Succeed or Failed, while `running` separately marks a run that
 * has not ended.
 */
#include "net/sdk/VeltraMain.h"

#include "framework/core/VGenerics.h"
#include "framework/sdk/host/VGameObj.h"
#include "framework/sdk/sequences/Sequence.h"
#include "net/sdk/IVInit.h"

namespace Veltra::VeltraCore::Scripts::Inits {
namespace {

using Utils::Sequences::Core::Enumerator;

Enumerator Steps(bool& running) {
    VeltraMain::SetInitState(VeltraMain::ExecState::Processing);
    // Ends the run's bookkeeping however the routine leaves: at its end, by an error, or destroyed unfinished.
    struct Ended {
        bool& running;
        ~Ended() { running = false; }
    } ended{running};
    for (const std::shared_ptr<IVInit>& step : Utils::Generics::VGenerics::GetInstances<IVInit>()) {
        // A step that throws ends the loop, so the steps after it do not run and Succeed is not
        // set.
        co_yield step->Init();
    }
    // Set before OnInitComplete, so code called from there already sees Succeed.
    VeltraMain::SetInitState(VeltraMain::ExecState::Succeed);
    VeltraMain::OnInitComplete();
}

}  // namespace

void VeltraMain::Init() {
    if (running || !Utils::Entities::ExecStates::CanStart(InitState())) {
        return;
    }
    running = true;
    auto run = std::make_shared<Utils::Sequences::Core::SequenceWrap>(
        Steps(running), [](std::exception_ptr) { SetInitState(ExecState::Failed); });
    Services::GameObjs::VGameObj::Instance().StartRoutine(run->Run());
}

}  // namespace Veltra::VeltraCore::Scripts::Inits
