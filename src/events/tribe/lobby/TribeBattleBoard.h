#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/tribe/TribeBattleSignals.h"
#include "social/leaderboard/RankingList.h"

#include <vector>

namespace Tavimo::Runtime::Leaderboard {
class RankPresenter;
class PlayerProfilePreview;
}  // namespace Tavimo::Runtime::Leaderboard

namespace Tavimo::Runtime::Event::TribeBattle {

/// One tribe's row: its logo, leader, rank, score and the rank's rewards, the player's own tribe highlighted.
class TribeRewardPreviewer;

class TribeRankingElement : public Engine::Component {
public:
    void SetupElement(const TribeRankingData& data, int rank);
    void SetHighlighted(bool isHighlighted);

private:
    Engine::Ref<Engine::UI::Image> tribeLogo;
    Engine::Ref<Engine::UI::Label> leaderName;
    Engine::Ref<Leaderboard::RankPresenter> rankPresenter;
    Engine::Ref<Engine::UI::Label> tribeScore;
    Engine::Ref<Engine::UI::Image> elementFrame;
    Engine::Ref<TribeRewardPreviewer> rewardPreviewer;
    std::string normalFrame;
    std::string highlightedFrame;

    DESCRIBE(TribeRankingElement, (),
             (tribeLogo, leaderName, rankPresenter, tribeScore, elementFrame, rewardPreviewer, normalFrame,
              highlightedFrame))
};

/// The five tribes in the order the server ranks them; rows made once are kept and hidden when not needed.
class TribeRankingBoard : public Engine::Component {
public:
    void Setup(const std::vector<TribeRankingData>& rankingData, int myTribeId);

private:
    Engine::Ref<TribeRankingElement> rowTemplate;
    Engine::Ref<Engine::Object> boardContent;
    std::vector<Engine::Ref<TribeRankingElement>> rankingElements;

    DESCRIBE(TribeRankingBoard, (), (rowTemplate, boardContent))
};

/// A member's row data: the participant and whether it is the player.
struct TribeMemberRankingInfo : TribeParticipantRankingData {
    bool IsHighlighted = false;
};

class TribeMemberRankingElement;
using TribeMemberElementData = Leaderboard::RankingElementData<TribeMemberRankingInfo, TribeMemberRankingElement>;

/// One member's row: rank, picture and name, clan, score and the tier's rewards once the member has played.
class TribeMemberRankingElement : public Leaderboard::RankingElement<TribeMemberRankingInfo> {
public:
    void Setup(const TribeMemberRankingInfo& info, int rank) override;
    void SetHighlighted(bool isHighlighted);

private:
    Engine::Ref<Leaderboard::RankPresenter> rankPresenter;
    Engine::Ref<Leaderboard::PlayerProfilePreview> profilePreview;
    Engine::Ref<Engine::UI::Label> clanName;
    Engine::Ref<Engine::UI::Label> scoreText;
    Engine::Ref<Engine::UI::Image> elementFrame;
    Engine::Ref<TribeRewardPreviewer> rewardPreviewer;
    std::string normalFrame;
    std::string highlightedFrame;

    DESCRIBE(TribeMemberRankingElement, (),
             (rankPresenter, profilePreview, clanName, scoreText, elementFrame, rewardPreviewer, normalFrame,
              highlightedFrame))
};

using TribeMemberListView = Leaderboard::TopRankingListView<TribeMemberRankingInfo, TribeMemberElementData>;

/// The members of the player's tribe, best first, the player's row highlighted wherever it lands.
class TribeMemberRankingBoard : public TribeMemberListView {
public:
    void Setup(const std::vector<TribeParticipantRankingData>& data,
               const std::optional<TribeParticipantRankingData>& myRanking);
    /// The rows in the order shown.
    static std::vector<TribeMemberRankingInfo> Rank(std::vector<TribeParticipantRankingData> data,
                                                    const std::optional<TribeParticipantRankingData>& myRanking);

protected:
    int TopRankAmount() const override { return 0; }
    void RequestData() override {}

    DESCRIBE(TribeMemberRankingBoard, (TribeMemberListView), ())
};

/// The lobby's board once the player has a tribe: tribes and members ranked, and the play button.
class TribeBattleBoard : public Engine::Component {
public:
    void Setup(const Signals::TribeBattleRankingSignal& data);

protected:
    void OnEnable() override;

private:
    Engine::Ref<TribeRankingBoard> tribeRankingBoard;
    Engine::Ref<TribeMemberRankingBoard> memberRankingBoard;
    Engine::Ref<Engine::Object> quitButton;

    DESCRIBE(TribeBattleBoard, (), (tribeRankingBoard, memberRankingBoard, quitButton))
};

/// Opens the match search.
class TribeBattlePlayButton : public Engine::Component {
protected:
    void OnCreate() override;

    DESCRIBE(TribeBattlePlayButton, (), ())
};

}  // namespace Tavimo::Runtime::Event::TribeBattle
