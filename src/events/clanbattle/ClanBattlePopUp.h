#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "events/clanbattle/ClanBattleData.h"
#include "framework/popups/IPopUp.h"
#include "rewards/gifts/IGift.h"
#include "session/tutorial/TutorialCanvas.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Leaderboard {
class RankPresenter;
class PlayerProfilePreview;
}  // namespace Tavimo::Runtime::Leaderboard

namespace TimeUtility {
class MonoCountdown;
}

namespace Tavimo::Runtime::Event::ClanBattle {

class ClanBattleIntroBoard;
class ClanBattleProgressBoard;

/// The clan battle's screen: the entry board until the player has entered the running battle, then the rankings of
/// the clans of its group and of its clan's members, with the claim once the battle is over.
class ClanBattlePopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Event/ClanBattle/ClanBattlePopUp";

    /// Shows the popup as the home icon opens it.
    static void Open();
    /// The close button: a battle that has ended opens the entry board once more, then the next close closes.
    void Close();

protected:
    void OnEnable() override;

private:
    Engine::Ref<ClanBattleIntroBoard> introBoard;
    Engine::Ref<ClanBattleProgressBoard> inProgressBoard;
    bool reopenedAfterEnd = false;

    DESCRIBE(ClanBattlePopUp, (), (introBoard, inProgressBoard, Close))
};

/// The entry board: the start button while a battle runs, else "Finished"; starting shows the matching show.
class ClanBattleIntroBoard : public Engine::Component {
public:
    static constexpr float NoMatchSeconds = 8;

    void Refresh();
    void StartEvent();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitForMatch();

    Engine::Ref<Engine::Object> startEventButton;
    Engine::Ref<Engine::Object> eventEndedNotify;
    Engine::Ref<Engine::Object> matchingNotify;
    Engine::Ref<Engine::UI::Label> matchingNotifyText;
    Engine::Ref<Engine::Object> matchingCloseButton;
    Engine::Ref<::TimeUtility::MonoCountdown> timer;
    Engine::Ref<Engine::UI::Label> timerText;
    bool matching = false;
    Engine::RoutineHandle waiting;

    DESCRIBE(ClanBattleIntroBoard, (),
             (startEventButton, eventEndedNotify, matchingNotify, matchingNotifyText, matchingCloseButton, timer,
              timerText, StartEvent))
};

/// The claim of a finished battle's rank rewards from the progress board.
class ClanBattleClaimButton : public Engine::Component {
public:
    /// Ranks from 0; a rank without a reward leaves that gift as it was.
    void SetRewards(int clanRank, int memberRank);
    bool HasReward() const { return clanRewards || memberRewards; }
    void Claim();

private:
    Engine::Ref<Engine::Object> claimButtonBoard;
    std::shared_ptr<IGift> clanRewards;
    std::shared_ptr<IGift> memberRewards;
    int clanRank = 0;
    int memberRank = 0;

    DESCRIBE(ClanBattleClaimButton, (), (claimButtonBoard, Claim))
};

/// A rank's reward badge on a row: shown only for a row that has scored and a rank that pays.
class ClanBattleRewardPreview : public Engine::Component {
public:
    void SetupReward(int rank, int score);

private:
    Engine::Ref<Engine::UI::Image> rewardPreview;
    Engine::Ref<Engine::UI::Label> rewardValue;
    bool member = false;

    DESCRIBE(ClanBattleRewardPreview, (), (rewardPreview, rewardValue, member))
};

class ClanRankingElement : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void SetupElement(const ClanRankingData& clan, int score, int rank);
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

private:
    Engine::Ref<Engine::UI::Image> clanLogo;
    Engine::Ref<Engine::UI::Label> clanName;
    Engine::Ref<Engine::UI::Label> clanScore;
    Engine::Ref<Leaderboard::RankPresenter> rankPresenter;
    Engine::Ref<ClanBattleRewardPreview> rewardPreview;
    int clanCode = 0;

    DESCRIBE(ClanRankingElement, (), (clanLogo, clanName, clanScore, rankPresenter, rewardPreview))
};

class MemberRankingElement : public Engine::Component {
public:
    void SetupElement(const ClanBattleUserParticipant& member, int score, int rank);

private:
    Engine::Ref<Leaderboard::PlayerProfilePreview> profilePreview;
    Engine::Ref<Engine::UI::Label> memberScore;
    Engine::Ref<Leaderboard::RankPresenter> rankPresenter;
    Engine::Ref<ClanBattleRewardPreview> rewardPreview;
    int memberCode = 0;

    DESCRIBE(MemberRankingElement, (), (profilePreview, memberScore, rankPresenter, rewardPreview))
};

/// Rows made from a template under `boardContent`, with the player's own clan pinned in `highlightElement`.
class ClanRankingBoard : public Engine::Component {
public:
    void SetupBoard(const std::vector<ClanRankingData>& clans, const std::shared_ptr<ClanRankingData>& myClan);

private:
    Engine::Ref<Engine::Object> rowTemplate;
    Engine::Ref<Engine::Transform> boardContent;
    Engine::Ref<ClanRankingElement> highlightElement;
    std::vector<Engine::Ref<ClanRankingElement>> rankingElements;

    DESCRIBE(ClanRankingBoard, (), (rowTemplate, boardContent, highlightElement))
};

class MemberRankingBoard : public Engine::Component {
public:
    void SetupBoard(const std::vector<ClanBattleUserParticipant>& members,
                    const std::shared_ptr<ClanBattleUserParticipant>& myData);

private:
    Engine::Ref<Engine::Object> rowTemplate;
    Engine::Ref<Engine::Transform> boardContent;
    Engine::Ref<MemberRankingElement> highlightElement;
    std::vector<Engine::Ref<MemberRankingElement>> rankingElements;

    DESCRIBE(MemberRankingBoard, (), (rowTemplate, boardContent, highlightElement))
};

/// The progress board: both rankings, and once the battle is over the claim, offered only while the battle the
/// player entered has not been ended on this device.
class ClanBattleProgressBoard : public Engine::Component {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowEnd();

    Engine::Ref<ClanRankingBoard> clanRankingBoard;
    Engine::Ref<MemberRankingBoard> memberRankingBoard;
    Engine::Ref<Engine::Object> loading;
    Engine::Ref<::TimeUtility::MonoCountdown> timer;
    Engine::Ref<Engine::UI::Label> timerText;
    Engine::Ref<ClanBattleClaimButton> claimReward;
    Engine::Ref<Engine::Object> claimButtonBoard;
    std::optional<ClanBattleRankingData> rankingData;

    DESCRIBE(ClanBattleProgressBoard, (),
             (clanRankingBoard, memberRankingBoard, loading, timer, timerText, claimReward, claimButtonBoard))
};

class ClanMatchingItem : public Engine::Component {
public:
    void SetupItem(const ClanRankingData& clan);

private:
    Engine::Ref<Engine::UI::Image> logoImage;

    DESCRIBE(ClanMatchingItem, (), (logoImage))
};

/// The clans of the player's new group popping in one after another; a tap ends the show, the next one goes on to
/// the rankings.
class ClanMatchingPopUp : public Engine::Component,
                          public Brackwell::Runtime::IPopUp,
                          public Engine::UI::IPointerClick {
public:
    static constexpr const char* PATH = "UI/Event/ClanBattle/ClanMatchingPopUp";

    void SetupMatching(const std::vector<ClanRankingData>& clans);
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;
    bool CompleteShowParticipants() const { return completeShowParticipants; }

private:
    Engine::Ref<Engine::Object> itemTemplate;
    Engine::Ref<Engine::Transform> matchingSquare;
    std::vector<Engine::Ref<ClanMatchingItem>> itemsCache;
    bool completeShowParticipants = false;

    DESCRIBE(ClanMatchingPopUp, (), (itemTemplate, matchingSquare))
};

/// The battle's explanation page, opened from the popup's info button.
class ClanBattleTutorialPopUp : public TutorialProgressPopUp, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Event/ClanBattle/ClanBattleTutorialPopUp";

    DESCRIBE(ClanBattleTutorialPopUp, (TutorialProgressPopUp), ())
};

}  // namespace Tavimo::Runtime::Event::ClanBattle
