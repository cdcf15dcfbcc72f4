#pragma once

#include "net/config/ConfigResponse.h"

#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Veltra::VeltraCore::Scripts::RemoteConfig {

/// The last reply of the A/B-testing service and the views derived from it. The reply is loaded from the data pool
/// at first use (an empty one is stored there when there is none) and replaced only by a successful fetch. Any
/// thread may read it: each reply is an immutable snapshot, handed out whole, so a reader never sees half of a new
/// one.
class VConfigRepo {
public:
    /// The data-pool key of the stored reply.
    static constexpr std::string_view Config = "VELTRA_CONFIG_VER_2_";

    /// One stored reply with its views, computed once when the reply is stored.
    struct Snapshot {
        explicit Snapshot(ConfigResponse reply);

        ConfigResponse reply;
        /// The "configs" entries whose key is not A/B-tested.
        boost::json::object nonTestConfigs;
        /// One entry per A/B-tested key, in the reply's order, with its value in "configs" or null. A key named twice
        /// counts once, where it is first named.
        boost::json::object testingConfigs;
    };

    static std::shared_ptr<const Snapshot> Current();
    /// Makes `reply` the stored reply and writes it to the data pool.
    static void Save(ConfigResponse reply);

    static boost::json::object Configs() { return Current()->reply.configs; }
    static boost::json::object NonTestConfigs() { return Current()->nonTestConfigs; }
    static boost::json::object TestingConfigs() { return Current()->testingConfigs; }
    static Engine::OrderedMap<std::string, bool> CampaignMeta() { return Current()->reply.campaignMeta; }
    static std::optional<std::string> RunningAbTesting() { return Current()->reply.runningAbTesting; }
};

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
