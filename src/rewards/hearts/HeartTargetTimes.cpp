/*
 * Both strategies ask the lives service on each call and keep no time of their own, so a moved
 * refill or a lengthened window shows in the next answer.
 */
#include "rewards/hearts/HeartTargetTimes.h"

#include "framework/services/Service.h"
#include "rewards/hearts/IHeartSystem.h"

namespace HeartSystem {

Platform::DateTime HeartRecoveryTargetTime::EndTime() const {
    return Brackwell::Runtime::Service<IHeartSystem>::Impl().TargetRecoveryTime();
}

Platform::DateTime HeartInfExpireTargetTime::EndTime() const {
    return Brackwell::Runtime::Service<IHeartSystem>::Impl().EndInfHeartTime();
}

}  // namespace HeartSystem
