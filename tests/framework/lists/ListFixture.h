/*
 * Gives the list tests a UI scene, row data and row views that record what they were filled with,
 * and a list built from a template. The same number row serves both list families through a shared
 * base. A test makes the list's object from a ListShape, fills its data, initializes the list and
 * then steps frames so that layout and routines run. The canvas made in SetUp is the parent of the
 * lists, so it has to exist first.
 */
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFixture.h"
#include "framework/lists/ListView.h"
#include "framework/lists/NumberedRows.h"
#include "framework/lists/SimpleListView.h"

#include <fmt/format.h>

#include <string>

namespace Brackwell::Runtime::Lists {

/// A row view that remembers the number it shows; `alive` counts every one that exists, pooled ones included.
class NumberView : public Engine::Component, public ICellView {
public:
    NumberView() { ++alive; }
    ~NumberView() override { --alive; }

    // Shared by the whole program and not reset between tests; it falls only as views are
    // destroyed.
    static inline int alive = 0;
    // Rows are numbered from 0, so -1 means the view was not filled yet.
    int shown = -1;
};

/// The data of one row of either list: a number, and how often it filled a view.
template <class Base>
class NumberBase : public Base {
public:
    explicit NumberBase(int number) : number(number) {}

    int number;
    int fills = 0;

protected:
    // Counts the call even when `view` is null; only the number needs a view to go to.
    void Fill(NumberView* view) {
        ++fills;
        if (view) {
            view->shown = number;
        }
    }
};

// The two families name their hook differently, Setup here and SetUp in the class below; each
// passes its view on to the shared Fill.
class SimpleNumber : public NumberBase<Tavimo::Runtime::Leaderboard::CustomListView::SimpleCellData<NumberView>> {
public:
    using NumberBase::NumberBase;

protected:
    void Setup(NumberView* view) override { Fill(view); }
};

class PennickNumber : public NumberBase<Pennick::Cell::Data<NumberView>> {
public:
    using NumberBase::NumberBase;

protected:
    void SetUp(NumberView* view) override { Fill(view); }
};

/// How a test list is made: a window of `window` along its axis, rows `row` long.
struct ListShape {
    float window = 150;
    float row = 100;
    float spacing = 0;
    // Padding before the first row and after the last: top and bottom in a vertical list, left and
    // right in a horizontal one.
    float first = 0;
    float last = 0;
    bool horizontal = false;
    bool descending = false;
    bool alignCenter = false;
};

/// A UI scene with the list views registered and the loop's UI and routine phases.
class ListFixture : public Engine::UI::UIFixture {
public:
    static constexpr float FRAME = 1.0f / 60;

    static void SetUpTestSuite() {
        UIFixture::SetUpTestSuite();
        // This runs once for each suite that derives from the fixture, while the types are to be
        // registered once in the program.
        static bool registered = false;
        if (!registered) {
            Tavimo::Runtime::Leaderboard::CustomListView::Register();
            Pennick::Register();
            RegisterNumberedRows();
            Engine::Types::Component<NumberView>("NumberView");
            registered = true;
        }
    }

protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The reset comes before the installs, so that the UI and routine phases join a fresh
        // loop.
        Engine::Loop::Reset();
        Engine::UI::InstallUI();
        Engine::InstallRoutines();
        canvas = &MakeCanvas();
    }
    void TearDown() override {
        UIFixture::TearDown();
        Engine::Loop::Reset();
    }

    /// The list's object, from a template as a screen would write it. `kind` is "SimpleListView" or
    /// "Pennick.ListView".
    Engine::Object& MakeList(const ListShape& shape, const std::string& kind = "SimpleListView") const {
        const bool pennick = kind != "SimpleListView";
        const std::string prefix = pennick ? "Pennick." : "Tavimo.Runtime.Leaderboard.CustomListView.";
        const std::string axis = shape.horizontal ? "Horizontal" : "Vertical";
        const std::string direction = shape.descending ? "Descending" : "Ascending";
        // The window counts along the axis and the other side is fixed: the default shape gives a
        // list 800 wide and 150 high with rows of 800 by 100.
        const float width = shape.horizontal ? shape.window : 800;
        const float height = shape.horizontal ? 300 : shape.window;
        const std::string padding = shape.horizontal
                                        ? fmt::format(R"({{"left": {}, "right": {}}})", shape.first, shape.last)
                                        : fmt::format(R"({{"top": {}, "bottom": {}}})", shape.first, shape.last);
        // Minimum and preferred length are equal, so a row asks for exactly `row` along the axis.
        const std::string rowSize = shape.horizontal
                                        ? fmt::format(R"("minWidth": {0}, "preferredWidth": {0})", shape.row)
                                        : fmt::format(R"("minHeight": {0}, "preferredHeight": {0})", shape.row);
        // The arguments below follow the placeholders' order: list size, creator, list with
        // spacing and padding, layout and order, then the row's size and its length.
        const std::string text = fmt::format(
            R"({{"name": "List", "rect": {{"anchors": "center", "sizeDelta": {{"x": {}, "y": {}}}}},
                "components": [{{"$type": "Image"}}, {{"$type": "Mask"}}, {{"$type": "ScrollView", "movement": "Clamped",
                                                                          "inertia": false}},
                               {{"$type": "{}CellCreator", "cellTemplates": ["Row"]}},
                               {{"$type": "{}", "spacing": {}, "padding": {}, "alignCenterIfFitContent": {},
                                 "layout": {{"$type": "{}{}"}}, "order": {{"$type": "{}{}"}}}}],
                "children": [{{"name": "Row", "active": false, "rect": {{"sizeDelta": {{"x": {}, "y": {}}}}},
                               "components": [{{"$type": "LayoutElement", {}}}, {{"$type": "NumberView"}}]}}]}})",
            width, height, pennick ? "Pennick." : "", kind, shape.spacing, padding, shape.alignCenter, prefix, axis,
            prefix, direction, shape.horizontal ? shape.row : 800, shape.horizontal ? 300 : shape.row, rowSize);
        return Engine::Templates::Instantiate(Engine::Json::Parse(text), &canvas->GetObject(), "list.json");
    }

    // Replaces the data with rows numbered 0 to count - 1. The list is not told, so the caller has
    // to initialize it afterwards.
    template <class Number, class View>
    static void Fill(View& list, int count) {
        list.data.clear();
        for (int i = 0; i < count; ++i) {
            list.data.push_back(std::make_shared<Number>(i));
        }
    }

    // Steps of 1/60 s: 20 frames are a third of a second.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Loop::Step(FRAME);
        }
    }

    Engine::UI::Canvas* canvas = nullptr;
};

}  // namespace Brackwell::Runtime::Lists
