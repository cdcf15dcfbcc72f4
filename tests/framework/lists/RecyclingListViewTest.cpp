/*
 * Tests the recycling list with rows of several templates and lengths: which rows hold a view,
 * where the views lie, how many exist, and how jumps, pins and a covered bottom edge move them.
 * Data rows name the kind of view they need, and the list fills a view from the matching template
 * or from its pool. Most tests call Rows or fill the data themselves, initialize, move the list
 * and compare its cells with ExpectWindow and ExpectCovered. The first relies on the list's own
 * Top and Bottom; the second works out from the spans which rows must show.
 */
#include "ListFixture.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Label.h"
#include "framework/lists/CoveredBottom.h"
#include "framework/lists/SimpleListView.h"

#include <string>
#include <vector>

namespace Brackwell::Runtime::Lists {
namespace {

using Tavimo::Runtime::Leaderboard::CustomListView::SimpleListView;

/// A row view of one of several templates of the same class, told apart by `kind`.
class KindView : public Engine::Component, public ICellView {
public:
    // Three templates share this class, so the class alone cannot tell which one a row needs; the
    // kind set in the template does.
    std::string ViewKind() const override { return kind; }
    std::string kind;
    int shown = -1;

    // Describes `kind` so that the template's "kind" entry can set it.
    DESCRIBE(KindView, (), (kind))
};

/// A row view whose height is that of its wrapped text.
class TextRowView : public Engine::Component, public ICellView {
public:
    Engine::Ref<Engine::UI::Label> label;
    int shown = -1;

    DESCRIBE(TextRowView, (), (label))
};

/// A row of the kind `kind`; "text" rows show `text`.
class MixedRow : public ICellData {
public:
    MixedRow(int number, std::string kind, std::string text = {})
        : number(number), kind(std::move(kind)), text(std::move(text)) {}

    // Fills whichever of the two view classes it is given; a null view matches neither cast and is
    // left alone.
    void Craw(ICellView* view) override {
        if (auto* typed = dynamic_cast<KindView*>(view)) {
            typed->shown = number;
        } else if (auto* words = dynamic_cast<TextRowView*>(view)) {
            words->shown = number;
            words->label->SetText(text);
        }
    }
    std::type_index ViewType() const override { return kind == "text" ? typeid(TextRowView) : typeid(KindView); }
    // TextRowView does not override ViewKind, so a text row answers with the class's name and not
    // with "text".
    std::string ViewKind() const override { return kind == "text" ? typeid(TextRowView).name() : kind; }
    void Released(ICellView& /*view*/) override { ++released; }

    int number;
    std::string kind;
    std::string text;
    int released = 0;
};

/// A window 600 long; rows of 60 ("short"), 140 ("tall"), 0 ("gap") or as long as their text ("text"), 10 apart,
/// with 30 before the first and 40 after the last.
constexpr const char* MIXED = R"({
  "name": "List", "rect": {"anchors": "center", "sizeDelta": {"x": 800, "y": 600}},
  "components": [{"$type": "Image"}, {"$type": "Mask"}, {"$type": "ScrollView", "movement": "Clamped", "inertia": false},
                 {"$type": "CellCreator", "cellTemplates": ["Short", "Tall", "Gap", "Text"]},
                 {"$type": "SimpleListView", "spacing": 10, "padding": {"left": 20, "right": 20, "top": 30, "bottom": 40}}],
  "children": [
    {"name": "Short", "active": false, "rect": {"sizeDelta": {"x": 800, "y": 60}},
     "components": [{"$type": "LayoutElement", "minHeight": 60, "preferredHeight": 60}, {"$type": "KindView", "kind": "short"}]},
    {"name": "Tall", "active": false, "rect": {"sizeDelta": {"x": 800, "y": 140}},
     "components": [{"$type": "LayoutElement", "minHeight": 140, "preferredHeight": 140}, {"$type": "KindView", "kind": "tall"}]},
    {"name": "Gap", "active": false, "rect": {"sizeDelta": {"x": 800, "y": 0}},
     "components": [{"$type": "LayoutElement", "minHeight": 0, "preferredHeight": 0}, {"$type": "KindView", "kind": "gap"}]},
    {"name": "Text", "active": false, "rect": {"sizeDelta": {"x": 800, "y": 10}},
     "components": [{"$type": "LayoutElement"},
                    {"$type": "VerticalLayout", "padding": {"top": 10, "bottom": 10}, "controlWidth": true,
                     "controlHeight": true, "expandWidth": true},
                    {"$type": "TextRowView", "label": "Label"}],
     "children": [{"name": "Label", "rect": {}, "components": [{"$type": "Label", "text": "", "fontSize": 40, "wrap": true}]}]}
  ]
})";

class RecyclingListViewTest : public ListFixture {
protected:
    static void SetUpTestSuite() {
        ListFixture::SetUpTestSuite();
        // A flag of its own, since the base's flag covers only the types registered there.
        static bool registered = false;
        if (!registered) {
            Engine::Types::Component<KindView>("KindView");
            Engine::Types::Component<TextRowView>("TextRowView");
            registered = true;
        }
    }
    void SetUp() override {
        ListFixture::SetUp();
        Engine::Assets::Index(Engine::Assets::DefaultFolders());
        object = &Engine::Templates::Instantiate(Engine::Json::Parse(MIXED), &canvas->GetObject(), "mixed.json");
        list = object->GetComponent<SimpleListView>();
    }

    /// `count` rows whose kinds follow `kinds` round.
    void Rows(int count, const std::vector<std::string>& kinds) {
        list->data.clear();
        for (int i = 0; i < count; ++i) {
            list->data.push_back(std::make_shared<MixedRow>(i, kinds[static_cast<size_t>(i) % kinds.size()]));
        }
        // Initialize takes up the new data, and the frame after it lets the layout run before
        // anything is measured.
        list->Initialize();
        Frames(1);
    }
    // The cast to a reference throws if the row is of another class; `row` has to be within the
    // data.
    MixedRow& Data(int row) const { return dynamic_cast<MixedRow&>(*list->data[static_cast<size_t>(row)]); }

    /// Exactly the rows in the window hold a view, each of its row's kind showing that row.
    void ExpectWindow() const {
        for (int i = 0; i < static_cast<int>(list->Cells().size()); ++i) {
            const auto& cell = list->Cells()[static_cast<size_t>(i)];
            // Top and Bottom both belong to the window, so an empty window has Bottom below Top.
            const bool inside = i >= list->Top() && i <= list->Bottom();
            ASSERT_EQ(static_cast<bool>(cell.view), inside) << "row " << i;
            // Text rows have another view class and are checked only for having a view.
            if (auto* view = dynamic_cast<KindView*>(cell.view.Get())) {
                ASSERT_EQ(view->kind, Data(i).kind) << "row " << i;
                ASSERT_EQ(view->shown, i);
            }
        }
    }
    /// Every row that shows any of itself at `position` has a view; the spans' own search is not asked.
    void ExpectCovered(float position) const {
        const float window = list->WindowLength();
        for (int i = 0; i < static_cast<int>(list->Cells().size()); ++i) {
            const auto& cell = list->Cells()[static_cast<size_t>(i)];
            // Touching an edge does not count: at position 100 with a window of 600, a row of 60
            // at 40 ends at 100 and one at 700 begins too late. Rows of length 0 show nothing and
            // are passed over.
            if (cell.size > 0 && cell.point < position + window && cell.point + cell.size > position) {
                ASSERT_TRUE(cell.view) << "row " << i << " at " << position;
            }
        }
    }
    /// The rows the window's span touches, from the list's own spans.
    std::pair<int, int> Expected(float position) const {
        return {list->RowAt(position), list->RowAt(position + list->WindowLength())};
    }
    /// How far below the viewport's top edge a view's top edge lies, once the layout has run.
    float BelowTop(ICellView& view) const {
        // Corners are current only after a layout pass, so one is forced first.
        Engine::UI::RebuildNow(dynamic_cast<Engine::UI::RectTransform&>(object->GetTransform()));
        const auto& viewport = dynamic_cast<Engine::UI::RectTransform&>(object->GetTransform());
        // Corner 1 is a top corner and y grows upwards, so taking the view's top from the
        // viewport's gives a distance that grows downwards.
        return viewport.WorldCorners()[1].y - Engine::UI::RectTransform::Of(ComponentOf(view)).WorldCorners()[1].y;
    }
    float Height(ICellView& view) const {
        Engine::UI::RebuildNow(dynamic_cast<Engine::UI::RectTransform&>(object->GetTransform()));
        return Engine::UI::RectTransform::Of(ComponentOf(view)).Size().y;
    }

    Engine::Object* object = nullptr;
    SimpleListView* list = nullptr;
};

TEST_F(RecyclingListViewTest, RowsOfSeveralTemplatesTakeTheirOwnLengthsAndViews) {
    Rows(300, {"short", "tall", "gap", "short", "tall"});
    std::vector<float> sizes;
    for (int i = 0; i < 5; ++i) {
        sizes.push_back(list->Cells()[static_cast<size_t>(i)].size);
    }
    EXPECT_EQ(sizes, (std::vector<float>{60, 140, 0, 60, 140}));
    EXPECT_FLOAT_EQ(list->Cells()[3].point, 30 + 60 + 10 + 140 + 10 + 0 + 10) << "a gap still takes its spacing";
    // 60 rows of each five: 400 long, and 299 spacings.
    EXPECT_FLOAT_EQ(list->ContentLength(), 30 + 60 * 400 + 299 * 10 + 40);
    ExpectWindow();
    EXPECT_NEAR(BelowTop(*list->Cells()[3].view), 260, 0.01f) << "the stack puts the views where the spans say";
    // Jumps far down and back to the start, so the views have to change rows in both directions.
    for (float position : {1234.5f, 9000.0f, 20000.0f, 0.0f}) {
        list->SetPosition(position);
        ExpectWindow();
        ExpectCovered(position);
        EXPECT_EQ(std::make_pair(list->Top(), list->Bottom()), Expected(position));
    }
    // Views of each kind are reused for rows of that kind only.
    const size_t made = list->ViewsAlive();
    list->SetPosition(list->ScrollableSize() / 2);
    list->SetPosition(0);
    EXPECT_EQ(list->ViewsAlive(), made);
}

TEST_F(RecyclingListViewTest, AShiftingMixOfKindsKeepsNoMoreViewsThanTheLongestWindowAndTwo) {
    // Runs of short rows, then of tall ones: each kind alone fills the window in its turn.
    std::vector<std::string> kinds(40, "short");
    // Adds 40 tall kinds after the 40 short ones, a pattern of 80 that Rows repeats ten times.
    kinds.resize(80, "tall");
    Rows(800, kinds);
    int longest = 0;
    size_t most = 0;
    // 37 is less than the 70 from one short row to the next, so no row is jumped over.
    for (float position = 0; position < list->ScrollableSize(); position += 37) {
        list->SetPosition(position);
        ExpectWindow();
        longest = std::max(longest, list->Bottom() - list->Top() + 1);
        most = std::max(most, list->ViewsAlive());
    }
    EXPECT_GT(longest, 0);
    // About ten short rows or five tall ones fill the window. A pool that kept both sets would
    // need some fifteen views and break this bound.
    EXPECT_LE(most, static_cast<size_t>(longest) + 2);
}

TEST_F(RecyclingListViewTest, TextRowsAreAsTallAsTheirWrappedText) {
    list->data.clear();
    const std::string word = "Tavimo ";
    std::string longText;
    for (int i = 0; i < 40; ++i) {
        longText += word;
    }
    list->data.push_back(std::make_shared<MixedRow>(0, "text", "One line"));
    list->data.push_back(std::make_shared<MixedRow>(1, "text", longText));
    list->data.push_back(std::make_shared<MixedRow>(2, "short"));
    list->data.push_back(std::make_shared<MixedRow>(3, "text", ""));
    list->Initialize();
    Frames(1);
    const float one = list->Cells()[0].size;
    const float many = list->Cells()[1].size;
    // The template pads the text by 10 above and below, so anything over 20 is the line itself.
    EXPECT_GT(one, 20) << "a line and its padding";
    // The width is the list's 800 less the padding of 20 on each side.
    EXPECT_GT(many, one * 3) << "the long text wraps over several lines in 760";
    EXPECT_FLOAT_EQ(list->Cells()[2].size, 60);
    EXPECT_FLOAT_EQ(list->Cells()[3].size, one) << "no text still takes a line";
    // The shown view is as tall as its measure, so the stack and the spans agree.
    for (int i : {0, 1}) {
        // Rows 0 and 1 lie at the top of the window, so both have a view to compare.
        ASSERT_TRUE(list->Cells()[static_cast<size_t>(i)].view);
        EXPECT_NEAR(Height(*list->Cells()[static_cast<size_t>(i)].view), list->Cells()[static_cast<size_t>(i)].size,
                    0.5f);
    }
    EXPECT_NEAR(BelowTop(*list->Cells()[1].view), list->Cells()[1].point, 0.5f);
}

TEST_F(RecyclingListViewTest, ZeroLengthRowsNeitherStopTheSearchNorLoseTheirPlace) {
    // Long runs of rows 0 long, and such rows at both ends.
    list->data.clear();
    for (int i = 0; i < 2000; ++i) {
        // Rows whose number ends in 3 are tall, 1993 being the last of them; rows 0 to 2 and 1994
        // to 1999 are gaps at the two ends.
        list->data.push_back(std::make_shared<MixedRow>(i, i % 10 == 3 ? "tall" : "gap"));
    }
    list->Initialize();
    Frames(1);
    // 200 tall rows; 1999 spacings.
    EXPECT_FLOAT_EQ(list->ContentLength(), 30 + 200 * 140 + 1999 * 10 + 40);
    // 401 positions from 0 to the full scrollable size, both ends included.
    for (int step = 0; step <= 400; ++step) {
        const float position = list->ScrollableSize() * static_cast<float>(step) / 400;
        list->SetPosition(position);
        ASSERT_NO_FATAL_FAILURE(ExpectWindow()) << "step " << step;
        ASSERT_NO_FATAL_FAILURE(ExpectCovered(position)) << "step " << step;
        ASSERT_EQ(std::make_pair(list->Top(), list->Bottom()), Expected(position)) << "step " << step;
    }
    EXPECT_EQ(list->Bottom(), 1999);
    // Lies after the last tall row, 1993, among rows that differ only by their spacing.
    const auto& gap = list->Cells()[1995];
    ASSERT_TRUE(gap.view);
    EXPECT_FLOAT_EQ(Height(*gap.view), 0);
    // Distance from the window's top plus the scroll position gives the place in the content,
    // which has to match the cell's.
    EXPECT_NEAR(BelowTop(*gap.view) + list->Position(), gap.point, 0.01f);
    EXPECT_NEAR(BelowTop(*list->Cells()[1993].view) + list->Position(), list->Cells()[1993].point, 0.01f);
}

TEST_F(RecyclingListViewTest, PositionIsSetAndReadAlongTheAxisWithinTheScrollableSize) {
    Rows(100, {"short"});
    // 100 rows of 60, 99 spacings, the paddings; a window of 600.
    const float content = 30 + 6000 + 990 + 40;
    EXPECT_FLOAT_EQ(list->ContentLength(), content);
    EXPECT_FLOAT_EQ(list->ScrollableSize(), content - 600);
    EXPECT_FLOAT_EQ(list->Position(), 0);
    struct Case {
        float set;
        float read;
    };
    // Values below 0 read back as 0 and values past the end as 6460; those between stay as they
    // are.
    for (const Case& each : {Case{700, 700}, Case{-50, 0}, Case{1e6f, content - 600}, Case{3.5f, 3.5f}}) {
        list->SetPosition(each.set);
        EXPECT_FLOAT_EQ(list->Position(), each.read) << each.set;
        EXPECT_FLOAT_EQ(list->Content().AnchoredPosition().y, each.read)
            << "a list that runs down moves its content up";
        EXPECT_EQ(std::make_pair(list->Top(), list->Bottom()), Expected(each.read)) << "at once, not a frame later";
        ExpectWindow();
    }
    // A finger's scroll reads back too.
    list->SetPosition(0);
    // The finger goes up the screen by 300 and takes the content with it, so the position grows.
    Drag({540, 800}, {540, 1100}, 6);
    Frames(2);
    EXPECT_GT(list->Position(), 200);
    EXPECT_EQ(list->Top(), list->RowAt(list->Position()));

    // Content that fits has nothing to scroll.
    Rows(3, {"short"});
    // 30 + 3 * 60 + 2 * 10 + 40 = 270, well within the 600.
    EXPECT_FLOAT_EQ(list->ScrollableSize(), 0);
    list->SetPosition(100);
    EXPECT_FLOAT_EQ(list->Position(), 0);
}

TEST_F(RecyclingListViewTest, JumpsAlignARowAndTakeTheirTimeOrNone) {
    Rows(100, {"short", "tall"});
    const auto& cells = list->Cells();
    const float window = 600;
    struct Case {
        int row;
        Align align;
        float duration;
        float expected;
    };
    const float end = list->ScrollableSize();
    // Even rows are short and odd ones tall, so row 40 starts at 30 + 20 * 200 + 40 * 10 = 4430.
    // Aligned to the end it gives 4430 + 60 - 600 = 3890; row 41, at 4500, centred gives 4500 + 70
    // - 300 = 4270. Targets outside the scrollable size are held at its ends, and so are the row
    // numbers 500 and -3.
    const std::vector<Case> cases{
        {40, Align::Start, 0, cells[40].point},
        {40, Align::End, -1, cells[40].point + cells[40].size - window},
        {41, Align::Center, 0, cells[41].point + cells[41].size / 2 - window / 2},
        {0, Align::Start, -0.5f, 0},
        {0, Align::End, 0, 0},
        // The last row takes the last padding with it, so its end is the content's end.
        {99, Align::End, 0, end},
        {99, Align::Start, 0, end},
        {500, Align::Start, 0, end},
        {-3, Align::Center, 0, 0},
        {60, Align::End, 0.5f, cells[60].point + cells[60].size - window},
        {10, Align::Start, 0.25f, cells[10].point},
    };
    for (const Case& each : cases) {
        int done = 0;
        list->JumpTo(each.row, each.align, each.duration, Engine::Ease::OutQuad, [&] { ++done; });
        // With no time to take, the move and its `done` both happen inside the call, before any
        // frame.
        if (each.duration <= 0) {
            EXPECT_FLOAT_EQ(list->Position(), each.expected) << "row " << each.row << " jumps at once";
            EXPECT_EQ(done, 1);
            EXPECT_FALSE(list->Moving());
        } else {
            EXPECT_EQ(done, 0);
            // Two frames are too few for the shortest move, 15 frames long, so the list has to be
            // still under way.
            Frames(2);
            EXPECT_TRUE(list->Moving());
            EXPECT_NE(list->Position(), each.expected) << "row " << each.row << " is on its way";
            // The full time again plus two frames, so that rounding cannot leave the move
            // unfinished.
            Frames(static_cast<int>(each.duration * 60) + 2);
            EXPECT_FLOAT_EQ(list->Position(), each.expected) << "row " << each.row;
            EXPECT_EQ(done, 1);
        }
        ExpectWindow();
        ExpectCovered(list->Position());
    }
    // A jump during another stops it; its `done` never runs.
    int first = 0;
    list->JumpTo(90, Align::Start, 0.5f, Engine::Ease::Linear, [&] { ++first; });
    Frames(5);
    list->JumpTo(20, Align::Start, 0, Engine::Ease::Linear);
    // A second is longer than the 0.5 s of the first jump; had it lived on, it would have moved
    // the list and called its `done` by now.
    Frames(60);
    EXPECT_FLOAT_EQ(list->Position(), cells[20].point);
    EXPECT_EQ(first, 0);
}

TEST_F(RecyclingListViewTest, ScrollToWithNoTimeJumpsAtOnce) {
    Rows(50, {"short"});
    for (float time : {0.0f, -1.0f}) {
        list->SetPosition(0);
        list->ScrollTo<MixedRow>([](const MixedRow& row) { return row.number == 20; }, time);
        EXPECT_FLOAT_EQ(list->Position(), list->Cells()[20].point) << "time " << time;
        // A move left running would show up in these frames as a changed position.
        Frames(3);
        EXPECT_FLOAT_EQ(list->Position(), list->Cells()[20].point) << "time " << time;
        // A row that starts exactly at the position counts as the top one.
        EXPECT_EQ(list->Top(), 20);
    }
}

TEST_F(RecyclingListViewTest, RecyclingAllGivesEveryViewBackAndARefreshRefillsFromThePool) {
    Rows(100, {"short", "tall"});
    list->SetPosition(2000);
    // Row 0 lies above the window at 2000, so the pin takes a view of its own and is part of the
    // count below.
    list->Pin(0);
    const size_t made = list->ViewsAlive();
    ASSERT_GT(made, 0u);
    list->RecycleAll();
    for (const auto& cell : list->Cells()) {
        ASSERT_FALSE(cell.view);
    }
    EXPECT_EQ(list->PinnedView(), nullptr);
    EXPECT_LT(list->Bottom(), list->Top()) << "the window is empty";
    // Counts over the rows' whole life, so releases from the move to 2000 are in it too; hence at
    // least `made` and not exactly.
    int released = 0;
    for (int i = 0; i < 100; ++i) {
        released += Data(i).released;
    }
    EXPECT_GE(released, static_cast<int>(made)) << "each row was told its view went back";
    list->Refresh();
    ExpectWindow();
    // Recycling took the views but neither the position nor the pin, so the refresh can restore
    // both.
    EXPECT_EQ(std::make_pair(list->Top(), list->Bottom()), Expected(2000));
    EXPECT_NE(list->PinnedView(), nullptr);
    EXPECT_EQ(list->ViewsAlive(), made) << "the same views came back";

    // A list switched off and on shows its first row again when refreshed, with no new layout.
    list->SetPosition(0);
    object->SetActive(false);
    object->SetActive(true);
    // Called with no frame in between, so the rows have to be back by the time it returns.
    list->RefreshView();
    ExpectWindow();
    EXPECT_EQ(list->Top(), 0);
    EXPECT_TRUE(list->Cells()[0].view);
}

TEST_F(RecyclingListViewTest, RelayingOutMeasuresAgainAndKeepsThePosition) {
    Rows(100, {"short"});
    list->SetPosition(1500);
    for (int i = 0; i < 100; i += 2) {
        // Only the data changes here; the cells keep their old lengths until Relayout measures
        // them again.
        Data(i).kind = "tall";
    }
    list->Relayout();
    EXPECT_FLOAT_EQ(list->Cells()[0].size, 140);
    EXPECT_FLOAT_EQ(list->Position(), 1500);
    ExpectWindow();
    // Rows 0 and 2 are tall by now: 30 + 140 + 10 + 60 + 10 + 140 + 40 = 430, which fits in 600.
    list->data.resize(3);
    list->Relayout();
    EXPECT_FLOAT_EQ(list->Position(), 0) << "the content now fits";
    ExpectWindow();
}

TEST_F(RecyclingListViewTest, APinnedRowStaysAtTheEdgeWhereItsPlaceLies) {
    Rows(100, {"short"});
    // Row 40 starts at 30 + 40 * 70 = 2830, far below a window that ends at 600.
    list->Pin(40);
    ICellView* pin = list->PinnedView();
    ASSERT_NE(pin, nullptr) << "row 40 lies below the window";
    EXPECT_FALSE(list->PinnedAtStart());
    EXPECT_EQ(dynamic_cast<KindView&>(*pin).shown, 40);
    EXPECT_NEAR(BelowTop(*pin), 600 - 60, 0.01f) << "at the bottom edge";
    EXPECT_NEAR(Height(*pin), 60, 0.01f);
    // The last child is drawn over its siblings, which keeps the pin in front of the rows.
    EXPECT_EQ(&ComponentOf(*pin).GetObject(), &object->Child(object->ChildCount() - 1)) << "over the rows";
    const size_t shown = list->ViewsAlive();

    // In the window, the row's own view shows it; partly out, the pin shows again.
    list->SetPosition(list->Cells()[40].point - 300);
    EXPECT_EQ(list->PinnedView(), nullptr);
    EXPECT_TRUE(list->Cells()[40].view);
    // Now 30 of the row's 60 lie above the window; partly out is enough to bring the pin back, at
    // the start this time.
    list->SetPosition(list->Cells()[40].point + 30);
    ASSERT_NE(list->PinnedView(), nullptr);
    EXPECT_TRUE(list->PinnedAtStart());
    EXPECT_NEAR(BelowTop(*list->PinnedView()), 0, 0.01f) << "at the top edge";
    list->SetPosition(list->ScrollableSize());
    ASSERT_NE(list->PinnedView(), nullptr);
    EXPECT_TRUE(list->PinnedAtStart());
    EXPECT_EQ(dynamic_cast<KindView&>(*list->PinnedView()).shown, 40);
    EXPECT_LE(list->ViewsAlive(), shown + 2) << "the pin is one view of the pool";

    // Pinning another row, or none, gives the pin's view back.
    list->Pin(99);
    // The pin's view is withdrawn because the row's own view already shows it.
    EXPECT_EQ(list->PinnedView(), nullptr) << "row 99 is in sight at the end";
    list->SetPosition(0);
    ASSERT_NE(list->PinnedView(), nullptr);
    EXPECT_EQ(dynamic_cast<KindView&>(*list->PinnedView()).shown, 99);
    list->Pin(-1);
    EXPECT_EQ(list->PinnedView(), nullptr);
    ExpectWindow();
}

TEST_F(RecyclingListViewTest, AVerticalListEndsAboveWhatCoversTheScreensBottom) {
    Rows(100, {"short", "tall"});
    auto& rect = dynamic_cast<Engine::UI::RectTransform&>(object->GetTransform());
    // Corner 0 is at the bottom and corner 1 at the top; both are noted before anything covers the
    // list.
    const float bottom = rect.WorldCorners()[0].y;
    const float top = rect.WorldCorners()[1].y;
    // A banner that reaches 100 over the list's bottom edge.
    CoveredBottom::Set(bottom + 100);
    // The list takes up the new edge as the frame runs.
    Frames(1);
    EXPECT_NEAR(rect.WorldCorners()[0].y, bottom + 100, 0.5f);
    EXPECT_NEAR(rect.WorldCorners()[1].y, top, 0.01f) << "the top stays";
    EXPECT_NEAR(list->WindowLength(), 500, 0.5f);
    // Far past the end, so it is held there and the last row shows.
    list->SetPosition(1e6f);
    Engine::UI::RebuildNow(rect);
    const auto& last = *list->Cells().back().view;
    // Above the list's old bottom lie the 100 of the banner and then the 40 of the last padding.
    // The cast is there because ComponentOf takes a view that is not const; nothing is changed
    // through it.
    EXPECT_NEAR(Engine::UI::RectTransform::Of(ComponentOf(const_cast<ICellView&>(last))).WorldCorners()[0].y,
                bottom + 100 + 40, 0.5f)
        << "the last row and its padding end above the banner";
    ExpectCovered(list->Position());
    // The banner goes: the list takes its place again.
    CoveredBottom::Set(0);
    Frames(1);
    EXPECT_NEAR(rect.WorldCorners()[0].y, bottom, 0.5f);
    EXPECT_NEAR(list->WindowLength(), 600, 0.5f);
    // The window grew by 100, so there is 100 less to scroll; the position has to follow to the
    // new end and not stay beyond it.
    EXPECT_FLOAT_EQ(list->Position(), list->ScrollableSize());
}

}  // namespace
}  // namespace Brackwell::Runtime::Lists
