#pragma once

#include "net/config/ConfigResponse.h"

#include <boost/json.hpp>

#include <string>

namespace Veltra::VeltraCore::Scripts::RemoteConfig {

/// The body sent to the A/B-testing service: the test the player is in and the values the player has now, from the
/// stored reply, so that the service keeps the player's variant.
class ConfigRequest {
public:
    /// Built from the reply stored at this moment.
    ConfigRequest();

    const boost::json::object& Body() const { return body; }
    /// Posts the body to `url` and waits for the reply; blocks its thread for up to the request's time-out. Throws
    /// when no reply comes, the status is not a success, or the reply does not parse.
    ConfigResponse Connect(const std::string& url) const;

private:
    boost::json::object body;
};

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
