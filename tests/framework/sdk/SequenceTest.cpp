#include "framework/sdk/sequences/Sequence.h"

#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Core;

std::string Message(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    }
}

Enumerator TwoValues(std::vector<int>& log) {
    log.push_back(1);
    co_yield 1;
    log.push_back(2);
    co_yield 2;
}

Enumerator Outer(std::vector<int>& log) {
    co_yield TwoValues(log);
    log.push_back(3);
    co_yield 3;
}

TEST(Sequence, NestedRoutinesRunFirstAndNeverBecomeCurrent) {
    std::vector<int> log;
    auto sequence = std::make_shared<SequenceWrap>(Outer(log), nullptr);
    ASSERT_TRUE(sequence->MoveNext());
    EXPECT_TRUE(std::any_cast<std::shared_ptr<IEnumerator>>(&sequence->Current())) << "the nested routine itself";
    ASSERT_TRUE(sequence->MoveNext());
    ASSERT_TRUE(sequence->MoveNext());
    EXPECT_THAT(log, ::testing::ElementsAre(1, 2));
    EXPECT_TRUE(std::any_cast<std::shared_ptr<IEnumerator>>(&sequence->Current()));
    ASSERT_TRUE(sequence->MoveNext());  // the nested one ends
    ASSERT_TRUE(sequence->MoveNext());
    EXPECT_EQ(std::any_cast<int>(sequence->Current()), 3);
    ASSERT_TRUE(sequence->MoveNext());  // the outer one ends
    EXPECT_TRUE(sequence->Done());
    EXPECT_FALSE(sequence->MoveNext());
    EXPECT_EQ(std::any_cast<int>(sequence->TypedCurrent()), 3);
}

Enumerator Endless() {
    while (true) {
        co_yield nullptr;
    }
}

TEST(Sequence, CancelReachesTheHandlerAndOnlyACancelCanBeContinued) {
    std::vector<std::string> dropped;
    auto wrapped =
        std::make_shared<SequenceWrap>(Endless(), [&](std::exception_ptr e) { dropped.push_back(Message(e)); });
    wrapped->MoveNext();
    wrapped->Cancel();
    EXPECT_THAT(dropped, ::testing::ElementsAre("Sequence stopped on request"));

    auto plain = std::make_shared<SequenceWrap>(Endless(), nullptr);
    plain->MoveNext();
    plain->Cancel();
    EXPECT_TRUE(plain->Done());
    EXPECT_TRUE(plain->Failed());
    EXPECT_TRUE(plain->TryContinue());
    EXPECT_FALSE(plain->Done());
    EXPECT_TRUE(plain->MoveNext());
    EXPECT_FALSE(plain->TryContinue()) << "nothing to clear";

    auto finished = std::make_shared<WaitForFrame>(0);
    finished->MoveNext();
    ASSERT_TRUE(finished->Done());
    finished->Cancel();
    EXPECT_FALSE(finished->Failed()) << "a done sequence ignores Cancel";
}

Enumerator Throws(int& steps) {
    ++steps;
    co_yield nullptr;
    ++steps;
    throw std::runtime_error("broken");
}

TEST(Sequence, ARoutineThatThrewEndsAtItsNextStep) {
    std::vector<std::string> dropped;
    int steps = 0;
    auto sequence =
        std::make_shared<SequenceWrap>(Throws(steps), [&](std::exception_ptr e) { dropped.push_back(Message(e)); });
    int advances = 0;
    while (sequence->MoveNext() && advances < 10) {
        ++advances;
    }
    EXPECT_THAT(dropped, ::testing::ElementsAre("broken"));
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(sequence->Done()) << "the handler records nothing, and the routine that threw has ended";
    EXPECT_EQ(advances, 3);
}

TEST(Sequence, FramesWaitsAndIdentity) {
    auto frames = std::make_shared<WaitForFrame>(3);
    int steps = 0;
    while (frames->MoveNext()) {
        ++steps;
    }
    EXPECT_EQ(steps, 4) << "three yields and the end";

    std::vector<int> log;
    SequenceWrap first(Outer(log), nullptr);
    SequenceWrap second(Outer(log), nullptr);
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == first);
}

class Holder : public Engine::Component {};

Enumerator WaitsASecond(bool& after) {
    co_yield Engine::Seconds(1);
    after = true;
}

TEST(Sequence, AnEngineWaitRunsOnTheHostAndRunDrivesTheSequence) {
    Engine::Loop::Reset();
    Engine::InstallRoutines();
    bool after = false;
    auto sequence = std::make_shared<SequenceWrap>(WaitsASecond(after), nullptr);
    Holder& holder = Engine::Scene::Create("Holder").AddComponent<Holder>();
    holder.StartRoutine(sequence->Run());
    for (int frame = 0; frame < 20; ++frame) {
        Engine::Loop::Step(0.02f);
    }
    EXPECT_FALSE(after);
    for (int frame = 0; frame < 60; ++frame) {
        Engine::Loop::Step(0.02f);
    }
    EXPECT_TRUE(after);
    EXPECT_TRUE(sequence->Done());
    Engine::Scene::Clear();
}

}  // namespace
