/*
 * Plain integer scores stand in for leaderboard rows to check how a ranking board splits them
 * between a podium and a scrolling list. The board takes rows directly, hands the leading ones to
 * the podium cells and the rest to the list, and the tests read both back as a score with its
 * shown rank. Scrolling is expressed as a normalized position, 1 at the top and 0 at the bottom.
 * The remaining tests cover scroll durations, rank texts, button opacity and a loading notice that
 * depends on elapsed frames.
 */
#include "social/leaderboard/RankingList.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/lists/ListFixture.h"
#include "social/leaderboard/Leaderboards.h"
#include "social/leaderboard/LoadingCountdown.h"
#include "social/leaderboard/QuickScrollButtonDisplay.h"
#include "social/leaderboard/RankPresenter.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Leaderboard {
namespace {

using ::testing::ElementsAre;

/// A row that remembers what it was last set up with.
class ScoreRow : public RankingElement<int> {
public:
    // The rank comes in counted from zero and is shown from one. In {9, 8, 7, 6, 5} the score 6
    // has index 3 and shows 4, even though it is the first row of the list below a podium of
    // three.
    void Setup(const int& participantInfo, int rank) override {
        score = participantInfo;
        shownRank = rank + 1;
    }

    int score = -1;
    int shownRank = -1;
};

class ScoreRowData : public RankingElementData<int, ScoreRow> {};

class ScorePodium : public TopRankingBoard<int> {
public:
    // The order of adding decides the places: the first cell added takes the best row.
    void Add(ScoreRow& cell) { topRankingCell.emplace_back(&cell); }
};

/// A board of plain scores with a podium of `podium` rows.
class ScoreBoard : public TopRankingListView<int, ScoreRowData> {
public:
    // Does the work of an arriving answer: it stores the rows and runs the loaded step at once. An
    // empty optional means no rows were given, which differs from an empty vector.
    void Show(std::optional<std::vector<int>> rows) {
        rankingInfos = std::move(rows);
        OnDataLoaded();
    }
    // Only links the parts, without owning them; the fixture does this before a test shows any
    // rows.
    void Attach(SimpleListView& list, ScorePodium* board) {
        listView = &list;
        topRankingBoard = board;
    }
    void ToTop() { QuickScrollToTop(0.01f); }
    // Read through TopRankAmount(), so a test can change it before calling Show().
    int podium = 3;

protected:
    int TopRankAmount() const override { return podium; }
    // Does nothing, so rows can come only from Show().
    void RequestData() override {}
};

class RankingListTest : public Brackwell::Runtime::Lists::ListFixture {
protected:
    static void SetUpTestSuite() {
        ListFixture::SetUpTestSuite();
        static bool registered = false;
        // A repeated run in the same process calls this setup again, and the static flag keeps the
        // types from being registered twice.
        if (!registered) {
            Engine::Types::Component<ScoreRow>("ScoreRow");
            RegisterLeaderboards();
            registered = true;
        }
    }

    void SetUp() override {
        ListFixture::SetUp();
        // The template names ScoreRow by its registered string, so the suite setup must have run
        // first. The view is 300 high and a row 100, which leaves room for three rows; tests that
        // compare the whole of Rows() put no more than that in the list.
        const std::string text = R"({"name": "List", "rect": {"anchors": "center", "sizeDelta": {"x": 800, "y": 300}},
            "components": [{"$type": "Image"}, {"$type": "Mask"}, {"$type": "ScrollView", "movement": "Clamped"},
                           {"$type": "CellCreator", "cellTemplates": ["Row"]}, {"$type": "SimpleListView"}],
            "children": [{"name": "Row", "active": false, "rect": {"sizeDelta": {"x": 800, "y": 100}},
                          "components": [{"$type": "LayoutElement", "minHeight": 100, "preferredHeight": 100},
                                         {"$type": "ScoreRow"}]}]})";
        list = Engine::Templates::Instantiate(Engine::Json::Parse(text), &canvas->GetObject(), "list.json")
                   .GetComponent<SimpleListView>();
        Engine::Object& holder = Engine::Scene::Create("Board", &canvas->GetObject());
        board = &holder.AddComponent<ScoreBoard>();
        podium = &holder.AddComponent<ScorePodium>();
        // The reference to the pointer is what fills `cells`; a plain copy would leave the array
        // null.
        for (auto*& cell : cells) {
            cell = &Engine::Scene::Create("Cell", &holder).AddComponent<ScoreRow>();
            podium->Add(*cell);
        }
        board->Attach(*list, podium);
    }

    /// The list's rows as (score, shown rank).
    std::vector<std::pair<int, int>> Rows() const {
        std::vector<std::pair<int, int>> rows;
        for (const auto& cell : list->Cells()) {
            // The cast gives null for a cell without a ScoreRow view, and such cells are left out.
            if (auto* view = dynamic_cast<ScoreRow*>(cell.view.Get())) {
                rows.emplace_back(view->score, view->shownRank);
            }
        }
        return rows;
    }

    SimpleListView* list = nullptr;
    ScoreBoard* board = nullptr;
    ScorePodium* podium = nullptr;
    std::array<ScoreRow*, 3> cells{};
};

TEST_F(RankingListTest, APodiumTakesTheLeadingRowsAndTheListKeepsTrueRanks) {
    // Plants a score in the third cell. Two rows fill only the first two cells, so 77 must survive
    // and nothing is left over for the list.
    cells[2]->score = 77;
    board->Show(std::vector<int>{50, 40});
    EXPECT_EQ(cells[0]->score, 50);
    EXPECT_EQ(cells[1]->shownRank, 2);
    EXPECT_EQ(cells[2]->score, 77) << "a podium cell without a row keeps what it showed";
    EXPECT_TRUE(list->data.empty());

    // Three rows go to the podium, and the remaining 6 and 5 keep places 4 and 5 instead of
    // starting again at 1.
    board->Show(std::vector<int>{9, 8, 7, 6, 5});
    EXPECT_THAT(Rows(), ElementsAre(std::pair(6, 4), std::pair(5, 5)));
}

TEST_F(RankingListTest, WithoutAPodiumTheFirstRowShowsRankOne) {
    board->podium = 0;
    board->Show(std::vector<int>{30, 20, 10});
    EXPECT_THAT(Rows(), ElementsAre(std::pair(30, 1), std::pair(20, 2), std::pair(10, 3)));
}

TEST_F(RankingListTest, NoRowsKeepTheListAndScrollItToTheTop) {
    board->podium = 0;
    std::vector<int> many(20);
    for (int i = 0; i < 20; ++i) {
        many[i] = 100 - i;
    }
    board->Show(many);
    // Moves to the far end first, so that the return to position 1 below is a real change and not
    // the starting state.
    list->SetPosition(list->ScrollableSize());
    EXPECT_LT(board->NormalizedPosition(), 0.01f);
    board->Show(std::nullopt);
    EXPECT_EQ(list->data.size(), 20u);
    EXPECT_FLOAT_EQ(board->NormalizedPosition(), 1);
    EXPECT_EQ(Rows().front(), std::pair(100, 1));
}

TEST_F(RankingListTest, QuickScrollsTakeARowsWorthOfTimeEachUpToFiveSeconds) {
    // The expected time is the distance left times the row count times the seconds per row: 1 *
    // 100 * 0.01 is 1 second, while 1000 rows would need 10 and are held at 5. Scrolling to the
    // bottom measures the distance from 0 instead, so position 1 is its longest way.
    EXPECT_FLOAT_EQ(QuickScroll::ToTopSeconds(0, 100, 0.01f), 1);
    EXPECT_FLOAT_EQ(QuickScroll::ToTopSeconds(0, 1000, 0.01f), 5);
    EXPECT_FLOAT_EQ(QuickScroll::ToTopSeconds(1, 1000, 0.01f), 0);
    EXPECT_FLOAT_EQ(QuickScroll::ToBottomSeconds(1, 100, 0.01f), 1);
    EXPECT_FLOAT_EQ(QuickScroll::ToBottomSeconds(0, 100, 0.01f), 0);

    board->ToTop();  // before any rows: nothing to do, and nothing throws
    board->podium = 0;
    board->Show(std::vector<int>(100, 1));
    list->SetPosition(list->ScrollableSize());
    board->ToTop();
    EXPECT_TRUE(list->Moving());
    // A hundred rows at 0.01 seconds each take one second, and 70 frames run a little beyond that,
    // so the scroll has finished.
    Frames(70);
    EXPECT_FLOAT_EQ(board->NormalizedPosition(), 1);
}

TEST(RankPresenterText, CapsAtTheConfiguredMaximum) {
    // Zero and negative ranks read as beyond the board, just like 101, while the maximum itself is
    // still printed as a number.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "100+"}, {-3, "100+"}, {101, "100+"}, {100, "100"}, {4, "4"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(RankPresenter::RankText(value, 100), text) << value;
    }
    EXPECT_EQ(RankPresenter::RankText(51, 50), "50+");
}

TEST(QuickScrollOpacity, ButtonsFadeTowardsTheEdgeTheyLeadTo) {
    const QuickScrollToTopType top;
    EXPECT_FLOAT_EQ(top.CalculateOpacity(1, 0.9f, 0.8f, 0.2f), 0.2f);
    EXPECT_FLOAT_EQ(top.CalculateOpacity(0.9f, 0.9f, 0.8f, 0.2f), 0.8f);
    EXPECT_FLOAT_EQ(top.CalculateOpacity(0.3f, 0.9f, 0.8f, 0.2f), 0.8f);
    // Halfway between the threshold 0.9 and the edge 1, the opacity is halfway between 0.8 and
    // 0.2, which is 0.5.
    EXPECT_NEAR(top.CalculateOpacity(0.95f, 0.9f, 0.8f, 0.2f), 0.5f, 1e-5);
    // With the threshold this near the edge, the fade range is only 0.0005 wide and no fade is
    // applied, even at the edge itself.
    EXPECT_FLOAT_EQ(top.CalculateOpacity(1, 0.9995f, 0.8f, 0.2f), 0.8f);

    const QuickScrollToBottomType bottom;
    EXPECT_FLOAT_EQ(bottom.CalculateOpacity(0, 0.9f, 0.8f, 0.2f), 0.2f);
    EXPECT_FLOAT_EQ(bottom.CalculateOpacity(0.1f, 0.9f, 0.8f, 0.2f), 0.8f);
    // Mirrors the top button: 0.05 from the bottom matches 0.95 on the way up, so the result is
    // again 0.5.
    EXPECT_NEAR(bottom.CalculateOpacity(0.05f, 0.9f, 0.8f, 0.2f), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(bottom.CalculateOpacity(0, 0.9999f, 0.8f, 0.2f), 0.8f);
}

TEST_F(RankingListTest, TheLoadingNoticeShowsOnlyAfterTenSecondsShown) {
    const std::string text = R"({"name": "Loading", "components": [{"$type": "LoadingCountdown",
        "loadingIcon": "Spinner", "notifyText": "Notice"}],
        "children": [{"name": "Spinner"}, {"name": "Notice"}]})";
    Engine::Object& panel = Engine::Templates::Instantiate(Engine::Json::Parse(text), &canvas->GetObject(), "l.json");
    Engine::Object& spinner = panel.Child(0);
    Engine::Object& notice = panel.Child(1);
    // Stops just short of ten seconds, at sixty frames a second. The second stretch of 590 after
    // hiding would pass the limit if the two were added up; only the 20 frames after it do.
    Frames(590);
    EXPECT_TRUE(spinner.ActiveSelf());
    EXPECT_FALSE(notice.ActiveSelf());
    panel.SetActive(false);
    Frames(60);
    panel.SetActive(true);
    Frames(590);
    EXPECT_FALSE(notice.ActiveSelf()) << "showing the panel again starts the count anew";
    Frames(20);
    EXPECT_FALSE(spinner.ActiveSelf());
    EXPECT_TRUE(notice.ActiveSelf());
}

}  // namespace
}  // namespace Tavimo::Runtime::Leaderboard
