#pragma once

#include "platform/Time.h"

#include <cstdint>

namespace Tavimo::Runtime::Reward {

/// The day numbers that the daily login and the piggy bank store: whole days from 2000-01-01 00:00 to the UTC now,
/// so that they change at 00:00 UTC wherever the player lives.
struct DayNumber {
    /// 2000-01-01 00:00 UTC.
    static const Platform::DateTime Milestone;

    static int64_t Today();
    /// The start of day `day`, UTC.
    static Platform::DateTime StartOf(int64_t day);
};

}  // namespace Tavimo::Runtime::Reward
