#pragma once

#include <string>

namespace Net {

/// Lists the session's server messages and hooks the connection into start-up: with a server address, the
/// connection manager and the send queue are made after the first scene; with an empty one nothing is.
void Register(const std::string& serverIp, int serverPort);

}  // namespace Net
