#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/signals/Notice.h"
#include "framework/sdk/host/HostServices.h"

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Veltra::VeltraCore::Scripts::Services::GameObjs {

/// The SDK's one component that lives for the whole run, on the object "Veltra", kept across scene loads. It relays
/// the frame and turns the engine's pause, focus and quit hooks into two clean notices: the game stops (once, however
/// many of those come), and the game continues. Around them it calls the SDK's pioneer services (before the continue
/// notice) and terminal services (after the stop notice); each SDK feature lists its own with `AddPioneerService` and
/// `AddTerminalService`, and the host makes its own instance of each. Main thread only.
class VGameObj : public Engine::Component {
public:
    static constexpr std::string_view OBJECT_NAME = "Veltra";

    /// Raised once a frame. (`OnUpdate` is the component hook that raises it.)
    static inline Engine::Notice<> OnFrameUpdate;
    static inline Engine::Notice<> OnGameStop;
    static inline Engine::Notice<> OnGameContinue;

    /// The host, made on first use; an object already named "Veltra" is taken, with the component added if missing.
    static VGameObj& Instance();
    /// True from the host's creation until the game quits.
    static bool ApplicationRunning() { return applicationRunning.load(); }

    template <std::derived_from<IPioneerService> T>
        requires std::default_initializable<T>
    static void AddPioneerService() {
        PioneerMakers().push_back([] { return std::make_unique<T>(); });
    }
    template <std::derived_from<ITerminalService> T>
        requires std::default_initializable<T>
    static void AddTerminalService() {
        TerminalMakers().push_back([] { return std::make_unique<T>(); });
    }

    /// The component of that kind on the host's object, added when missing.
    template <std::derived_from<Engine::Component> T>
    T& AddIfNotExist() {
        if (T* present = GetObject().GetComponent<T>()) {
            return *present;
        }
        return GetObject().AddComponent<T>();
    }

    /// Built at the first stop or continue and kept.
    const std::vector<std::unique_ptr<IPioneerService>>& PioneerServices();
    const std::vector<std::unique_ptr<ITerminalService>>& TerminalServices();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

private:
    using PioneerMaker = std::function<std::unique_ptr<IPioneerService>()>;
    using TerminalMaker = std::function<std::unique_ptr<ITerminalService>()>;

    static std::vector<PioneerMaker>& PioneerMakers();
    static std::vector<TerminalMaker>& TerminalMakers();

    void StopCheck();
    void ContinueCheck();

    static inline std::atomic<bool> applicationRunning = false;
    static inline Engine::Ref<VGameObj> instance;

    bool gameStop = false;
    std::optional<std::vector<std::unique_ptr<IPioneerService>>> pioneerServices;
    std::optional<std::vector<std::unique_ptr<ITerminalService>>> terminalServices;
};

}  // namespace Veltra::VeltraCore::Scripts::Services::GameObjs
