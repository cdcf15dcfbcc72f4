#pragma once

#include "engine/records/Json.h"

namespace Veltra::VeltraAnalytics::Scripts::Enum {

/// Whether a resource was gained or spent. Written as numbers.
enum class FlowType { Source = 0, Sink = 1 };
DESCRIBE_ENUM(FlowType, Source, Sink)

enum class LevelStatus { Fail = 0, Pass = 1, ReplayPass = 2, ReplayFail = 3, Skip = 4 };
DESCRIBE_ENUM(LevelStatus, Fail, Pass, ReplayPass, ReplayFail, Skip)

enum class AdType { Banner = 0, Interstitial = 1, Reward = 2, AppOpen = 3 };
DESCRIBE_ENUM(AdType, Banner, Interstitial, Reward, AppOpen)

}  // namespace Veltra::VeltraAnalytics::Scripts::Enum
