#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/ui/EventSystem.h"
#include "social/clans/TeamData.h"
#include "social/leaderboard/RankingList.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Leaderboard {
class RankPresenter;
}

/// The clans tab of the leaderboard window: clans by score, and the player's own above the list, or a notice that the
/// player has no ranked clan. Nothing is kept on the device: an opening shows the previous answer of this window while
/// the new request runs.
namespace Tavimo::Runtime::Leaderboard::Clan {

struct ClanRankParticipantInfo {
    int Code = 0;
    int AvatarId = 0;
    std::string ClanName;
    int Capacity = 0;
    int Score = 0;
    bool IsMyClan = false;

    static ClanRankParticipantInfo From(const Event::ClanBattle::ClanRankingData& row, bool mine);
};

/// A clan's row: rank badge, logo, name, members out of 50 and score. A tap opens the clan's page.
class ClanRankElement : public RankingElement<ClanRankParticipantInfo>, public Engine::UI::IPointerClick {
public:
    static constexpr const char* CAPACITY_SUFFIX = "/50";

    void Setup(const ClanRankParticipantInfo& participantInfo, int rank) override;
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;
    int ClanCode() const { return clanCode; }

private:
    Engine::Ref<Engine::UI::Image> clanLogo;
    Engine::Ref<Engine::UI::Label> clanName;
    Engine::Ref<Engine::UI::Label> clanScore;
    Engine::Ref<Engine::UI::Label> clanCapacity;
    Engine::Ref<RankPresenter> rankPresenter;
    std::string mainBg;
    std::string otherBg;
    Engine::Ref<Engine::UI::Image> bg;
    int clanCode = 0;

    DESCRIBE(ClanRankElement, (), (clanLogo, clanName, clanScore, clanCapacity, rankPresenter, mainBg, otherBg, bg))
};

class ClanRankElementData : public RankingElementData<ClanRankParticipantInfo, ClanRankElement> {};

using ClanRankListView = TopRankingListView<ClanRankParticipantInfo, ClanRankElementData>;

class ClanLeaderboardGlobal : public ClanRankListView {
public:
    static constexpr float OneElementScrollTime = 0.01f;
    /// More rows than this show the quick-scroll buttons.
    static constexpr int SCROLL_BUTTONS_FROM = 5;

    void ScrollToTop() { QuickScrollToTop(OneElementScrollTime); }
    void ScrollToBottom() { QuickScrollToBottom(OneElementScrollTime); }
    /// The service's answer: the rows sorted by score, the player's clan with its rank from 1 (0: none).
    void SetupLeaderboard(const std::vector<Event::ClanBattle::ClanRankingData>& rankingData,
                          const std::optional<Event::ClanBattle::ClanRankingData>& myClan, int myClanRank);

protected:
    void OnEnable() override;
    void OnDisable() override;
    int TopRankAmount() const override { return 0; }
    void RequestData() override;

private:
    void SetupMyRank();
    void UpdateScrollButton();

    Engine::Ref<ClanRankElement> mainClanElement;
    Engine::Ref<Engine::Object> noClanNotify;
    Engine::Ref<Engine::Object> scrollTopButton;
    Engine::Ref<Engine::Object> scrollBotButton;
    std::optional<ClanRankParticipantInfo> mainClanInfo;
    int mainClanRank = 0;

    DESCRIBE(ClanLeaderboardGlobal, (ClanRankListView),
             (mainClanElement, noClanNotify, scrollTopButton, scrollBotButton, ScrollToTop, ScrollToBottom))
};

}  // namespace Tavimo::Runtime::Leaderboard::Clan
