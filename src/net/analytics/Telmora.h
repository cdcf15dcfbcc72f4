#pragma once

#include "framework/sdk/actions/VAction.h"
#include "net/analytics/AnalyticsEnums.h"
#include "providers/billing/IBillingStore.h"

#include <boost/json.hpp>

#include <chrono>
#include <memory>
#include <string>

namespace Brackwell::Runtime {

/// The game's one way into analytics: one call per event, which never waits and never fails for its caller. Each
/// returns the background work as an action, done or failed once it has ended; callers may drop it.
class Telmora {
public:
    using FlowType = Veltra::VeltraAnalytics::Scripts::Enum::FlowType;
    using LevelStatus = Veltra::VeltraAnalytics::Scripts::Enum::LevelStatus;
    using AdType = Veltra::VeltraAnalytics::Scripts::Enum::AdType;
    using Work = std::shared_ptr<const Veltra::VeltraCore::Scripts::Utils::VActions::Base::IVAction<>>;

    static Work LevelLog(int level, std::chrono::milliseconds duration, int move, std::string difficulty,
                         LevelStatus status);
    /// Also writes the event to the game's log.
    static Work ResourceLog(int level, FlowType flowType, std::string itemType, std::string itemId,
                            std::string currency, int amount);
    static Work PropertyLog(int level, std::string name, std::string value, int priority);
    static Work FunnelLog(int maxPassedLevel, std::string funnelName, std::string action, int priority);
    static Work EventLog(int maxPassedLevel, std::string eventName, boost::json::object param);
    /// A purchase of `product` as the store reports it: its price, currency and transaction; at level 0 and without
    /// a purchase token. This record counts the purchase; `InAppLog2` only reports one, with its status.
    static Work InAppLog(std::string id, Tavimo::Providers::IBillingStore::Product product, std::string where,
                         std::string orderId);
    static Work InAppLog2(std::string id, Tavimo::Providers::IBillingStore::Product product, std::string where,
                          std::string orderId, std::string status);
    /// Sends nothing: the ad service records its own ad events.
    static void AdsLog(int maxPassedLevel, AdType type, const std::string& adWhere);
};

}  // namespace Brackwell::Runtime
