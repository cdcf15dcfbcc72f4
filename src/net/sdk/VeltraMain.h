#pragma once

#include "engine/signals/Notice.h"
#include "framework/core/ExecState.h"

#include <atomic>

namespace Veltra::VeltraCore::Scripts::Inits {

/// The SDK's start-up: runs every listed `IVInit` step in order, one advance a frame, on the SDK host, and says
/// when the run has ended. Started before the first scene, and again when the player's data manager starts, which
/// retries a run that failed.
///
/// A step that throws inside its routine marks the run Failed and the next step goes on; the end of the run still
/// marks it Succeed. A failure of the run itself (a step that cannot even start) leaves it Failed, and the next
/// `Init` runs every step again.
class VeltraMain {
public:
    using ExecState = Utils::Entities::ExecState;

    /// Raised on the main thread when a run reaches its end; once a process, since Succeed is final.
    static inline Engine::Notice<> OnInitComplete;

    /// Starts a run unless one has succeeded or is running. Main thread only.
    static void Init();

    /// Written on the main thread only; any thread may read it.
    static ExecState InitState() { return initState.load(); }
    static void SetInitState(ExecState state) { initState.store(state); }
    static bool InitComplete() { return InitState() == ExecState::Succeed; }

private:
    static inline std::atomic<ExecState> initState = ExecState::NotStarted;
    // A step's failure marks the run Failed while it still runs; this keeps a second run from starting beside it.
    static inline bool running = false;
};

}  // namespace Veltra::VeltraCore::Scripts::Inits
