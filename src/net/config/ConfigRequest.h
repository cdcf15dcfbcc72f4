#pragma once

#include "net/config/ConfigResponse.h"

#include <boost/json.hpp>

#include <string>

namespace Veltra::VeltraCore::Scripts::RemoteConfig {

/// The body sent to the A/B-testing service: the test the player is in and the values the player has now, from the
/// stored reply, so that the service keeps the player's variant.
class ConfigRequest {
public:
    /// The longest reply taken: the whole configuration of every feature fits many times over, and a longer one
    /// fails the fetch instead of filling the memory.
    static constexpr size_t MAX_REPLY_BYTES = 4 * 1024 * 1024;

    /// Built from the reply stored at this moment.
    ConfigRequest();

    const boost::json::object& Body() const { return body; }
    /// Posts the body to `url` and waits for the reply; blocks its thread for up to the request's time-out. Throws
    /// when no reply comes, the status is not a success, the reply is over MAX_REPLY_BYTES or does not parse.
    ConfigResponse Connect(const std::string& url) const;

private:
    boost::json::object body;
};

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
