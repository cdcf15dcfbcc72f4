#pragma once

#include "rewards/time/TargetTimes.h"

namespace HeartSystem {

/// When the next life arrives.
class HeartRecoveryTargetTime : public TimeUtility::ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;

    DESCRIBE(HeartRecoveryTargetTime, (TimeUtility::ITargetTimeStrategy), ())
};

/// When infinite lives end.
class HeartInfExpireTargetTime : public TimeUtility::ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;

    DESCRIBE(HeartInfExpireTargetTime, (TimeUtility::ITargetTimeStrategy), ())
};

}  // namespace HeartSystem
