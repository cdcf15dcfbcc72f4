#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

/// Stops play behind the no-connection popup once the player has reached the level that needs the network.
namespace Tavimo::Runtime::Network {

/// Probes the probe address once per `interval` while the player's level needs the network. `retryTimes` failures
/// in a row show the no-connection popup; the count starts again once the player has closed it. Without a probe
/// address nothing is probed, so offline play is never interrupted.
class NetworkConnectionChecker : public Engine::Component {
public:
    /// Answers whether the address was reached; the answer may come on a later frame. Tests put their own here.
    using Probe = std::function<void(const std::string& url, std::function<void(bool reached)> answer)>;

    static void SetProbe(Probe probe);
    int ErrorCount() const { return errorCount; }

protected:
    void OnStart() override;

private:
    Engine::Routine Watch();

    float interval = 1;
    int retryTimes = 5;
    int errorCount = 0;

    DESCRIBE(NetworkConnectionChecker, (), (interval, retryTimes))
};

}  // namespace Tavimo::Runtime::Network
