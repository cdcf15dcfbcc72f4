/*
 * Checks how rows, columns, grids, fitters and labels size and place their children, and which
 * layouts are arranged again after a change. Tests build a tree of rects, give it layout
 * components from JSON as a template would, and then run the layout in one of three ways: at once
 * for one rect, for everything marked dirty, or through a frame of the loop. Results are read as
 * rects measured from the parent's lower left, so they don't depend on pivots or anchors. The
 * expected numbers follow from padding, spacing and preferred sizes.
 */
#include "engine/ui/Layout.h"

#include "UIFixture.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Label.h"

namespace Engine::UI {
namespace {

/// A column that counts how often it is arranged.
class CountedColumn : public VerticalLayout {
public:
    void Arrange(int axis) override {
        // Counts one call per axis, so a full pass may add more than one; the tests only ask
        // whether the count is zero.
        ++arranged;
        VerticalLayout::Arrange(axis);
    }
    int arranged = 0;

    // Names the base class so that the column's fields, such as spacing, can be read from JSON for
    // this type too.
    DESCRIBE(CountedColumn, (VerticalLayout), ())
};

class LayoutTest : public UIFixture {
protected:
    /// Where a child lies, from its parent's lower left.
    static Rect InParent(const RectTransform& rect) {
        // Moves two opposite corners into the parent's space, with a fourth component of 1 so that
        // the translation applies, then takes the parent's own lower left as zero. Two corners are
        // enough as long as the child is not rotated.
        const Matrix local = rect.LocalMatrix();
        const Rect own = rect.GetRect();
        const Vector2 origin = rect.ParentRect().min;
        return {Vector2(local * Vector4(own.min, 0, 1)) - origin, Vector2(local * Vector4(own.max, 0, 1)) - origin};
    }
    static RectTransform& Child(Object& parent, std::string name, float preferredWidth, float preferredHeight,
                                float flexibleWidth = -1) {
        // The 10 x 10 size is only a start; the layout under test is expected to replace it from
        // the preferred sizes. Doubled braces in the text below are literal braces for fmt.
        RectTransform& rect = MakeRect(std::move(name), parent, {0, 0}, {10, 10});
        Json::Reader reader;
        Json::Read(Json::Parse(fmt::format(R"({{"preferredWidth": {}, "preferredHeight": {}, "flexibleWidth": {}}})",
                                           preferredWidth, preferredHeight, flexibleWidth)),
                   rect.GetObject().AddComponent<LayoutElement>(), reader);
        return rect;
    }
    template <class T>
    static T& Configure(Object& object, std::string_view json) {
        T& component = object.AddComponent<T>();
        // A misspelt field name in a test's JSON becomes an error; otherwise the test would
        // quietly run with the default value.
        Json::Reader reader{.rejectUnknown = true};
        Json::Read(Json::Parse(json), component, reader);
        return component;
    }
};

TEST_F(LayoutTest, RowsShareSpaceByPreferredAndFlexibleSizes) {
    Canvas& canvas = MakeCanvas();
    // A row 1000 x 200 with its lower left at the canvas origin.
    RectTransform& row = MakeRect("Row", canvas.GetObject(), {500, 100}, {1000, 200});
    Configure<HorizontalLayout>(row.GetObject(), R"({"padding": {"left": 10, "right": 30, "top": 20, "bottom": 20},
        "spacing": 20, "childAlignment": "Left", "controlHeight": true})");
    RectTransform& fixed = Child(row.GetObject(), "Fixed", 200, 100);
    RectTransform& wide = Child(row.GetObject(), "Wide", 100, 500, 3);
    RectTransform& narrow = Child(row.GetObject(), "Narrow", 100, 50, 1);
    // Takes no width and no spacing in the sums below, and keeps its own size.
    RectTransform& ignored = MakeRect("Ignored", row.GetObject(), {0, 0}, {10, 10});
    Configure<LayoutElement>(ignored.GetObject(), R"({"ignoreLayout": true, "preferredWidth": 100})");
    RebuildNow(row);

    // 960 inside the padding, less 40 of spacing and 400 preferred: 520 spread 3 : 1.
    ExpectRect(InParent(fixed), {{10, 100 - 50}, {210, 100 + 50}});
    // 100 preferred plus 390, three quarters of 520. Its preferred height of 500 is cut to the 160
    // between the paddings.
    ExpectRect(InParent(wide), {{230, 20}, {230 + 490, 180}});
    // Starts 20 after Wide ends at 720 and gets 100 plus 130, so it ends at 970, exactly at the
    // right padding.
    ExpectRect(InParent(narrow), {{740, 100 - 25}, {740 + 230, 100 + 25}});
    EXPECT_EQ(ignored.Size(), Vector2(10, 10));

    // Too little room: each child gets its share between minimum and preferred.
    row.SetSizeDelta({240, 200});
    RebuildNow(row);
    // 240 less 40 of padding and 40 of spacing leaves 160, which the three children fill between
    // them.
    EXPECT_NEAR(fixed.Size().x + wide.Size().x + narrow.Size().x, 240 - 40 - 40, 0.01f);
}

TEST_F(LayoutTest, ColumnsAlignAndExpandAndFittersWrapThem) {
    Canvas& canvas = MakeCanvas();
    RectTransform& column = MakeRect("Column", canvas.GetObject(), {0, 0}, {400, 100}, {0.5f, 0.5f});
    // Held at its top edge, the column grows downwards when the fitter changes its height.
    column.SetPivot({0.5f, 1});
    Configure<VerticalLayout>(column.GetObject(), R"({"padding": {"top": 10, "bottom": 30}, "spacing": 5,
        "childAlignment": "Top", "controlWidth": true, "expandWidth": true})");
    Configure<ContentSizeFitter>(column.GetObject(), R"({"verticalFit": "PreferredSize"})");
    RectTransform& first = Child(column.GetObject(), "First", 100, 60);
    RectTransform& second = Child(column.GetObject(), "Second", 100, 40);
    RectTransform& hidden = Child(column.GetObject(), "Hidden", 100, 1000);
    // An inactive child counts for neither height nor spacing.
    hidden.GetObject().SetActive(false);

    // The fitter runs in the late phase.
    Loop::Reset();
    InstallUI();
    Loop::Step(1.0f / 60);
    EXPECT_NEAR(column.Size().y, 10 + 60 + 5 + 40 + 30, 0.01f);
    // The fitted height is 145, so First starts 10 below that at 135 and Second 5 below First's
    // end at 70. Both are stretched to the full 400.
    ExpectRect(InParent(first), {{0, 75}, {400, 135}});
    ExpectRect(InParent(second), {{0, 30}, {400, 70}});

    // A change marks the layout dirty, and the next frame follows.
    hidden.GetObject().SetActive(true);
    Loop::Step(1.0f / 60);
    // The shown child brings its 1000 and one more spacing of 5, 1150 in all.
    EXPECT_NEAR(column.Size().y, 10 + 60 + 5 + 40 + 5 + 1000 + 30, 0.01f);
    Loop::Reset();
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    Canvas& canvas = MakeCanvas();
    RectTransform& grid = MakeRect("Grid", canvas.GetObject(), {175, 500}, {350, 1000});
    Configure<GridLayout>(grid.GetObject(), R"({"cellSize": {"x": 100, "y": 80}, "spacing": {"x": 10, "y": 20},
        "padding": {"left": 20, "top": 5}})");
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(&MakeRect(fmt::format("Cell{}", i), grid.GetObject(), {0, 0}, {1, 1}));
    }
    RebuildNow(grid);
    // 330 of width hold three columns of 100 with 10 between.
    ExpectRect(InParent(*cells[0]), {{20, 915}, {120, 995}});
    ExpectRect(InParent(*cells[2]), {{240, 915}, {340, 995}});
    ExpectRect(InParent(*cells[3]), {{20, 815}, {120, 895}});
    // The seventh cell is alone in the third row, which makes the preferred height below three
    // rows.
    ExpectRect(InParent(*cells[6]), {{20, 715}, {120, 795}});
    EXPECT_NEAR(UI::LayoutSizeOf(grid, 1).preferred, 5 + 3 * 80 + 2 * 20, 0.01f);
}

TEST_F(LayoutTest, AGridFilledDownGoesOnInANewColumnWhenItsHeightIsFull) {
    Canvas& canvas = MakeCanvas();
    RectTransform& grid = MakeRect("Grid", canvas.GetObject(), {100, 150}, {200, 300});
    Configure<GridLayout>(grid.GetObject(), R"({"startAxis": "Vertical", "cellSize": {"x": 100, "y": 80},
        "spacing": {"x": 10, "y": 20}, "padding": {"top": 5}, "childAlignment": "TopLeft"})");
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(&MakeRect(fmt::format("Cell{}", i), grid.GetObject(), {0, 0}, {1, 1}));
    }
    RebuildNow(grid);
    // 295 of height hold three rows of 80 with 20 between; the fourth cell starts the second column.
    ExpectRect(InParent(*cells[0]), {{0, 215}, {100, 295}});
    ExpectRect(InParent(*cells[2]), {{0, 15}, {100, 95}});
    // Three rows take 280, and a fourth would need 380. The second column ends at 210, past the
    // grid's width of 200: the height alone decides where a column breaks.
    ExpectRect(InParent(*cells[3]), {{110, 215}, {210, 295}});
    ExpectRect(InParent(*cells[4]), {{110, 115}, {210, 195}});
    EXPECT_NEAR(UI::LayoutSizeOf(grid, 0).preferred, 2 * 100 + 10, 0.01f);
    EXPECT_NEAR(UI::LayoutSizeOf(grid, 1).preferred, 5 + 3 * 80 + 2 * 20, 0.01f);
}

TEST_F(LayoutTest, AGridFilledDownFromTheRightPutsItsFirstColumnAtTheRightEdge) {
    Canvas& canvas = MakeCanvas();
    RectTransform& grid = MakeRect("Grid", canvas.GetObject(), {200, 100}, {400, 200});
    Configure<GridLayout>(grid.GetObject(), R"({"startAxis": "Vertical", "rightToLeft": true,
        "cellSize": {"x": 100, "y": 80}, "spacing": {"x": 10, "y": 20}, "childAlignment": "TopRight"})");
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(&MakeRect(fmt::format("Cell{}", i), grid.GetObject(), {0, 0}, {1, 1}));
    }
    RebuildNow(grid);
    // Two rows to a column; the block of two columns lies against the right edge, the first column rightmost.
    ExpectRect(InParent(*cells[0]), {{300, 120}, {400, 200}});
    ExpectRect(InParent(*cells[1]), {{300, 20}, {400, 100}});
    ExpectRect(InParent(*cells[2]), {{190, 120}, {290, 200}});
}

TEST_F(LayoutTest, LabelsAskForTheirTextAndWrapToTheirWidth) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect("Text", canvas.GetObject(), {0, 0}, {100, 50});
    Label& label = rect.GetObject().AddComponent<Label>();
    label.SetText("Collect the coins");
    Configure<ContentSizeFitter>(rect.GetObject(), R"({"horizontalFit": "PreferredSize",
                                                      "verticalFit": "PreferredSize"})");
    RebuildNow(rect);
    const Vector2 oneLine = rect.Size();
    // These are loose bounds, since exact text sizes depend on the font. The width must exceed
    // 200, or holding it to 200 below would not force a wrap.
    EXPECT_GT(oneLine.x, 200);
    EXPECT_GT(oneLine.y, 30);
    EXPECT_LT(oneLine.y, 100);

    // Held to a narrow width, it wraps and grows taller.
    Configure<LayoutElement>(rect.GetObject(), R"({"preferredWidth": 200})");
    RebuildNow(rect);
    EXPECT_EQ(rect.Size().x, 200);
    // Clearly more than one line; the factor stays below 2 to leave room for how line heights add
    // up.
    EXPECT_GT(rect.Size().y, oneLine.y * 1.8f);
}

TEST_F(LayoutTest, AChangeRebuildsTheLayoutsItCanMoveAndLeavesTheOthersAlone) {
    // A static initialiser runs once per process, so the type is registered once even if the test
    // is repeated. The comma expression makes the value true after the call.
    static const bool registered = (Types::Component<CountedColumn>("CountedColumn"), true);
    ASSERT_TRUE(registered);
    Canvas& canvas = MakeCanvas();
    // Two panels side by side, each a column fitted to its content. The left one holds a row of a label and a
    // nested column deep inside it.
    auto panel = [&](std::string name, float x) -> CountedColumn& {
        RectTransform& rect = MakeRect(std::move(name), canvas.GetObject(), {x, 1000}, {400, 100});
        // Pinned at the top, so a panel that grows keeps its upper edge in place.
        rect.SetPivot({0.5f, 1});
        CountedColumn& column = Configure<CountedColumn>(rect.GetObject(), R"({"spacing": 10,
            "controlWidth": true, "expandWidth": true})");
        Configure<ContentSizeFitter>(rect.GetObject(), R"({"verticalFit": "PreferredSize"})");
        return column;
    };
    CountedColumn& left = panel("Left", 250);
    CountedColumn& right = panel("Right", 750);
    RectTransform& row = MakeRect("Row", left.GetObject(), {0, 0}, {10, 10});
    Configure<HorizontalLayout>(row.GetObject(), R"({"controlWidth": true, "controlHeight": true,
        "expandWidth": true})");
    RectTransform& inner = MakeRect("Inner", row.GetObject(), {0, 0}, {10, 10});
    CountedColumn& nested = Configure<CountedColumn>(inner.GetObject(), R"({"controlWidth": true,
        "expandWidth": true})");
    Label& label = Configure<Label>(MakeRect("Text", inner.GetObject(), {0, 0}, {10, 10}).GetObject(),
                                    R"({"text": "Coins", "wrap": true})");
    RectTransform& first = Child(right.GetObject(), "First", 100, 60);
    RectTransform& second = Child(right.GetObject(), "Second", 100, 40);
    // Settles everything the setup marked dirty, so the counters and the short height below start
    // from a finished layout.
    RebuildLayouts();
    auto& leftRect = RectTransform::Of(left);
    const float shortHeight = leftRect.Size().y;
    ASSERT_GT(shortHeight, 30);
    EXPECT_FALSE(LayoutDirty());

    // Nothing changed: nothing is arranged.
    left.arranged = right.arranged = nested.arranged = 0;
    RebuildLayouts();
    EXPECT_EQ(left.arranged + right.arranged + nested.arranged, 0);

    // Text deep in the left panel wraps over more lines: the panel grows to hold it, and the right one is untouched.
    label.SetText("Collect the coins that fall from the sky, then spend them in the shop on the way home");
    EXPECT_TRUE(LayoutDirty());
    RebuildLayouts();
    // The change has to climb from the label through the nested column and the row to the left
    // panel, whose fitter then takes the new height.
    EXPECT_GT(leftRect.Size().y, shortHeight * 2);
    EXPECT_GT(nested.arranged, 0);
    EXPECT_GT(left.arranged, 0);
    // The panels share only the canvas, which has no layout of its own here, so the change stops
    // short of the right one.
    EXPECT_EQ(right.arranged, 0);

    // Changing places among siblings, moving to another parent, and leaving: each re-lays out the groups concerned.
    const float top = InParent(first).max.y;
    second.GetObject().SetAsFirstSibling();
    RebuildLayouts();
    EXPECT_NEAR(InParent(second).max.y, top, 0.01f);
    // Second, 40 high, now stands above First with the spacing of 10 between them, so First's top
    // drops from 110 to 60.
    EXPECT_NEAR(InParent(first).max.y, top - 40 - 10, 0.01f);
    left.arranged = right.arranged = 0;
    second.GetObject().SetParent(&left.GetObject(), false);
    RebuildLayouts();
    EXPECT_GT(left.arranged, 0);
    // Moving a child concerns both parents: the left panel is arranged for its new child, and the
    // right one shrinks to First alone, without any spacing.
    EXPECT_NEAR(RectTransform::Of(right).Size().y, 60, 0.01f);
    EXPECT_NEAR(InParent(first).max.y, 60, 0.01f);
    first.GetObject().SetActive(false);
    RebuildLayouts();
    // With its last active child gone, the column wants no height, and the fitter follows down to
    // zero.
    EXPECT_NEAR(RectTransform::Of(right).Size().y, 0, 0.01f);
}

}  // namespace
}  // namespace Engine::UI
