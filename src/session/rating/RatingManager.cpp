/*
 * Counts won levels in stored preferences, decides on a win whether the rating prompt is due, and
 * handles the stars it sends back. The addresses arrive through `SetAddresses` into statics shared
 * by the whole program, and `OnStart` turns the store pattern into `url`. `CheckShowRating` hands
 * the manager to the popup as its provider, so the popup's choice comes back through `Rate`, which
 * pays and then opens one of the two pages.
 */
#include "session/rating/RatingManager.h"

#include "framework/popups/PopUp.h"
#include "framework/resources/Resource.h"
#include "net/BuildConstant.h"
#include "net/data/Database.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/gifts/CoinGift.h"
#include "session/rating/RatingPopup.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace Tavimo::Runtime {
namespace {

std::string& StorePage() {
    static std::string page;
    return page;
}

std::string& FeedbackForm() {
    static std::string form;
    return form;
}

}  // namespace

// The store page must be set before `OnStart`, which reads it once; the feedback form is read at
// each use.
void RatingManager::SetAddresses(std::string storePage, std::string feedbackForm) {
    StorePage() = std::move(storePage);
    FeedbackForm() = std::move(feedbackForm);
}

void RatingManager::OnStart() {
    url.clear();
    if (!StorePage().empty()) {
        try {
            // The pattern is known only at run time, so a malformed one throws here and leaves
            // `url` empty.
            url = fmt::format(fmt::runtime(StorePage()), BuildConstant::PACKAGE_NAME);
        } catch (const fmt::format_error& error) {
            Platform::Log::Warning("The store page setting cannot be read: {}", error.what());
        }
    }
}

Engine::Tween RatingManager::CheckShowRating::GetTween() {
    Engine::Sequence sequence;
    RatingManager* manager = Instance();
    if (!manager || Database::HasRated()) {
        return sequence;
    }
    using Brackwell::Runtime::Resource;
    // With the default thresholds, a stored 2 becomes 3 and the prompt shows; the count restarts
    // at 0 and the next prompt takes 10 more wins.
    int count = Resource<int>::Load(COUNT_KEY, 0) + 1;
    const bool shownBefore = Platform::Preferences::Shared().HasKey(SHOWN_KEY);
    const int threshold = shownBefore ? manager->numberLevelClearedPostponed : manager->numberLevelClearedFirstShow;
    if (count >= threshold) {
        // Without a popup the count is not reset, so the next win is past the threshold again and
        // retries.
        if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<RatingPopup>()) {
            Resource<int>::Save(SHOWN_KEY, 1);
            popup->SetRatingProvider(manager);
            popup->SetReward(manager->ratingCoinReward);
            sequence.Append(Brackwell::Runtime::PopUp::Show(popup->GetGameObject(), POPUP_LAYER));
            count = 0;
        }
    }
    Resource<int>::Save(COUNT_KEY, count);
    return sequence;
}

void RatingManager::Rate(int star) {
    Database::SetHasRated(true);
    const Reward::RewardDisplayUtility::Gifts gifts = {std::make_shared<CoinGift>(ratingCoinReward)};
    Reward::RewardDisplayUtility::Claim(gifts, REWARD_WHERE);
    try {
        Reward::RewardDisplayUtility::Show(gifts);
    } catch (const std::exception& error) {
        // The coins are stored already; only their display is lost, and the store page still opens.
        Platform::Log::Warning("The rating reward cannot be shown: {}", error.what());
    }
    // With the default of 5, four stars lead to the feedback form and five to the store.
    if (star < minStarToOpenStore) {
        OnFeedback();
    } else {
        OnStoreRate();
    }
}

void RatingManager::OnStoreRate() {
    if (url.empty() || !Platform::Device::OpenUrl(url)) {
        Platform::Log::Warning("Unable to open URL, invalid OS");
    }
}

void RatingManager::OnFeedback() {
    // An empty form is skipped silently, while an empty store `url` is logged.
    if (!FeedbackForm().empty() && !Platform::Device::OpenUrl(FeedbackForm())) {
        Platform::Log::Warning("The feedback form cannot be opened here: {}", FeedbackForm());
    }
}

}  // namespace Tavimo::Runtime
