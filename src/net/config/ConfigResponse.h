#pragma once

#include "engine/records/OrderedMap.h"

#include <boost/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra::VeltraCore::Scripts::RemoteConfig {

/// The A/B-testing service's reply, which is also the form kept on the device. Absent members read as empty.
struct ConfigResponse {
    /// The A/B test the player takes part in; none when the service named none.
    std::optional<std::string> runningAbTesting;
    /// The configuration keys that belong to the A/B test, in order.
    std::vector<std::string> abTestingFields;
    /// Campaign flags, handed back to the service with the next request.
    Engine::OrderedMap<std::string, bool> campaignMeta;
    /// Every configuration key with its value, A/B-tested and plain alike.
    boost::json::object configs;

    /// Reads the reply as plain JSON; any "$type" in it is data like the rest. Throws Engine::Json::Error when the
    /// text is not JSON or a member has the wrong form.
    static ConfigResponse Parse(std::string_view text);
    static ConfigResponse FromJson(const boost::json::value& json);
    boost::json::value ToJson() const;
};

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
