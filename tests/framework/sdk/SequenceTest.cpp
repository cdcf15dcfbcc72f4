/*
 * Steps sequences by hand to pin down what each MoveNext does: enter a nested routine, reach a
 * yield, end a routine or pass on a failure. The coroutines log their progress through references,
 * so the log shows how far a body ran and the current value shows what the sequence exposes. One
 * test lets the engine loop do the stepping, and the HTTP tests step against a loopback server on
 * real time. Throughout, a failure goes to the handler if the sequence has one, and is otherwise
 * recorded in the sequence.
 */
#include "framework/sdk/sequences/Sequence.h"

#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "framework/sdk/LocalServer.h"
#include "framework/sdk/sequences/HttpSequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Core;

// An exception pointer can only be examined by rethrowing it. The pointer must not be null, and a
// failure that is not a std::exception passes through to the caller.
std::string Message(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    }
}

// Each entry is logged before its yield, so the log tells which yield the body has reached.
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
    // Six steps succeed: the first yields the nested routine, the second and third run it to 1 and
    // 2, the fourth ends it, the fifth yields 3 and the sixth ends the outer routine. The seventh
    // returns false.
    ASSERT_TRUE(sequence->MoveNext());
    EXPECT_TRUE(std::any_cast<std::shared_ptr<IEnumerator>>(&sequence->Current())) << "the nested routine itself";
    ASSERT_TRUE(sequence->MoveNext());
    ASSERT_TRUE(sequence->MoveNext());
    EXPECT_THAT(log, ::testing::ElementsAre(1, 2));
    // The nested routine has yielded 1 and 2 by now, but the outer sequence still shows the
    // routine and not its values.
    EXPECT_TRUE(std::any_cast<std::shared_ptr<IEnumerator>>(&sequence->Current()));
    ASSERT_TRUE(sequence->MoveNext());  // the nested one ends
    ASSERT_TRUE(sequence->MoveNext());
    EXPECT_EQ(std::any_cast<int>(sequence->Current()), 3);
    ASSERT_TRUE(sequence->MoveNext());  // the outer one ends
    EXPECT_TRUE(sequence->Done());
    EXPECT_FALSE(sequence->MoveNext());
    // The last value stays readable after the end, because ending a routine does not replace it.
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
    // The handler is called within Cancel itself; no further step is needed for the message to
    // arrive.
    wrapped->Cancel();
    EXPECT_THAT(dropped, ::testing::ElementsAre("Sequence stopped on request"));

    auto plain = std::make_shared<SequenceWrap>(Endless(), nullptr);
    plain->MoveNext();
    // Without a handler the cancel is recorded as a failure, which makes the sequence done.
    // TryContinue clears that record, and the routine goes on from where it was suspended.
    plain->Cancel();
    EXPECT_TRUE(plain->Done());
    EXPECT_TRUE(plain->Failed());
    EXPECT_TRUE(plain->TryContinue());
    EXPECT_FALSE(plain->Done());
    EXPECT_TRUE(plain->MoveNext());
    EXPECT_FALSE(plain->TryContinue()) << "nothing to clear";

    // With zero frames to wait, the first step already ends the sequence.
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
    // MoveNext is called before the count is checked, so a step that returns false is not counted.
    // The three counted steps are the yield, the throw and the end; the limit of 10 only stops a
    // sequence that would never end.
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
    // The step that ends the routine also returns true, so 3 frames take 4 successful steps.
    EXPECT_EQ(steps, 4) << "three yields and the end";

    std::vector<int> log;
    SequenceWrap first(Outer(log), nullptr);
    SequenceWrap second(Outer(log), nullptr);
    // Both are built from the same routine, log and null handler, so only identity can tell them
    // apart.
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
    // Time passes only through the steps: 20 frames of 0.02 are 0.4 seconds, short of the one
    // second awaited, and the next 60 bring the total to 1.6.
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

using Veltra::VeltraCore::Scripts::Utils::Sequences::Entity::HttpSequence;

/// Steps a sequence as the engine would, a few milliseconds apart, until it is done; false if it never is.
bool StepUntilDone(Sequence& sequence) {
    // 2000 steps with pauses of 2 milliseconds allow at least 4 seconds, which leaves room for the
    // "/slow" answer that takes two.
    for (int step = 0; step < 2000 && !sequence.Done(); ++step) {
        sequence.MoveNext();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return sequence.Done();
}

TEST(HttpSequence, YieldsTheBodyOnceAnsweredWithoutBlockingAStep) {
    Veltra::Testing::LocalServer server;
    auto ok = std::make_shared<HttpSequence>("POST", server.Url("/ok"), R"({"a":1})", std::nullopt);
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(ok->MoveNext());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500)) << "a step never waits";
    ASSERT_TRUE(StepUntilDone(*ok));
    EXPECT_FALSE(ok->Failed());
    EXPECT_EQ(ok->TypedCurrent(), "hello");
    EXPECT_THAT(server.LastRequest(), ::testing::StartsWith("POST /ok"));
    EXPECT_THAT(server.LastRequest(), ::testing::HasSubstr("application/json"));
    EXPECT_THAT(server.LastRequest(), ::testing::HasSubstr(R"({"a":1})"));

    // A body of spaces counts as no body, so the JSON content type seen in the first request must
    // be absent here.
    auto blank = std::make_shared<HttpSequence>("GET", server.Url("/ok"), "  ",
                                                std::map<std::string, std::string>{{"X-Id", "7"}});
    ASSERT_TRUE(StepUntilDone(*blank));
    EXPECT_EQ(blank->TypedCurrent(), "hello");
    EXPECT_THAT(server.LastRequest(), ::testing::HasSubstr("X-Id: 7"));
    EXPECT_THAT(server.LastRequest(), ::testing::Not(::testing::HasSubstr("application/json")));
}

TEST(HttpSequence, RefusalsAndBadRequestsReachTheHandlerOfTheSequenceThatRunsIt) {
    Veltra::Testing::LocalServer server;
    using Headers = std::map<std::string, std::string>;
    struct Case {
        std::string path;
        std::string body;
        Headers headers;
        std::string message;
    };
    // The first two cases fail by the server's status. The third gives a body together with a
    // Content-Type of its own, and the fourth has a line break in a header value that would
    // otherwise begin a second header, X-Admin.
    for (const Case& failing : {
             Case{"/fail", "", {}, "HTTP 500 InternalServerError"},
             Case{"/missing", "", {}, "HTTP 404 NotFound"},
             Case{"/ok", "{}", {{"Content-Type", "text/plain"}}, "the headers already name a Content-Type"},
             Case{"/ok", "", {{"X-Id", "1\r\nX-Admin: yes"}}, "the header \"X-Id\" is not allowed"},
         }) {
        std::vector<std::string> dropped;
        // The request is a parameter and not a capture: parameters are copied into the coroutine's
        // frame, while captures live in the lambda object, which is gone after this statement,
        // before the routine first runs.
        auto outer = std::make_shared<SequenceWrap>(
            [](std::shared_ptr<HttpSequence> request) -> Enumerator {
                co_yield request;
            }(std::make_shared<HttpSequence>("GET", server.Url(failing.path), failing.body, failing.headers)),
            [&](std::exception_ptr e) { dropped.push_back(Message(e)); });
        ASSERT_TRUE(StepUntilDone(*outer)) << failing.path;
        EXPECT_THAT(dropped, ::testing::ElementsAre(::testing::HasSubstr(failing.message))) << failing.path;
    }

    // Nothing is expected to listen on this port, so the request fails without any HTTP status.
    auto unreachable = std::make_shared<HttpSequence>("GET", "http://127.0.0.1:1/none", "", std::nullopt);
    ASSERT_TRUE(StepUntilDone(*unreachable));
    EXPECT_TRUE(unreachable->Failed());
    EXPECT_THROW(unreachable->TypedCurrent(), std::exception);
    EXPECT_FALSE(unreachable->TryContinue()) << "a failed request must not go on to read as done with no body";

    // The answer takes two seconds, so the cancel arrives while the request is pending. Unlike a
    // failed request, a cancelled one can be continued and still delivers its body.
    auto cancelled = std::make_shared<HttpSequence>("GET", server.Url("/slow"), "", std::nullopt);
    cancelled->MoveNext();
    cancelled->Cancel();
    EXPECT_TRUE(cancelled->TryContinue());
    ASSERT_TRUE(StepUntilDone(*cancelled));
    EXPECT_EQ(cancelled->TypedCurrent(), "hello");
}

}  // namespace
