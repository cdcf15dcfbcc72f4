/*
 * Runs the claim shared by the amount gifts, from the data change through the kind's hook to the
 * log, and formats the amount as text.
 */
#include "rewards/gifts/AmountGift.h"

#include "rewards/gifts/ResourceLog.h"
#include "rewards/gifts/RewardText.h"

namespace Tavimo::Runtime::Reward {

void AmountGift::ClaimGift(const std::string& claimWhere) {
    // An exception here or in the hook skips the log, so no gain is recorded that was not applied
    // in full.
    Apply();
    AfterApply();
    LogResource(Veltra::VeltraAnalytics::Scripts::Enum::FlowType::Source, claimWhere, Currency(), amount);
}

std::string AmountGift::ToText() const {
    return FormatAmount(amount);
}

std::string AmountGift::ToText(std::string_view format) const {
    return FormatAmount(amount, format);
}

}  // namespace Tavimo::Runtime::Reward
