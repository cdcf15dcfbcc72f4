#include "shop/iap/PackRewards.h"

#include "framework/services/Service.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/hearts/IHeartSystem.h"

namespace Tavimo::Runtime {

void PackRewards::Claim(const Gifts& gifts, const std::string& where) {
    Reward::RewardDisplayUtility::Claim(gifts, where);
}

void PackRewards::Show(const Gifts& gifts) {
    if (!gifts.empty()) {
        // What was bought is claimed and saved already: a popup that cannot show must not undo the purchase.
        try {
            Reward::RewardDisplayUtility::Show(gifts);
        } catch (const std::exception& error) {
            Platform::Log::Error("the reward of a purchase cannot be shown: {}", error.what());
            Brackwell::Runtime::Service<ICoinManager>::Impl().OnCoinChange();
        }
    }
    // Lives do not fly: their counters follow the stored values at once.
    Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().OnUpdateData();
}

int64_t PackRewards::Today() {
    const Platform::DateTime now = Platform::Clock::Now();
    const Platform::DateTime start(2000, 1, 1, 0, 0, 0, 0, now.Kind());
    return (now - start).Days();
}

}  // namespace Tavimo::Runtime
