#pragma once

#include "net/analytics/AnalyticsEnums.h"

#include <string>

namespace Tavimo::Runtime::Reward {

/// One analytics resource record at the player's level, with `where` as item type and id. A failure of the logging
/// is swallowed: what the player gained or spent stands either way.
void LogResource(Veltra::VeltraAnalytics::Scripts::Enum::FlowType flow, const std::string& where,
                 const std::string& currency, int amount);

}  // namespace Tavimo::Runtime::Reward
