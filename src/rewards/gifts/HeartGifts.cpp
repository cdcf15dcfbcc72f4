/*
 * Passes lives and minutes of infinite lives to the heart service, and formats those minutes as
 * hours and minutes.
 */
#include "rewards/gifts/HeartGifts.h"

#include "framework/services/Service.h"
#include "rewards/hearts/IHeartSystem.h"
#include "rewards/time/TimeSchedulers.h"

namespace Tavimo::Runtime::Reward {

void AddHeartGift::Apply() {
    Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().RecoveryHeart(amount);
}

void InfHeartGift::Apply() {
    // The amount goes over in minutes, with no conversion to seconds: a gift of 90 passes 90.0.
    Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().RewardInfHeartTime(static_cast<float>(amount));
}

std::string InfHeartGift::ToTimeText(const std::string& hourSuffix, const std::string& minutesSuffix) const {
    return TimeUtility::TimeConverter::MinutesToHM(amount, hourSuffix, minutesSuffix);
}

}  // namespace Tavimo::Runtime::Reward
