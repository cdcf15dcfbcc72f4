#pragma once

namespace Veltra::VeltraCore::Scripts::Services::GameObjs {

/// Called by the SDK host when the game continues after a stop, before the continue notice goes out. The host makes
/// its own instance, so an implementation keeps its state elsewhere.
class IPioneerService {
public:
    virtual ~IPioneerService() = default;
    virtual void OnPreContinue() = 0;
};

/// Called by the SDK host when the game stops, after the stop notice has gone out. The host makes its own instance,
/// so an implementation keeps its state elsewhere.
class ITerminalService {
public:
    virtual ~ITerminalService() = default;
    virtual void OnPostStop() = 0;
};

}  // namespace Veltra::VeltraCore::Scripts::Services::GameObjs
