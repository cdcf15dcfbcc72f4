/*
 * Runs each gift's own claim in list order and, separately, fills the reward popup and hands back
 * its opening sequence; the overloads funnel into one claiming loop and one popup routine.
 */
#include "rewards/display/RewardDisplayUtility.h"

#include "framework/popups/PopUp.h"
#include "rewards/display/GiftPackageDisplay.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Tavimo::Runtime::Reward {

void RewardDisplayUtility::Claim(const Gifts& gifts, const std::string& where) {
    for (const auto& gift : gifts) {
        if (gift) {
            gift->ClaimGift(where);
        }
    }
}

void RewardDisplayUtility::Claim(const Gifts& gifts, const std::string& where, const std::string& /*itemId*/) {
    Claim(gifts, where);
}

Engine::Sequence RewardDisplayUtility::Show(const Gifts& gifts, const std::string& title) {
    auto* popup = Brackwell::Runtime::PopUp::Get<GiftPackageDisplay>(
        Brackwell::Runtime::PopUp::Path<GiftPackageDisplay>(), false);
    // Thrown before anything is shown; gifts claimed earlier stay claimed.
    if (!popup) {
        throw std::runtime_error("the reward popup's template did not load");
    }
    popup->Setup(gifts);
    // An empty title counts as blank, since `all_of` is true on an empty range; the `unsigned
    // char` keeps `isspace` defined for bytes above 127.
    const bool blank = std::all_of(title.begin(), title.end(), [](unsigned char c) { return std::isspace(c); });
    if (!blank) {
        popup->SetRewardDescription(title);
    }
    return Brackwell::Runtime::PopUp::Show(popup->GetGameObject());
}

Engine::Sequence RewardDisplayUtility::Show(const GiftPackage& package) {
    return Show(package.giftPackage);
}

}  // namespace Tavimo::Runtime::Reward
