/*
 * Covers what the Pennick list does: switching scrolling off when its rows fit, logging a scroll,
 * and emptying itself. Each test gets a list that is filled, initialized and one frame old from
 * List, which also remembers the object that Scroll reads.
 */
#include "framework/lists/ListView.h"

#include "ListFixture.h"
#include "platform/Log.h"

#include <string>
#include <vector>

namespace Brackwell::Runtime::Lists {
namespace {

class ListViewTest : public ListFixture {
protected:
    Pennick::ListView& List(const ListShape& shape, int rows) {
        object = &MakeList(shape, "Pennick.ListView");
        auto& list = *object->GetComponent<Pennick::ListView>();
        Fill<PennickNumber>(list, rows);
        list.Initialize();
        Frames(1);
        return list;
    }
    // Valid only after List has set `object`.
    Engine::UI::ScrollView& Scroll() const { return *object->GetComponent<Engine::UI::ScrollView>(); }

    Engine::Object* object = nullptr;
};

TEST_F(ListViewTest, ContentThatFitsSwitchesScrollingOffForGood) {
    // Three rows of 100 and two spacings take 320 of 600, so the content fits.
    Pennick::ListView& list = List({.window = 600, .row = 100, .spacing = 10, .alignCenter = true}, 3);
    EXPECT_FALSE(Scroll().Enabled());
    EXPECT_EQ(list.Content().Pivot(), Engine::Vector2(0.5f, 0.5f));
    Fill<PennickNumber>(list, 30);
    list.Initialize();
    EXPECT_FALSE(Scroll().Enabled()) << "nothing switches it back on";
    // Rows start 110 apart: row 5 at 550 still shows in 600, row 6 at 660 does not.
    EXPECT_EQ(list.Bottom(), 5);
}

TEST_F(ListViewTest, EachScrollToThatMovesLogsOneLineOfWhereItGoes) {
    std::vector<std::string> lines;
    Platform::Log::SetListener([&](Platform::Log::Level level, std::string_view text) {
        if (level == Platform::Log::Level::Info) {
            lines.emplace_back(text);
        }
    });
    Pennick::ListView& list = List({.window = 300, .row = 100, .spacing = 10, .first = 20}, 10);
    list.ScrollTo<PennickNumber>([](const PennickNumber& row) { return row.number == 3; }, 0.2f);
    // Row 3 starts at 20 + 3 * 110 = 350, the place the line names and the scroll reaches.
    EXPECT_EQ(lines, std::vector<std::string>{"350_350_0_350_1_1"});
    // A third of a second, longer than the scroll's 0.2 s.
    Frames(20);
    EXPECT_FLOAT_EQ(list.Content().AnchoredPosition().y, 350);
    EXPECT_EQ(list.Top(), 3);
    list.ScrollTo<PennickNumber>([](const PennickNumber& row) { return row.number == 99; }, 0.2f);
    EXPECT_EQ(lines.size(), 1u) << "a scroll that finds nothing logs nothing";
    // The listener refers to the local `lines`, so it must go before the test returns.
    Platform::Log::SetListener({});
}

TEST_F(ListViewTest, InitializingWithNoRowsClearsTheList) {
    Pennick::ListView& list = List({.window = 300, .row = 100}, 20);
    list.data.clear();
    list.Initialize();
    EXPECT_TRUE(list.Cells().empty());
    // Moves the emptied list, which must not bring any row back.
    Scroll().SetNormalizedPosition({0, 0});
    Frames(1);
    EXPECT_EQ(list.Content().GetObject().ChildCount(), 2u) << "only the header and footer spacers stay";
    // The test accepts any row, so null means there is none left.
    EXPECT_EQ(list.Find<PennickNumber>([](auto&) { return true; }), nullptr);
}

}  // namespace
}  // namespace Brackwell::Runtime::Lists
