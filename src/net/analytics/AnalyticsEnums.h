#pragma once

#include "engine/records/Json.h"

namespace Veltra::VeltraAnalytics::Scripts::Enum {

/// Whether a resource was gained or spent. Written as numbers.
DEFINE_ENUM(FlowType, Source, Sink)

DEFINE_ENUM(LevelStatus, Fail, Pass, ReplayPass, ReplayFail, Skip)

DEFINE_ENUM(AdType, Banner, Interstitial, Reward, AppOpen)

}  // namespace Veltra::VeltraAnalytics::Scripts::Enum
