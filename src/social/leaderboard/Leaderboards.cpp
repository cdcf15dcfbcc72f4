/*
 * Enters the leaderboard's components and records in the engine's type registry, each under a text
 * name, after registering the messages. Components are the parts that sit on scene objects;
 * records are plain values that such components hold, like a tab's gate or a tag's condition. Two
 * components also pass an execution order, because they depend on others having been set up before
 * them.
 */
#include "social/leaderboard/Leaderboards.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/widgets/UIEffectManager.h"
#include "session/tutorial/TutorialCanvas.h"
#include "social/leaderboard/ClanLeaderboard.h"
#include "social/leaderboard/ForceRename.h"
#include "social/leaderboard/InfoPopUpTemplate.h"
#include "social/leaderboard/LeaderboardMessages.h"
#include "social/leaderboard/LeaderboardService.h"
#include "social/leaderboard/LeaderboardTutorial.h"
#include "social/leaderboard/LeaderboardWindow.h"
#include "social/leaderboard/LoadingCountdown.h"
#include "social/leaderboard/NotifyTags.h"
#include "social/leaderboard/PlayerProfilePreview.h"
#include "social/leaderboard/PlayersRank.h"
#include "social/leaderboard/QuickScrollButtonDisplay.h"
#include "social/leaderboard/RankPresenter.h"

namespace Tavimo::Runtime::Leaderboard {

// Only concrete types are entered. Bases such as `ILeaderboardTabEnabled` have no entry, and
// neither has the dummy service, which is no component.
void RegisterLeaderboards() {
    using Engine::Types;
    // Called from here, so that whoever registers the leaderboards needs no separate call for the
    // messages.
    RegisterMessages();
    Types::Component<Services::LeaderboardService>("LeaderboardService");
    Types::Component<RankPresenter>("RankPresenter");
    Types::Component<LoadingCountdown>("LoadingCountdown");
    Types::Component<QuickScrollButtonDisplay>("QuickScrollButtonDisplay");
    Types::Record<QuickScrollToTopType>("QuickScrollToTopType");
    Types::Record<QuickScrollToBottomType>("QuickScrollToBottomType");
    Types::Component<PlayerProfilePreview>("PlayerProfilePreview");
    Types::Component<PlayerPreviewPopUp>("PlayerPreviewPopUp");

    Types::Component<CustomTab::TabButton>("LeaderboardTabButton");
    // The order, 100, puts the tab bar after ordinary components, as it opens its first tab while
    // being enabled. `CheckEnableLeaderboard` below takes 99, just before it.
    Types::Component<CustomTab::TabManager>("LeaderboardTabManager", CustomTab::TabManager::EXECUTION_ORDER);
    // The five gates are aliases of one template, whose description carries the same name for all
    // of them. The text given here is what tells them apart, and so which configuration switch a
    // tab obeys; a new switch needs its own alias and its own line.
    Types::Record<CustomTab::PlayersTabEnabled>("PlayersTabEnabled");
    Types::Record<CustomTab::WeeklyContestTabEnabled>("WeeklyContestTabEnabled");
    Types::Record<CustomTab::FriendsTabEnabled>("FriendsTabEnabled");
    Types::Record<CustomTab::ClansTabEnabled>("ClansTabEnabled");
    Types::Record<CustomTab::LocalRankTabEnabled>("LocalRankTabEnabled");
    Types::Component<CustomTab::EnableLeaderboardTab>("EnableLeaderboardTab");
    Types::Component<UI::LeaderboardPopUp>("LeaderboardPopUp");
    Types::Component<LeaderboardInfoPopUp>("LeaderboardInfoPopUp");
    Types::Component<LeaderboardTutorial>("LeaderboardTutorial");
    Types::Component<CheckEnableLeaderboard>("CheckEnableLeaderboard", CheckEnableLeaderboard::EXECUTION_ORDER);

    Types::Component<PlayersRank::PlayersRankRankingElement>("PlayersRankRankingElement");
    Types::Component<PlayersRank::PlayersRankBoard>("PlayersRankBoard");
    Types::Component<PlayersRank::PlayersRankLocalBoard>("PlayersRankLocalBoard");
    Types::Component<Clan::ClanRankElement>("ClanRankElement");
    Types::Component<Clan::ClanLeaderboardGlobal>("ClanLeaderboardGlobal");

    Types::Component<CheckRename>("CheckRename");
    Types::Component<ForceRenamePopup>("ForceRenamePopup");
    Types::Component<ForceRenameSaveButton>("ForceRenameSaveButton");

    Types::Record<NotifyTag::FriendNotifyCondition>("FriendNotifyCondition");
    Types::Record<NotifyTag::WeeklyContestNotifyCondition>("WeeklyContestNotifyCondition");
    Types::Component<NotifyTag::NotifyTagEntity>("NotifyTagEntity");
    Types::Component<NotifyTag::NotifyTagManager>("NotifyTagManager");
    Types::Component<NotifyTag::FriendsNotifyTag>("FriendsNotifyTag");
    Types::Component<NotifyTag::WeeklyContestNotifyTag>("WeeklyContestNotifyTag");
}

}  // namespace Tavimo::Runtime::Leaderboard
