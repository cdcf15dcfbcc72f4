#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/ui/EventSystem.h"
#include "net/userdata/PlayerProfile.h"
#include "social/leaderboard/LeaderboardMessages.h"
#include "social/leaderboard/RankingList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Leaderboard {
class PlayerProfilePreview;
class RankPresenter;
}  // namespace Tavimo::Runtime::Leaderboard

/// The players boards of the leaderboard window, ranked by stars: the world's and the player's country's. Each shows
/// the server's rows in its list and the player's own row above it, and keeps the last answer on the device, so that a
/// board opened again shows rows at once and replaces them when the new answer comes.
namespace Tavimo::Runtime::Leaderboard::PlayersRank {

/// One row of a players board.
struct PlayersRankParticipantInfo {
    /// A `MainPlayerProfile` in the player's own row.
    std::shared_ptr<::PlayerProfile> PlayerProfile = std::make_shared<::PlayerProfile>();
    /// The star total's low 32 bits, as a signed number.
    int Score = 0;
    int Level = 0;
    /// The server's place, from 0.
    int Rank = 0;
    int Code = 0;
    std::string ClanName;
    int ClanAvatarID = 0;
    std::string ClanCode;

    /// The row of `user`, with its own profile, or a copy of it marked as the player's own.
    static PlayersRankParticipantInfo From(const UserRank& user, bool own);
    /// What a row shows of a 64-bit star total.
    static int StarsShown(int64_t star) { return static_cast<int32_t>(static_cast<uint32_t>(star)); }

    DESCRIBE(PlayersRankParticipantInfo, (),
             (PlayerProfile, Score, Level, Rank, Code, ClanName, ClanAvatarID, ClanCode))
};

/// An answer as the boards keep it: the rows in the server's order and the player's own.
struct PlayersRankData {
    std::vector<PlayersRankParticipantInfo> ParticipantInfos;
    std::optional<PlayersRankParticipantInfo> MainParticipantInfo;

    /// Null when the answer lacks the player's own row or its profile: such an answer changes nothing.
    static std::shared_ptr<PlayersRankData> From(const std::vector<UserRank>& users,
                                                 const std::optional<UserRank>& mine);

    DESCRIBE(PlayersRankData, (), (ParticipantInfos, MainParticipantInfo))
};

/// Where a board keeps its last answer on the device.
class IPlayersRankingGetDataStrategy {
public:
    virtual ~IPlayersRankingGetDataStrategy() = default;
    bool IsNull() { return GetData() == nullptr; }
    /// Null when nothing readable is kept.
    virtual std::shared_ptr<PlayersRankData> GetData() = 0;
    /// Keeps `data` in the device's store.
    virtual void SetData(std::shared_ptr<PlayersRankData> data) = 0;
};

/// The world's board: read from the store once per run, then kept in memory.
class PlayersRankingGetGlobalData : public IPlayersRankingGetDataStrategy {
public:
    static constexpr const char* PlayersGlobalDataKey = "PlayersRankGlobalData";

    std::shared_ptr<PlayersRankData> GetData() override;
    void SetData(std::shared_ptr<PlayersRankData> data) override;
};

/// The country's board: read from the store at every call.
class PlayersRankingGetLocalData : public IPlayersRankingGetDataStrategy {
public:
    static constexpr const char* PlayersLocalDataKey = "PlayersRankLocalData";

    std::shared_ptr<PlayersRankData> GetData() override;
    void SetData(std::shared_ptr<PlayersRankData> data) override;
};

/// The data in use, shared by both boards for the run.
class PlayersRankDatabase {
public:
    static inline std::shared_ptr<IPlayersRankingGetDataStrategy> GetDataStrategy =
        std::make_shared<PlayersRankingGetGlobalData>();
    static inline std::shared_ptr<PlayersRankData> PlayersRankData;

    static std::optional<PlayersRankParticipantInfo> MainPlayerInfo();
    /// Null without data.
    static std::optional<std::vector<PlayersRankParticipantInfo>> ParticipantInfos();
};

/// The view of one row: rank badge, avatar and name, clan, level and stars. A tap opens the player's card; the star
/// pill opens the small preview.
class PlayersRankRankingElement : public RankingElement<PlayersRankParticipantInfo>, public Engine::UI::IPointerClick {
public:
    static constexpr const char* NO_CLAN = "No clan";

    void Setup(const PlayersRankParticipantInfo& participantInfo, int rank) override;
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;
    /// Bound to a control of the row.
    void ShowPlayerPreview();

private:
    void Setup();

    Engine::Ref<Engine::UI::Label> participantStar;
    Engine::Ref<RankPresenter> participantRank;
    Engine::Ref<PlayerProfilePreview> participantProfilePreview;
    Engine::Ref<Engine::UI::Label> participantLevel;
    std::string mainBg;
    std::string otherBg;
    Engine::Ref<Engine::UI::Image> bg;
    Engine::Ref<Engine::UI::Label> clanName;
    Engine::Ref<Engine::UI::Image> clanAvatar;
    std::string noClanLogo;
    PlayersRankParticipantInfo participantInfo;

    DESCRIBE(PlayersRankRankingElement, (),
             (participantStar, participantRank, participantProfilePreview, participantLevel, mainBg, otherBg, bg,
              clanName, clanAvatar, noClanLogo, ShowPlayerPreview))
};

class PlayersRankElementData : public RankingElementData<PlayersRankParticipantInfo, PlayersRankRankingElement> {};

using PlayersRankListView = TopRankingListView<PlayersRankParticipantInfo, PlayersRankElementData>;

/// The world's board; no podium, the rows in the server's order.
class PlayersRankBoard : public PlayersRankListView {
public:
    static constexpr float OneElementScrollTime = 0.01f;

    /// Bound to the quick-scroll buttons.
    void ScrollToTop() { QuickScrollToTop(OneElementScrollTime); }
    void ScrollToBottom() { QuickScrollToBottom(OneElementScrollTime); }
    void OnTopUsersResponse(const std::vector<UserRank>& users, const std::optional<UserRank>& myRank);

protected:
    void OnEnable() override { RequestData(); }
    int TopRankAmount() const override { return 0; }
    int ParticipantAmount() const;
    void RequestData() override;
    void OnDataLoaded() override;
    /// A new handle on the cache this board reads and writes.
    virtual std::shared_ptr<IPlayersRankingGetDataStrategy> MakeStrategy() const;
    /// Asks the service for this board's rows, answered to `OnTopUsersResponse`.
    virtual void Ask();

private:
    void GetLoadedDataAndShow();

    Engine::Ref<PlayersRankRankingElement> mainPlayerElement;
    /// This board's cache since its last request. An answer goes to it, whichever board is in use by then.
    std::shared_ptr<IPlayersRankingGetDataStrategy> strategy;

    DESCRIBE(PlayersRankBoard, (PlayersRankListView), (mainPlayerElement, ScrollToTop, ScrollToBottom))
};

/// The country's board: the same, on its own request and cache.
class PlayersRankLocalBoard : public PlayersRankBoard {
protected:
    std::shared_ptr<IPlayersRankingGetDataStrategy> MakeStrategy() const override;
    void Ask() override;

    DESCRIBE(PlayersRankLocalBoard, (PlayersRankBoard), ())
};

}  // namespace Tavimo::Runtime::Leaderboard::PlayersRank
