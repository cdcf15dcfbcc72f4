#include "app/Bot.h"

#include <gtest/gtest.h>

namespace Tavimo::Bot {
namespace {

const Engine::Color RED{1, 0, 0, 1};
const Engine::Color BLUE{0, 0, 1, 1};

Stack Open(float x, float y) {
    Stack stack;
    stack.world = {x, 0, y};
    stack.open = true;
    return stack;
}

Stack Held(float x, float y, Engine::Color top, int count) {
    Stack stack;
    stack.world = {x, 0, y};
    stack.empty = false;
    stack.top = top;
    stack.topCount = count;
    return stack;
}

Stack Chained(float x, float y, std::vector<Engine::Color> chains) {
    Stack stack = Held(x, y, BLUE, 3);
    stack.loose = false;
    stack.goal = true;
    stack.strikes = std::move(chains);
    return stack;
}

Stack Box(Engine::Color top, int count) {
    return Held(0, 0, top, count);
}

// Two rows far apart, each an open tile beside a run of red; the second row also has a goal next to its open tile.
View TwoClears(Stack goal, int firstRun, int secondRun) {
    View view;
    view.tiles = {Open(0, 0), Held(1, 0, RED, firstRun), Open(0, 10), Held(1, 10, RED, secondRun), std::move(goal)};
    view.tiles.back().world = {-1, 0, 10};
    view.boxes = {Box(RED, 2)};
    return view;
}

// A clear beside a goal that it strikes comes before a larger clear elsewhere; beside a chain of another colour, or
// with no clear at all, it does not.
TEST(BotTest, TakesTheClearThatStrikesAGoal) {
    struct Case {
        const char* what;
        Stack goal;
        int firstRun;
        int secondRun;
        int tile;
    };
    const Case cases[] = {
        {"a red chain", Chained(0, 0, {RED}), 12, 8, 2},
        {"a cover, struck by any colour", Chained(0, 0, {}), 12, 8, 2},
        {"a blue chain", Chained(0, 0, {BLUE}), 12, 8, 0},
        {"no clear beside the chain", Chained(0, 0, {RED}), 12, 3, 0},
    };
    for (const Case& c : cases) {
        const auto move = Choose(TwoClears(c.goal, c.firstRun, c.secondRun));
        ASSERT_TRUE(move) << c.what;
        EXPECT_EQ(move->tile, c.tile) << c.what;
    }
}

// Of two equal merges that clear nothing, the one beside a goal that its colour strikes builds towards a clear there.
TEST(BotTest, BuildsTheRunBesideAGoalThatItsColourStrikes) {
    View view = TwoClears(Chained(0, 0, {RED}), 4, 4);
    auto move = Choose(view);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->tile, 2);

    view.boxes = {Box(BLUE, 2), Box(RED, 2)};
    view.tiles[1].top = view.tiles[3].top = BLUE;
    move = Choose(view);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->tile, 0) << "a blue run beside a red chain gains nothing";
}

}  // namespace
}  // namespace Tavimo::Bot
