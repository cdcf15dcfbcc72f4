#pragma once

#include "framework/sdk/entities/VQueue.h"
#include "framework/sdk/host/HostServices.h"

#include <atomic>
#include <memory>
#include <thread>

namespace Veltra::VeltraCore::Scripts::Services::MainThreads {

template <class T>
class MainThreadAction;

/// Hands work from any thread to the main thread, which runs one handed-over action a frame, oldest first, so that
/// a burst of them never holds up a frame. Until `Init` has run no thread counts as the main thread and every action
/// waits in the queue.
class VThreadService : public GameObjs::IPioneerService {
public:
    /// Runs after the first scene has loaded, on the main thread: starts the drain on the SDK host's frame notice.
    static void Init();
    /// Takes the main thread to be the one that delivers the continue notice.
    void OnPreContinue() override;

    /// Empty until `Init`.
    static std::thread::id MainThreadId() { return mainThreadId.load(); }
    static bool OnMainThread() { return MainThreadId() == std::this_thread::get_id(); }

    static Utils::Entities::VQueue<std::shared_ptr<MainThreadAction<void>>>& MainThreadActions();

    /// One frame's share: runs the oldest waiting action.
    static void Drain();

private:
    static inline std::atomic<std::thread::id> mainThreadId{};
};

}  // namespace Veltra::VeltraCore::Scripts::Services::MainThreads
