#include "social/leaderboard/Leaderboards.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/leaderboard/LeaderboardMessages.h"
#include "social/leaderboard/LeaderboardService.h"
#include "social/leaderboard/LoadingCountdown.h"
#include "social/leaderboard/PlayerProfilePreview.h"
#include "social/leaderboard/QuickScrollButtonDisplay.h"
#include "social/leaderboard/RankPresenter.h"

namespace Tavimo::Runtime::Leaderboard {

void RegisterLeaderboards() {
    using Engine::Types;
    RegisterMessages();
    Types::Component<Services::LeaderboardService>("LeaderboardService");
    Types::Component<RankPresenter>("RankPresenter");
    Types::Component<LoadingCountdown>("LoadingCountdown");
    Types::Component<QuickScrollButtonDisplay>("QuickScrollButtonDisplay");
    Types::Record<QuickScrollToTopType>("QuickScrollToTopType");
    Types::Record<QuickScrollToBottomType>("QuickScrollToBottomType");
    Types::Component<PlayerProfilePreview>("PlayerProfilePreview");
    Types::Component<PlayerPreviewPopUp>("PlayerPreviewPopUp");
}

}  // namespace Tavimo::Runtime::Leaderboard
