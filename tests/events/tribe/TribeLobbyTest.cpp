/*
 * Opens the lobby and match-search popups from their templates and checks that neither leaves the
 * player stuck when the server stays silent: after a set time each shows a message and a usable
 * close button. Two plain tests cover rules that need no scene, the timing of the tribe highlight
 * and the order of the member list. The match search runs against a small service that finds an
 * opponent but sends no levels.
 */
#include "events/tribe/lobby/TribeLobby.h"

#include "board/BoardFixture.h"
#include "engine/ui/Label.h"
#include "events/tribe/ITribeBattleService.h"
#include "events/tribe/LoadLevelTribeBattle.h"
#include "events/tribe/lobby/TribeBattleBoard.h"
#include "events/tribe/lobby/TribeFindMatch.h"
#include "events/tribe/lobby/TribeSelectBoard.h"
#include "framework/services/Service.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Event::TribeBattle {
namespace {

using namespace Service;
using namespace TribeBattle::Signals;

/// A server that finds an opponent at once and never sends the match levels, and counts quits.
class LevelsNeverComeService : public DummyTribeBattleService {
public:
    // Replies inside the call and ignores the failure reply, so the search moves straight on to
    // waiting for levels.
    void FindMatch(MatchReply onMatchData, Reply<>) override {
        TribeBattleMatchSignal match;
        match.opponent_data.name = "Them";
        onMatchData(match);
    }
    void QuitMatch() override { ++quits; }

    int quits = 0;
};

class TribeLobbyTest : public BoardFixture {
protected:
    static void FramesFor(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }

    template <class T>
    static T& Open(std::string_view name) {
        Engine::Object& object = Engine::Templates::Instantiate(name);
        object.SetActive(true);
        Frames(2);
        return *object.GetComponent<T>();
    }

    // A path that does not exist counts as not shown, the same as an inactive object.
    static bool Shown(Engine::Object& root, std::string_view path) {
        Engine::Object* found = root.Find(path);
        return found && found->ActiveInHierarchy();
    }
};

// Fifteen steps are three rounds of five tribes, and the tribe's number is added on top. Tribe 1
// takes 16 steps and ends on index 15 % 5 = 0; tribe 5 takes 20 and ends on 19 % 5 = 4.
TEST(TribeLobbyRules, TheHighlightPassesThreeRoundsAndStopsOnTheTribeAtTheSameTime) {
    for (const int tribe : {1, 5}) {
        const int steps = tribe + 15;
        EXPECT_FLOAT_EQ(TribeSelectBoard::StepTime(steps, steps), TribeSelectBoard::LAST_STEP_SECONDS) << tribe;
        EXPECT_EQ((steps - 1) % TribeSelectBoard::TRIBES, tribe - 1) << "stops on the tribe's own logo";
    }
    EXPECT_GT(TribeSelectBoard::StepTime(1, 16), TribeSelectBoard::FIRST_STEP_SECONDS);
}

// The player has the lowest score, 30, and so moves from first in the input to last in the rows.
// The highlight has to follow the player and not the position.
TEST(TribeLobbyRules, MembersAreListedBestFirstWithThePlayerHighlightedWhereverItLands) {
    std::vector<TribeParticipantRankingData> members(3);
    members[0].code = 1;
    members[0].score = 30;
    members[1].code = 2;
    members[1].score = 50;
    members[2].code = 3;
    members[2].score = 40;
    const auto rows = TribeMemberRankingBoard::Rank(members, members[0]);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].score, 50);
    EXPECT_EQ(rows[1].score, 40);
    EXPECT_EQ(rows[2].score, 30);
    EXPECT_TRUE(rows[2].IsHighlighted);
    EXPECT_FALSE(rows[0].IsHighlighted || rows[1].IsHighlighted);
    EXPECT_FALSE(TribeMemberRankingBoard::Rank(members, std::nullopt)[2].IsHighlighted);
}

TEST_F(TribeLobbyTest, OfflineTheLobbySaysTheTribesCannotBeReachedRatherThanLoadingForEver) {
    auto& lobby = Open<TribeBattlePopUp>("TribeBattlePopUp");
    Engine::Object& root = lobby.GetObject();
    EXPECT_TRUE(Shown(root, "Body/Content/Loading"));
    EXPECT_TRUE(Shown(root, "Body/Close"));
    FramesFor(TribeBattlePopUp::LOADING_SECONDS + 0.5f);
    EXPECT_FALSE(Shown(root, "Body/Content/Loading"));
    ASSERT_TRUE(Shown(root, "Body/Content/Message"));
    EXPECT_EQ(root.Find("Body/Content/Message")->GetComponent<Engine::UI::Label>()->GetText(),
              TribeBattlePopUp::UNREACHABLE_TEXT);
    EXPECT_TRUE(Shown(root, "Body/Close"));
}

TEST_F(TribeLobbyTest, AMatchWhoseLevelsNeverComeIsGivenUpAndTheCloseButtonComesBack) {
    LevelsNeverComeService server;
    // The service is handed over as a plain pointer to a local variable, so it must be set before
    // the popup opens and taken back before the test returns.
    Brackwell::Runtime::Service<ITribeBattleService>::Set(&server);
    auto& search = Open<TribeBattleFindMatchPopUp>("TribeFindMatchPopUp");
    Engine::Object& root = search.GetObject();
    search.FindMatch();
    FramesFor(TribeBattleFindMatchPopUp::FIRST_DELAY_SECONDS + 0.2f);
    EXPECT_FALSE(Shown(root, "Body/Close")) << "hidden once the opponent is found";
    // The strip slows frame by frame before the reveal; then the wait for the levels runs out.
    Frames(300);
    FramesFor(TribeBattleFindMatchPopUp::LEVELS_WAIT_SECONDS + 1);
    // Giving up must quit the match once, so the server is not left holding it.
    EXPECT_EQ(server.quits, 1);
    EXPECT_TRUE(Shown(root, "Body/Close"));
    EXPECT_EQ(root.Find("Body/Content/Notify")->GetComponent<Engine::UI::Label>()->GetText(),
              TribeBattleFindMatchPopUp::NO_LEVELS_TEXT);
    Brackwell::Runtime::Service<ITribeBattleService>::Set(nullptr);
}

}  // namespace
}  // namespace Tavimo::Runtime::Event::TribeBattle
