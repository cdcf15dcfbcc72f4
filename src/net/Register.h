#pragma once

namespace Net {

/// Lists the session's server messages and hooks the connection into start-up: once a server is configured
/// (`NetMonobehavior::Configure`), the connection manager and the send queue are made after the first scene; without
/// one nothing is.
void Register();

}  // namespace Net
