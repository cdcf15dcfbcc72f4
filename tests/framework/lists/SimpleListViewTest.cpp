/*
 * Checks a scrolling list that gives views to the rows inside its window and lets a header and a
 * footer stand in for the hidden ones. List() builds a list from a ListShape, fills it with
 * numbered rows and initialises it; a test then moves the content and runs frames. Results are
 * read back from Top(), Bottom() and Cells(), from the content's children, and from a count of
 * live views that shows whether pooled ones were reused. The demo list at the end comes from a
 * template instead.
 */
#include "framework/lists/SimpleListView.h"

#include "ListFixture.h"

#include <set>

namespace Brackwell::Runtime::Lists {
namespace {

using Tavimo::Runtime::Leaderboard::CustomListView::SimpleListView;

// The helpers work on the one list kept in object, so a test calls List() before Scroll() or
// Below(), which would dereference null without it.
class SimpleListViewTest : public ListFixture {
protected:
    SimpleListView& List(const ListShape& shape, int rows) {
        object = &MakeList(shape);
        auto& list = *object->GetComponent<SimpleListView>();
        Fill<SimpleNumber>(list, rows);
        list.Initialize();
        Frames(1);
        return list;
    }
    /// Row views made for the list, shown or pooled; the template is not one.
    static int Views() { return NumberView::alive - 1; }
    Engine::UI::ScrollView& Scroll() const { return *object->GetComponent<Engine::UI::ScrollView>(); }

    /// The names of the content's active children in order, rows by the number they show.
    static std::vector<std::string> Children(const SimpleListView& list) {
        std::vector<std::string> names;
        const Engine::Object& content = list.Content().GetObject();
        for (size_t i = 0; i < content.ChildCount(); ++i) {
            const Engine::Object& child = content.Child(i);
            if (!child.ActiveSelf()) {
                continue;
            }
            const auto* view = child.GetComponent<NumberView>();
            // A child without a NumberView is taken for the header or the footer: six letters from
            // index 9 of its name give "Header" or "Footer". A name shorter than nine characters
            // would make substr throw.
            names.push_back(view ? std::to_string(view->shown) : child.Name().substr(9, 6));
        }
        return names;
    }

    /// Checks the invariant: exactly the window's rows hold views, and each shows its own row.
    static void ExpectWindow(const SimpleListView& list, int top, int bottom) {
        // A failing ASSERT_ leaves just this helper, and the calling test goes on. The walk below
        // covers hidden cells too, so a view left behind outside the window is caught as surely as
        // a missing one inside.
        ASSERT_EQ(list.Top(), top);
        ASSERT_EQ(list.Bottom(), bottom);
        for (int i = 0; i < static_cast<int>(list.Cells().size()); ++i) {
            const auto& cell = list.Cells()[static_cast<size_t>(i)];
            const bool inside = i >= top && i <= bottom;
            ASSERT_EQ(static_cast<bool>(cell.view), inside) << "row " << i;
            if (inside) {
                ASSERT_EQ(dynamic_cast<NumberView&>(*cell.view).shown, i);
            }
        }
    }

    // Needs a row inside the window, since it dereferences the cell's view and hidden rows have
    // none.
    static Engine::UI::RectTransform& RectOf(const Tavimo::Runtime::Leaderboard::CustomListView::SimpleCell& cell) {
        return dynamic_cast<Engine::UI::RectTransform&>(ComponentOf(*cell.view).GetTransform());
    }

    /// How far below the content's top edge a rect's top edge lies, once the layout has run.
    float Below(const Engine::UI::RectTransform& rect) const {
        // The layout is forced first so that the corners are up to date. Corner 1 is the top left
        // one and y grows upwards, so a rect below the content's top gives a positive result: 130
        // for row 1, under 20 of padding, 100 of row 0 and 10 of spacing.
        Engine::UI::RebuildNow(dynamic_cast<Engine::UI::RectTransform&>(object->GetTransform()));
        const auto& content = object->GetComponent<SimpleListView>()->Content();
        return content.WorldCorners()[1].y - rect.WorldCorners()[1].y;
    }

    Engine::Object* object = nullptr;
};

TEST_F(SimpleListViewTest, LaysRowsOutWithPaddingAndSpacingAndShowsOnlyTheWindow) {
    SimpleListView& list = List({.window = 150, .row = 100, .spacing = 10, .first = 20, .last = 30}, 3);
    std::vector<std::string> spans;
    for (const auto& cell : list.Cells()) {
        spans.push_back(cell.ToString());
    }
    // The parts are where the row begins, its size, and the start and end of its span. Spans meet
    // halfway through the spacing: row 0 ends at 120 and its span at 125, where row 1's begins.
    // The first span reaches back to 0 over the padding, and the last runs on to 370, which is 340
    // plus the closing 30.
    EXPECT_EQ(spans, (std::vector<std::string>{"20_100_0_125", "130_100_125_235", "240_100_235_370"}));
    EXPECT_FLOAT_EQ(list.Content().Size().y, 370);
    ExpectWindow(list, 0, 1);
    EXPECT_FALSE(list.Header().GetObject().ActiveSelf());
    EXPECT_TRUE(list.Footer().GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(list.Footer().MinSize(1), 100);
    EXPECT_EQ(Children(list), (std::vector<std::string>{"0", "1", "Footer"}));
    EXPECT_NEAR(Below(RectOf(list.Cells()[1])), 130, 0.01f);

    // The window moves to rows 1 and 2: row 0's view goes back and the header stands in for it.
    Scroll().SetNormalizedPosition({0, 1 - 200.0f / 220});
    Frames(1);
    ExpectWindow(list, 1, 2);
    EXPECT_TRUE(list.Header().GetObject().ActiveSelf());
    // The header takes just row 0's 100. With 20 of padding before it and 10 of spacing after it,
    // row 1 still begins at 130.
    EXPECT_FLOAT_EQ(list.Header().MinSize(1), 100);
    EXPECT_FALSE(list.Footer().GetObject().ActiveSelf());
    EXPECT_EQ(Children(list), (std::vector<std::string>{"Header", "1", "2"}));
    EXPECT_NEAR(Below(RectOf(list.Cells()[2])), 240, 0.01f) << "the header keeps the rows where the full list has them";
    EXPECT_EQ(Views(), 2);
}

TEST_F(SimpleListViewTest, RowsSpanTheContentAcrossAndFollowItsWidth) {
    SimpleListView& list = List({.window = 250, .row = 100, .spacing = 10}, 5);
    auto& view = dynamic_cast<Engine::UI::RectTransform&>(object->GetTransform());
    auto expectAcross = [&](float width) {
        for (int row = list.Top(); row <= list.Bottom(); ++row) {
            const auto& rect = RectOf(list.Cells()[row]);
            EXPECT_FLOAT_EQ(rect.Size().x, width) << "row " << row;
            EXPECT_NEAR(rect.WorldCorners()[0].x, list.Content().WorldCorners()[0].x, 0.01f) << "row " << row;
        }
    };
    expectAcross(800);
    // A narrower window narrows the content, and the rows follow it on the next frame.
    view.SetSizeDelta({500, view.SizeDelta().y});
    Frames(1);
    EXPECT_FLOAT_EQ(list.Content().Size().x, 500);
    expectAcross(500);
}

TEST_F(SimpleListViewTest, ASingleRowSpansFromZeroToHalfASpacingPastItsEnd) {
    SimpleListView& list = List({.window = 150, .row = 100, .spacing = 10, .first = 20, .last = 30}, 1);
    ASSERT_EQ(list.Cells().size(), 1u);
    // Being the first row, it starts its span at 0. Being also the last does not stretch the span
    // over the closing padding: it ends at 20 + 100 + 5 = 125, not at 150.
    EXPECT_EQ(list.Cells()[0].ToString(), "20_100_0_125");
    ExpectWindow(list, 0, 0);
    list.RefreshView();
    ExpectWindow(list, 0, 0);
}

TEST_F(SimpleListViewTest, TenThousandRowsScrollWithOnlyAScreenfulOfViews) {
    constexpr int ROWS = 10'000;
    constexpr float WINDOW = 600;
    constexpr float ROW = 100;
    SimpleListView& list = List({.window = WINDOW, .row = ROW}, ROWS);
    ExpectWindow(list, 0, 5);
    // Rows cut by both edges, and one more when an edge falls exactly between two rows.
    const int screenful = static_cast<int>(WINDOW / ROW) + 2;
    int most = 0;
    std::set<int> shownTops;
    // Down the whole list, a little under a row a frame, as a scroll view reports it.
    constexpr int STEPS = 12'000;
    for (int step = 1; step <= STEPS; ++step) {
        // The content is 1,000,000 high and 999,400 of it can scroll, so a step moves about 83,
        // less than a row, and no row is jumped over.
        Scroll().SetNormalizedPosition({0, 1 - static_cast<float>(step) / STEPS});
        Frames(1);
        most = std::max(most, Views());
        shownTops.insert(list.Top());
        ASSERT_LE(list.Bottom() - list.Top() + 1, screenful) << "step " << step;
    }
    // The very end lies on the border of two rows, which may go either way.
    EXPECT_GE(list.Top(), ROWS - 7);
    ExpectWindow(list, list.Top(), ROWS - 1);
    EXPECT_LE(most, screenful);
    EXPECT_GT(shownTops.size(), ROWS * 9u / 10) << "the window passed over nearly every row";
    EXPECT_FALSE(list.Footer().GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(list.Header().MinSize(1), static_cast<float>(list.Top()) * ROW);

    // A finger's drag back up moves the window too.
    Drag({540, 1200}, {540, 750}, 8);
    Frames(2);
    // The bound is strict: 9993 is already accepted as the top at the very end, so it takes a real
    // move to get below it.
    EXPECT_LT(list.Top(), ROWS - 7);
    EXPECT_LE(Views(), screenful);
}

TEST_F(SimpleListViewTest, AJumpGivesBackTheOldWindowBeforeFillingTheNew) {
    SimpleListView& list = List({.window = 600, .row = 100}, 1'000);
    std::vector<int> fillsBefore;
    for (const auto& data : list.data) {
        fillsBefore.push_back(dynamic_cast<SimpleNumber&>(*data).fills);
    }
    Scroll().SetNormalizedPosition({0, 0});
    Frames(1);
    ExpectWindow(list, 994, 999);
    // Filling rows 994 to 999 before taking back rows 0 to 5 would have needed twelve views.
    EXPECT_EQ(Views(), 6) << "the new window reused the old window's views";
    // Rows 6 to 993 lie between the two windows, so the jump must leave their fill counts as they
    // were.
    for (int i = 6; i < 994; ++i) {
        ASSERT_EQ(dynamic_cast<SimpleNumber&>(*list.data[static_cast<size_t>(i)]).fills,
                  fillsBefore[static_cast<size_t>(i)])
            << "row " << i << " got a view";
    }
}

TEST_F(SimpleListViewTest, OverscrollingBeforeTheStartKeepsTheFirstRow) {
    SimpleListView& list = List({.window = 300, .row = 100, .spacing = 10}, 20);
    list.Content().SetAnchoredPosition({0, -80});
    list.RefreshView();
    EXPECT_EQ(list.Top(), 0);
    // The list's own Bottom() is passed in, so this checks which cells hold views and leaves the
    // lower limit open.
    ExpectWindow(list, 0, list.Bottom());
}

TEST_F(SimpleListViewTest, InitializingWithNoRowsClearsTheList) {
    SimpleListView& list = List({.window = 300, .row = 100}, 20);
    ASSERT_EQ(Views(), 3);
    // As owners refill: off, new rows, on, initialise.
    object->SetActive(false);
    list.data.clear();
    object->SetActive(true);
    list.Initialize();
    EXPECT_TRUE(list.Cells().empty());
    // Bottom() below Top() marks an empty window, so a loop from one to the other runs zero times.
    EXPECT_LT(list.Bottom(), list.Top());
    EXPECT_EQ(Children(list), std::vector<std::string>{});
    Scroll().SetNormalizedPosition({0, 0});
    Frames(1);
    list.RefreshView();
    EXPECT_EQ(Children(list), std::vector<std::string>{});

    // Without switching off first, the shown views go back to the pool too.
    Fill<SimpleNumber>(list, 5);
    list.Initialize();
    EXPECT_EQ(Children(list), (std::vector<std::string>{"0", "1", "2", "Footer"}));
    list.data.clear();
    list.Initialize();
    EXPECT_EQ(Children(list), std::vector<std::string>{});
    EXPECT_EQ(Views(), 3) << "nothing was lost or made";
    EXPECT_EQ(list.Find<SimpleNumber>([](auto&) { return true; }), nullptr);
}

TEST_F(SimpleListViewTest, DescendingListsPutTheFooterFirstAndRowsInReverse) {
    SimpleListView& list =
        List({.window = 150, .row = 100, .spacing = 10, .first = 20, .last = 30, .descending = true}, 3);
    ExpectWindow(list, 0, 1);
    EXPECT_EQ(Children(list), (std::vector<std::string>{"Footer", "1", "0"}));
    // Row 0 sits at the bottom, above the bottom padding (30), which is now the first.
    Engine::UI::RebuildNow(dynamic_cast<Engine::UI::RectTransform&>(object->GetTransform()));
    const auto& first = RectOf(list.Cells()[0]);
    EXPECT_NEAR(first.WorldCorners()[0].y - list.Content().WorldCorners()[0].y, 30, 0.01f);
    // Here 0 is the start, so this moves the list 200 on. Measured from the bottom, row 0 takes 30
    // to 130 and row 1 takes 140 to 240, so the window now begins within row 1 and row 0 is
    // hidden.
    Scroll().SetNormalizedPosition({0, 200.0f / 220});
    Frames(1);
    ExpectWindow(list, 1, 2);
    EXPECT_EQ(Children(list), (std::vector<std::string>{"2", "1", "Header"}));
}

TEST_F(SimpleListViewTest, HorizontalListsRunLeftToRight) {
    SimpleListView& list = List({.window = 250, .row = 100, .spacing = 10, .horizontal = true}, 10);
    ExpectWindow(list, 0, 2);
    EXPECT_FLOAT_EQ(list.Content().Size().x, 1090);
    // The normalized position grows to the right, as the list does.
    Scroll().SetNormalizedPosition({1, 0});
    Frames(1);
    // Of the 1090, 840 can scroll. Row 7 runs from 770 to 870, so the window's edge cuts it and it
    // still counts.
    ExpectWindow(list, 7, 9);
}

TEST_F(SimpleListViewTest, AShortListIsCentredAndDoesNotScrollTo) {
    SimpleListView& list = List({.window = 600, .row = 100, .spacing = 10, .alignCenter = true}, 2);
    EXPECT_EQ(list.Content().Pivot(), Engine::Vector2(0.5f, 0.5f));
    // With the pivot in the middle, an offset of half the window's 600 puts the content's centre
    // on the window's centre.
    EXPECT_EQ(list.Content().AnchoredPosition(), Engine::Vector2(0, -300));
    Engine::UI::RebuildNow(dynamic_cast<Engine::UI::RectTransform&>(object->GetTransform()));
    const auto& view = dynamic_cast<Engine::UI::RectTransform&>(object->GetTransform());
    const float contentMiddle = (list.Content().WorldCorners()[0].y + list.Content().WorldCorners()[1].y) / 2;
    const float viewMiddle = (view.WorldCorners()[0].y + view.WorldCorners()[1].y) / 2;
    EXPECT_NEAR(contentMiddle, viewMiddle, 0.01f);
    list.ScrollTo<SimpleNumber>([](const SimpleNumber& row) { return row.number == 1; }, 0.2f);
    Frames(20);
    EXPECT_EQ(list.Content().AnchoredPosition(), Engine::Vector2(0, -300));
}

TEST_F(SimpleListViewTest, ScrollToTargetsARowsPointWithinTheContent) {
    SimpleListView& list = List({.window = 300, .row = 100, .first = 20}, 10);
    auto scrollTo = [&](int number) {
        list.ScrollTo<SimpleNumber>([number](const SimpleNumber& row) { return row.number == number; }, 0.25f);
    };
    struct Case {
        int row;
        float expected;
    };
    // The first row goes to 0 so that its padding shows; the last ones stop where the content ends (1020 - 300).
    for (const Case& each : {Case{4, 420}, Case{0, 0}, Case{9, 720}, Case{5, 520}}) {
        scrollTo(each.row);
        Frames(30);
        EXPECT_FLOAT_EQ(list.Content().AnchoredPosition().y, each.expected) << "row " << each.row;
    }
    // A second scroll during the first stops it.
    scrollTo(9);
    Frames(5);
    scrollTo(1);
    Frames(30);
    EXPECT_FLOAT_EQ(list.Content().AnchoredPosition().y, 120);
    ExpectWindow(list, list.Top(), list.Bottom());
    EXPECT_EQ(list.Top(), 1);
}

TEST_F(SimpleListViewTest, FindsAndRemovesRowsByTheirData) {
    SimpleListView& list = List({.window = 300, .row = 100}, 10);
    auto* found = list.Find<SimpleNumber>([](const SimpleNumber& row) { return row.number == 7; });
    ASSERT_NE(found, nullptr);
    // The list keeps a row's beginning in its data: seven rows of 100 come before number 7.
    EXPECT_FLOAT_EQ(found->point, 700);
    EXPECT_EQ(list.Find<SimpleNumber>([](const SimpleNumber& row) { return row.number == 70; }), nullptr);

    list.RemoveData<SimpleNumber>([](const SimpleNumber& row) { return row.number == 1; }, true);
    EXPECT_EQ(list.data.size(), 9u);
    EXPECT_EQ(list.Bottom(), 1);
    EXPECT_FALSE(list.Cells()[1].view);
    // Nine rows are left, at indexes 0 to 8. One before the first and one past the last are
    // ignored.
    list.RemoveDataAt(-1, true);
    list.RemoveDataAt(9, true);
    EXPECT_EQ(list.data.size(), 9u);
}

TEST_F(SimpleListViewTest, TheKitsDemoListShowsTenThousandRowsThroughAScreenfulOfViews) {
    Engine::Assets::Index(Engine::Assets::DefaultFolders());
    Engine::Object& demo = Engine::Templates::Instantiate(std::string_view("demo-list"), &canvas->GetObject());
    Frames(2);
    auto& list = *demo.GetComponent<SimpleListView>();
    ASSERT_EQ(list.Cells().size(), 10'000u);
    // The template is taken off the count. With no view at all the unsigned result would wrap to a
    // huge number and fail the limit.
    auto rowViews = [&] { return Engine::Scene::FindAll<NumberedRowView>(true).size() - 1; };
    // A window 1440 high of rows 150 high, 16 apart.
    const size_t screenful = 1440 / 166 + 2;
    EXPECT_LE(rowViews(), screenful);
    auto* first = dynamic_cast<NumberedRowView&>(*list.Cells()[0].view).Label();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetText(), "Row 1");
    for (int frame = 1; frame <= 300; ++frame) {
        // Ten thousand rows in 300 frames make over 30 rows a frame, more than a window holds, so
        // its rows are all exchanged each time.
        demo.GetComponent<Engine::UI::ScrollView>()->SetNormalizedPosition({0, 1 - frame / 300.0f});
        Frames(1);
        ASSERT_LE(rowViews(), screenful) << "frame " << frame;
    }
    EXPECT_EQ(dynamic_cast<NumberedRowView&>(*list.Cells()[9'999].view).Label()->GetText(), "Row 10000");
}

}  // namespace
}  // namespace Brackwell::Runtime::Lists
