#pragma once

#include "net/userdata/DateTimeData.h"

namespace HeartSystem {

/// The player's lives and infinite-lives window, as the player record stores them. Times are UTC.
struct HeartData {
    /// The ordinary maximum; the season pass raises `maxHeart` above it.
    static constexpr int HeartMaxCount = 5;

    TimeUtility::DateTimeData startInfHeartTime;
    /// Length of the infinite-lives window; 0 or less means there is none.
    double infHeartTimeMinutes = 0;
    TimeUtility::DateTimeData targetRecoveryTime;
    int heartCount = HeartMaxCount;
    int maxHeart = HeartMaxCount;

    bool operator==(const HeartData&) const = default;

    DESCRIBE(HeartData, (), (startInfHeartTime, infHeartTimeMinutes, targetRecoveryTime, heartCount, maxHeart))
};

}  // namespace HeartSystem
