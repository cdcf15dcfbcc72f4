/*
 * Tests the scrolling list, the pack carousel on top of it and the choice of packs after a lost
 * game. The fixture builds a list 300 long from JSON; the view asks TestCell for its size and
 * hands it item indices, from which a test can tell what is shown. The carousel sits on the same
 * list object and feeds the page dots. The last test reads a strategy's answers directly while
 * lives run out.
 */
#include "../rewards/RewardsFixture.h"
#include "engine/records/Json.h"
#include "engine/scene/Object.h"
#include "shop/packs/StorePacks.h"
#include "shop/scroller/AdvanceScrollView.h"
#include "shop/scroller/ChapterPackScroller.h"
#include "shop/scroller/PackCells.h"

#include <gtest/gtest.h>

namespace Tavimo::Runtime {
namespace {

/// A row of the test lists: remembers the item it was given.
class TestCell : public Engine::Component, public Scroller::ICellView {
public:
    // Equal to TestData::Identifier, so that the view can match an item with this cell template.
    std::string CellIdentifier() const override { return "TestCell"; }
    void RefreshCellView() override {}
    Engine::Transform& Transform() override { return GetTransform(); }
    // Receives the index of the row's first item, not the row number: with two items a row, row 1
    // gets 2.
    void SetData(const Scroller::CellList&, int startingIndex) override { shownItem = startingIndex; }
    float CellViewSize(const Scroller::ICellData&) override { return 100; }
    int shownItem = -1;

    DESCRIBE(TestCell, (), ())
};

struct TestData : Scroller::ICellData {
    std::string Identifier() const override { return "TestCell"; }
};

/// A list 300 long, so three rows of 100 are in sight, in a carousel with its page dots.
constexpr const char* LIST = R"({
  "name": "List", "rect": {"sizeDelta": {"x": 100, "y": 300}},
  "components": [{"$type": "ScrollView", "horizontal": false},
                 {"$type": "AdvanceScrollView", "cellViewWrappers": ["Cell"], "numberOfCellsPerRow": 2},
                 {"$type": "ChapterPackScroller", "chapterPacks": "."}],
  "children": [{"name": "Cell", "rect": {"sizeDelta": {"x": 100, "y": 100}}, "components": [{"$type": "TestCell"}]},
               {"name": "Bar", "rect": {}, "components": [{"$type": "ChapterScrollBar", "chapterPackScroller": "/",
                  "imageTab": "Dot", "bar": "Bar", "onTab": "tick", "offTab": "lock"}],
                "children": [{"name": "Dot", "rect": {}, "components": [{"$type": "Image"}]}]}]
})";

class ScrollerTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // Type registration outlives a test while SetUp runs before each one, hence the static
        // flag. The name must be known before the JSON is instantiated, as the template asks for
        // TestCell.
        static bool registered = false;
        if (!registered) {
            Engine::Types::Component<TestCell>("TestCell");
            registered = true;
        }
        list = &Engine::Templates::Instantiate(Engine::Json::Parse(LIST), nullptr, "list");
        Frames(1);
    }
    Scroller::AdvanceScrollView& View() { return *list->GetComponent<Scroller::AdvanceScrollView>(); }
    Scroller::IAPScroller::ChapterPackScroller& Carousel() {
        return *list->GetComponent<Scroller::IAPScroller::ChapterPackScroller>();
    }
    static Scroller::CellList Items(int count) {
        Scroller::CellList items;
        for (int i = 0; i < count; ++i) {
            items.push_back(std::make_shared<TestData>());
        }
        return items;
    }

    Engine::Object* list = nullptr;
};

TEST_F(ScrollerTest, RowsHoldSeveralItemsAndOnlyTheRowsInSightHaveViews) {
    View().LoadData(Items(5));
    EXPECT_EQ(View().NumberOfCells(), 3) << "5 items at 2 a row";
    View().LoadData(Items(20));
    EXPECT_EQ(View().NumberOfCells(), 10);
    // Three rows fill the length of 300; the bound of 4 leaves room for one more at an edge.
    EXPECT_LE(View().RowsShown(), 4);
    ASSERT_NE(View().GetCellViewAtDataIndex(2), nullptr);
    EXPECT_EQ(dynamic_cast<TestCell*>(View().GetCellViewAtDataIndex(2))->shownItem, 2) << "row 1 starts at item 2";
    // The argument counts rows: row 5 begins at item 10, and rows 0 to 4 scroll off.
    View().MoveScrollViewToItem(5);
    EXPECT_EQ(View().GetCellViewAtDataIndex(0), nullptr) << "the first row went out of sight";
    ASSERT_NE(View().GetCellViewAtDataIndex(10), nullptr);
    EXPECT_EQ(View().GetCurrentCellViewIndexAtPosition(), 5);
    // Ten rows are 1000 long and 300 are in sight, so the offset stops at 700, the start of row 7.
    // Rows 7 to 9 are shown, and item 18 starts row 9.
    View().MoveScrollViewToItem(8);
    EXPECT_EQ(View().GetCurrentCellViewIndexAtPosition(), 7) << "the last rows stop where the content ends";
    ASSERT_NE(View().GetCellViewAtDataIndex(18), nullptr);
}

TEST_F(ScrollerTest, DataLoadedBeforeTheListWasEverActiveShowsOnceItIs) {
    Engine::Object& holder = Engine::Templates::Instantiate(Engine::Json::Parse(R"({
      "name": "Holder", "active": false, "rect": {},
      "children": [{"name": "Late", "rect": {"sizeDelta": {"x": 100, "y": 300}},
                    "components": [{"$type": "ScrollView", "horizontal": false},
                                   {"$type": "AdvanceScrollView", "cellViewWrappers": ["Late/Cell"]}],
                    "children": [{"name": "Cell", "rect": {"sizeDelta": {"x": 100, "y": 100}},
                                  "components": [{"$type": "TestCell"}]}]}]})"),
                                                            nullptr, "holder");
    auto& late = *holder.Find("Late")->GetComponent<Scroller::AdvanceScrollView>();
    // The holder is still inactive, so the list must keep the data until it is activated. With no
    // row setting in the template, two items make two rows.
    late.LoadData(Items(2));
    holder.SetActive(true);
    Frames(1);
    EXPECT_EQ(late.NumberOfCells(), 2);
    EXPECT_NE(late.GetCellViewAtDataIndex(1), nullptr) << "the rows that came early are shown";
}

TEST_F(ScrollerTest, TheCarouselWalksBackAndForthAndRestsAfterADrag) {
    Carousel().Init(Items(3));
    std::vector<int> steps{Carousel().CurrentIndex()};
    for (int i = 0; i < 5; ++i) {
        Carousel().Step();
        steps.push_back(Carousel().CurrentIndex());
    }
    // The walk turns round at the ends: after index 2 it goes back to 1 instead of jumping to 0,
    // and at 0 it heads up again.
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 1, 0, 1}));
    Carousel().Init(Items(1));
    Carousel().Step();
    EXPECT_EQ(Carousel().CurrentIndex(), 0) << "one pack never moves";
    // A new Init starts at index 0 again, so the checks below measure movement since the drag.
    Carousel().Init(Items(3));
    Carousel().OnBeginDrag({});
    Carousel().OnEndDrag({});
    Seconds(5);
    EXPECT_EQ(Carousel().CurrentIndex(), 0) << "no automatic step within 8 s of a drag";
    // Thirteen seconds have then passed since the drag, well beyond the pause of 8.
    Seconds(8);
    EXPECT_NE(Carousel().CurrentIndex(), 0);
}

TEST_F(ScrollerTest, ThePageDotsGrowWithThePacksAndNeverShrink) {
    auto* dots = list->Find("Bar")->GetComponent<Scroller::IAPScroller::ChapterScrollBar>();
    // The template holds one dot, so the bar must grow to four; with two packs or none the count
    // stays at the largest seen.
    Carousel().Init(Items(4));
    EXPECT_EQ(dots->DotCount(), 4);
    Carousel().Init(Items(2));
    EXPECT_EQ(dots->DotCount(), 4);
    Carousel().Init({});
    EXPECT_EQ(dots->DotCount(), 4);
}

TEST_F(ScrollerTest, AfterALossWithoutLivesTheLivesPacksComeFirstThenTheFallback) {
    Scroller::IAPScroller::IAPLoseGameDataStrategy strategy;
    auto lives = std::make_shared<HeartPack>();
    auto coins = std::make_shared<CoinPack>();
    auto common = std::make_shared<CommonPack>();
    strategy.packsOutOfHeart = {lives};
    strategy.packs = {coins};
    strategy.packsOutOfNormalPack = {common};
    EXPECT_EQ(strategy.DataAvailable(), (std::vector<std::shared_ptr<IPurchasable>>{coins})) << "lives are full";
    // Takes away five lives, which puts the lives packs in front of the normal ones. The fallback
    // has been set from the start but stays out as long as another pack is on offer.
    Hearts().LossHeart(5);
    EXPECT_EQ(strategy.DataAvailable(), (std::vector<std::shared_ptr<IPurchasable>>{lives, coins}));
    // Lives are still gone here, so the fallback appears because both other lists give nothing.
    strategy.packsOutOfHeart.clear();
    strategy.packs.clear();
    EXPECT_EQ(strategy.DataAvailable(), (std::vector<std::shared_ptr<IPurchasable>>{common}));
}

}  // namespace
}  // namespace Tavimo::Runtime
