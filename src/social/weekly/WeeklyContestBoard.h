#pragma once

#include "engine/core/Ref.h"
#include "engine/signals/Handlers.h"
#include "net/userdata/WeeklyContestData.h"
#include "social/leaderboard/RankingList.h"

#include <string>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI
namespace Tavimo::Runtime::Leaderboard {
class PlayerProfilePreview;
}

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

/// Sorts the contest's rows by score, highest first.
class WeekContestRankingStrategy : public ILeaderBoardRankingStrategy<WeeklyContestParticipantInfo> {
public:
    void Sort(std::vector<WeeklyContestParticipantInfo>& participantInfos) override;
};

/// A row of the contest table: place, player, clan and score. The player's own row has a card of its own.
class WeeklyContestRankingElement : public RankingElement<WeeklyContestParticipantInfo> {
public:
    void Setup(const WeeklyContestParticipantInfo& info, int rank) override;
    const WeeklyContestParticipantInfo& ParticipantInfo() const { return participantInfo; }

protected:
    /// Shows the score and the player.
    void Setup();
    virtual std::string SetScoreText() const;
    virtual void SetupPlayer();
    bool IsOwnRow() const;

    Engine::Ref<Engine::UI::Label> participantScore;
    Engine::Ref<Engine::UI::Label> participantRank;
    Engine::Ref<PlayerProfilePreview> participantProfilePreview;
    Engine::Ref<Engine::UI::Label> clanName;
    Engine::Ref<Engine::UI::Image> clanAvatar;
    std::string noClanLogo;
    Engine::Ref<Engine::UI::Image> bg;
    std::string mainBg;
    std::string otherBg;
    WeeklyContestParticipantInfo participantInfo;

    DESCRIBE(WeeklyContestRankingElement, (),
             (participantScore, participantRank, participantProfilePreview, clanName, clanAvatar, noClanLogo, bg,
              mainBg, otherBg))
};

/// A place on the podium: the player and "Score : N", with a frame around the player's own place.
class WeeklyContestTopRankingElement : public WeeklyContestRankingElement {
public:
    void Setup(const WeeklyContestParticipantInfo& info, int rank) override;

protected:
    std::string SetScoreText() const override;
    void SetupPlayer() override;

    Engine::Ref<Engine::Object> mainParticipantFrame;

    DESCRIBE(WeeklyContestTopRankingElement, (WeeklyContestRankingElement), (mainParticipantFrame))
};

using WeeklyContestPodium = TopRankingBoard<WeeklyContestParticipantInfo>;

class WeeklyTopRankingBoard : public WeeklyContestPodium {
    DESCRIBE(WeeklyTopRankingBoard, (WeeklyContestPodium), ())
};

class WeekContestElementData : public RankingElementData<WeeklyContestParticipantInfo, WeeklyContestRankingElement> {};

/// The contest's board: the first three places on the podium, the rest in the list, from the stored table. It
/// shows the table again whenever the table is replaced, and its loading panel while there is no group.
using WeeklyContestListView = TopRankingListView<WeeklyContestParticipantInfo, WeekContestElementData>;

class WeeklyContestBoard : public WeeklyContestListView {
public:
    void RequestData() override;
    /// Shows the stored table.
    void GetLoadedDataAndShow();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription updates;

    DESCRIBE(WeeklyContestBoard, (WeeklyContestListView), ())
};

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
