#pragma once

#include <string>

namespace Veltra::Net {

/// Lists the SDK's start-up steps in the order they run, its components, and starts the start-up before the first
/// scene. `configHost` is the configuration gateway's address and `eventLogHost` the event log's; an empty one
/// switches that service off.
void Register(std::string configHost, std::string eventLogHost);

}  // namespace Veltra::Net
