/*
 * Drives tweens and sequences through the engine's loop with fixed time steps and checks values,
 * callbacks and lifetimes after a known number of frames. A test makes tweens whose setters write
 * to its locals or to a transform, steps the loop with Frames, then compares the values and the
 * journal that callbacks append to. A new tween spends its first update at time 0, so N frames
 * bring it to (N - 1) steps; most expected numbers rest on this. The loop, time scale, log
 * listener, tweens and scene are shared between tests, so the fixture resets them around each one.
 */
#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace Engine {
namespace {

constexpr float STEP = 0.1f;

// Gives the routine test a component to start its routine on; it needs no behaviour of its own.
class Host : public Component {};

class TweenTest : public testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        // Undoes the zero scale that a test of unscaled time leaves behind.
        Time::SetScale(1);
        InstallRoutines();
        InstallTweens();
        // The listener captures this fixture, so it must be removed before the fixture is
        // destroyed. Tests look at the collected texts to prove that nothing threw out of sight
        // inside the loop.
        Platform::Log::SetListener([this](Platform::Log::Level level, std::string_view text) {
            if (level == Platform::Log::Level::Exception) {
                exceptions.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        // Tweens still running hold references to locals of the finished test, so they go first,
        // before anything could step them again.
        Tweens::KillAll();
        Platform::Log::SetListener({});
        Scene::Clear();
    }

    // The first frame after a tween is made only starts it: with the default step, Frames(6)
    // leaves a new tween at 0.5 s, not 0.6 s.
    static void Frames(int count, float step = STEP) {
        for (int i = 0; i < count; ++i) {
            Loop::Step(step);
        }
    }

    /// A linear tween of a plain number.
    static Tween Number(float& value, float end, float duration) {
        // Both lambdas keep a reference to value, so the variable must outlive the tween. The
        // linear ease makes the expected value a plain proportion of the time.
        return Tweens::To([&value] { return value; }, [&value](float next) { value = next; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Made while the fixture is constructed, so before SetUp runs, and valid until TearDown clears
    // the scene.
    Transform& piece = Scene::Create("piece").GetTransform();
    std::vector<std::string> exceptions;
    std::vector<std::string> journal;
};

TEST_F(TweenTest, ATweenStartsOnTheNextUpdateAndLandsExactlyOnItsEnd) {
    const Vector3 end{1.1f, -2.3f, 0.7f};
    Tween move = Tweens::Move(piece, end, 0.5f).SetEase(Ease::Linear);
    piece.SetPosition({1, 0, 0});  // read when the tween starts, not when it was made
    Frames(1);
    EXPECT_EQ(piece.Position(), (Vector3{1, 0, 0}));
    // Three frames in total make t = 0.2 of 0.5, or 40%: x is 1 + 0.4 * 0.1 = 1.04 and y is 0.4 *
    // -2.3 = -0.92.
    Frames(2);
    EXPECT_NEAR(piece.Position().x, 1.04f, 1e-5f);
    EXPECT_NEAR(piece.Position().y, -0.92f, 1e-5f);
    Frames(3);
    // Compared without tolerance: the last update must set the end value itself, not a sum that
    // comes close to it.
    EXPECT_EQ(piece.Position(), end);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, EndValuesAreExactWhateverTheFrameTimesAddUpTo) {
    for (const float step : {1.0f / 60, 1.0f / 30, 0.07f, 0.3f}) {
        SCOPED_TRACE(step);
        float value = 0.1f;
        // Three yoyo loops go there, back and there again, so the tween finishes on 0.7 and not on
        // its start. The steps tried do not divide the loop length evenly in floating point, which
        // is where rounding would show.
        Tweens::To([&value] { return value; }, [&value](float next) { value = next; }, 0.7f, 1.0f / 3)
            .SetLoops(3, LoopType::Yoyo);
        Frames(80, step);
        EXPECT_EQ(value, 0.7f);
    }
}

TEST_F(TweenTest, EveryKindOfValueLandsOnItsEnd) {
    int coins = 0;
    Vector2 size{1, 1};
    Color tint = WHITE;
    Color faded = Color::Hex(0x3E8BFF);
    Tweens::To([&] { return coins; }, [&](int value) { coins = value; }, 250, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return size; }, [&](Vector2 value) { size = value; }, Vector2{3, 0.5f}, 0.5f);
    Tweens::Tint(Property<Color>([&] { return tint; }, [&](const Color& value) { tint = value; }), Color::Hex(0xF5515F),
                 0.5f);
    Tweens::Fade(Property<Color>([&] { return faded; }, [&](const Color& value) { faded = value; }), 0.25f, 0.5f);
    const Quaternion turned = AngleAxis(90, UP);
    Tweens::LocalRotate(piece, turned, 0.5f);
    // Four frames make t = 0.3 of 0.5, so the linear whole number stands at 60% of 250, which is
    // 150.
    Frames(4);
    EXPECT_EQ(coins, 150);
    Frames(2);
    EXPECT_EQ(coins, 250);
    EXPECT_EQ(size, (Vector2{3, 0.5f}));
    EXPECT_EQ(tint, Color::Hex(0xF5515F));
    // Fade changes only the alpha; the red, green and blue must come through untouched.
    EXPECT_EQ(faded, Color::Hex(0x3E8BFF, 0.25f));
    // A quaternion and its negation are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(piece.LocalRotation(), turned)), 1, 1e-6f);  // the transform normalises it
}

TEST_F(TweenTest, FromAndRelativeSetTheStartAndEnd) {
    piece.SetLocalPosition({5, 5, 5});
    // From(1) replaces the start that would have been read, here 5, and is applied on the starting
    // frame. Half way through, x is 1 + (3 - 1) * 0.5 = 2, while y and z keep their 5.
    Tweens::LocalMoveX(piece, 3, 1).From(1).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_EQ(piece.LocalPosition(), (Vector3{1, 5, 5}));
    Frames(5);
    EXPECT_NEAR(piece.LocalPosition().x, 2, 1e-5f);

    // Relative adds the given value to the start: (1, 1, 1) + (1, 2, 3) = (2, 3, 4).
    Tweens::Scale(piece, Vector3{1, 2, 3}, 0.2f).SetRelative();
    Frames(3);
    EXPECT_EQ(piece.LocalScale(), (Vector3{2, 3, 4}));
}

TEST_F(TweenTest, ZeroLengthTweensAndEmptySequencesStillCompleteAndCallBack) {
    float value = 0;
    Number(value, 5, 0).OnComplete([this] { journal.push_back("tween"); });
    Sequence empty;
    empty.OnStart([this] { journal.push_back("start"); }).OnComplete([this] { journal.push_back("sequence"); });
    Sequence calls;
    // This sequence lasts no time at all but still has two loops, so its callback must run twice
    // within the single frame below.
    calls.AppendCallback([this] { journal.push_back("call"); }).AppendInterval(0).SetLoops(2);
    Frames(1);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"tween", "start", "sequence", "call", "call"}));
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, SequencesPlaceAppendJoinInsertAndIntervals) {
    constexpr float QUARTER = 0.25f;
    // A value of -1 means not begun yet: From(0) must write its 0 when the sequence reaches the
    // tween, not when the tween is made.
    float a = -1;
    float b = -1;
    float c = -1;
    Sequence sequence;
    sequence.Append(Number(a, 1, 1).From(0));
    sequence.AppendInterval(0.5f);
    sequence.Join(Number(b, 1, 1).From(0));  // with the interval, at 1
    sequence.Insert(0.5f, Number(c, 1, 0.5f).From(0));
    // Prepending moves what is already placed by 0.25, so a runs from 0.25 to 1.25, c from 0.75 to
    // 1.25 and b from 1.25 to 2.25. The callback inserted after this line is placed in the shifted
    // time and stays at 0.75.
    sequence.PrependInterval(QUARTER);
    sequence.InsertCallback(0.75f, [&] { journal.push_back("at 0.75 c=" + std::to_string(c)); });
    sequence.AppendCallback([&] { journal.push_back("end"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.25f);

    struct Expected {
        int frames;
        float a;
        float b;
        float c;
    };
    const Expected timeline[] = {
        {1, -1, -1, -1},   // t = 0: nothing has begun
        {1, 0, -1, -1},    // t = 0.25
        {2, 0.5f, -1, 0},  // t = 0.75
        {2, 1, 0, 1},      // t = 1.25
        {2, 1, 0.5f, 1},   // t = 1.75
        {2, 1, 1, 1},      // t = 2.25
    };
    for (const Expected& expected : timeline) {
        // Quarters add up exactly in binary, so the frames land right on the boundaries and the
        // values can be compared without tolerance.
        Frames(expected.frames, QUARTER);
        SCOPED_TRACE(sequence.Elapsed());
        EXPECT_EQ(a, expected.a);
        EXPECT_EQ(b, expected.b);
        EXPECT_EQ(c, expected.c);
    }
    // At 0.75 the tween of c begins at the same moment as the callback. The text shows 0 rather
    // than -1, so the tween added earlier has already written its start.
    EXPECT_EQ(journal, (std::vector<std::string>{"at 0.75 c=0.000000", "end"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, ATweenInASequenceReadsItsStartWhenTheSequenceReachesIt) {
    Sequence sequence;
    sequence.Append(Tweens::Move(piece, {1, 0, 0}, 1).SetEase(Ease::Linear));
    sequence.Append(Tweens::Move(piece, {1, 1, 0}, 1).SetEase(Ease::Linear));
    // Sixteen frames make t = 1.5, half way through the second move. Had that move read its start
    // when it was made, x would run from 0 to 1 and stand at 0.5 here instead of 1.
    Frames(16);
    EXPECT_NEAR(piece.Position().x, 1, 1e-5f);
    EXPECT_NEAR(piece.Position().y, 0.5f, 1e-5f);
}

TEST_F(TweenTest, AnAdoptedTweenPlaysOnlyWithItsSequence) {
    float value = 0;
    Tween number = Number(value, 1, 0.5f);
    Sequence sequence;
    // Pausing the sequence must also hold the tween, which no longer advances by itself once it
    // has been appended.
    sequence.Append(number).Pause();
    Frames(5);
    EXPECT_EQ(value, 0);
    sequence.Play();
    Frames(6);
    EXPECT_EQ(value, 1);
    // A tween that has already been given to a sequence is refused, and so is one that has started
    // playing by itself, as the last check shows.
    EXPECT_THROW(Sequence().Append(number), std::logic_error);
    Tween playing = Number(value, 2, 1);
    Frames(1);
    EXPECT_THROW(Sequence().Append(playing), std::logic_error);
}

TEST_F(TweenTest, NestedSequencesLoopRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        int loops;
        float atHalf;
        float atOneAndAHalf;
        float end;
        int callbacks;  // at the inner's end; a yoyo turns round there and passes it once
    };
    // The checks fall at t = 0.5, 1.5 and 3.5. At 1.5 the second loop is half done: a restart
    // climbs again to 0.5, a yoyo comes down to 0.5, and an incremental loop builds on the first
    // one to reach 1.5.
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 0.5f, 1, 2},
        {LoopType::Yoyo, 2, 0.5f, 0.5f, 0, 1},
        {LoopType::Incremental, 3, 0.5f, 1.5f, 3, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        float value = 0;
        int callbacks = 0;
        Sequence inner;
        inner.Append(Number(value, 1, 1)).AppendCallback([&callbacks] { ++callbacks; });
        Sequence outer;
        outer.Append(inner).SetLoops(test.loops, test.type);
        Frames(6);
        EXPECT_NEAR(value, test.atHalf, 1e-4f);
        Frames(10);
        EXPECT_NEAR(value, test.atOneAndAHalf, 1e-4f);
        Frames(20);
        EXPECT_EQ(value, test.end);
        EXPECT_EQ(callbacks, test.callbacks);
        // The tween writes to locals of this loop body, so the sequence must be over before the
        // next case begins.
        EXPECT_FALSE(outer.IsActive());
    }
}

TEST_F(TweenTest, ALoopingSequenceRewindsKeepsOrTurnsTheTweensItHasNotReachedYet) {
    struct Case {
        LoopType type;
        float x;
        float y;
    };
    // At t = 2.5 the second loop is 0.5 s in. Played forwards, that is the middle of x, with y
    // still waiting; the yoyo plays backwards, so it is in the middle of y and x has not moved
    // from 1.
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 0},  // back at its start for the new loop
        {LoopType::Incremental, 1.5f, 1},
        {LoopType::Yoyo, 1, 0.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        float x = 0;
        float y = 0;
        Sequence sequence;
        sequence.Append(Number(x, 1, 1)).Append(Number(y, 1, 1)).SetLoops(2, test.type);
        Frames(26, 0.1f);  // t = 2.5
        EXPECT_NEAR(x, test.x, 1e-4f);
        EXPECT_NEAR(y, test.y, 1e-4f);
        // Two loops last 4 s, so the sequence is still running here and would go on writing to x
        // and y after they are gone.
        sequence.Kill();
    }
}

TEST_F(TweenTest, CompletingAtOnceRunsEveryCallbackInTimeOrder) {
    float value = 0;
    Sequence sequence;
    sequence.Append(Number(value, 1, 1).OnComplete([this] { journal.push_back("tween ends at 1"); }));
    sequence.InsertCallback(0.5f, [this] { journal.push_back("0.5"); });
    sequence.InsertCallback(0.1f, [this] { journal.push_back("0.1"); });
    sequence.AppendCallback([this] { journal.push_back("1 after the tween"); });
    sequence.InsertCallback(1, [this] { journal.push_back("1 added last"); });
    sequence.InsertCallback(1.5f, [this] { journal.push_back("1.5"); });
    sequence.SetLoops(2).OnComplete([this] { journal.push_back("complete"); });
    sequence.OnKill([this] { journal.push_back("kill"); });
    sequence.Complete();
    // Callbacks run by time, not by the order they were added: 0.5 was inserted before 0.1 but
    // runs after it. At time 1 the tween's own completion comes first, then the two callbacks in
    // the order they were added.
    const std::vector<std::string> once = {"0.1", "0.5", "tween ends at 1", "1 after the tween", "1 added last", "1.5"};
    std::vector<std::string> wanted = once;
    wanted.insert(wanted.end(), once.begin(), once.end());
    wanted.push_back("complete");
    wanted.push_back("kill");
    EXPECT_EQ(journal, wanted);
    EXPECT_EQ(value, 1);

    journal.clear();
    Sequence quiet;
    quiet.AppendCallback([this] { journal.push_back("quiet"); });
    // With false the sequence ends without running the callbacks it has not reached.
    quiet.Complete(false);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(quiet.IsActive());
}

TEST_F(TweenTest, CompletingByTargetFromInsideItsOwnCallbackFinishesTheRest) {
    Object& tile = Scene::Create("tile");
    float value = 0;
    Sequence sequence;
    sequence.Append(Number(value, 1, 1));
    sequence.InsertCallback(0.2f, [&] {
        journal.push_back("first");
        // Asking a sequence to complete from within its own callback does not run the rest on the
        // spot: "asked" is written before "last", and the remaining steps follow once this
        // callback has returned.
        Tweens::Complete(tile);
        journal.push_back("asked");
    });
    sequence.AppendCallback([&] { journal.push_back("last"); });
    sequence.SetTarget(tile);
    EXPECT_TRUE(Tweens::IsTweening(tile));
    Frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "asked", "last"}));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(tile));
}

TEST_F(TweenTest, KillingByTargetFromAnotherTweensCallbackStopsIt) {
    float value = 0;
    Tween victim = Number(value, 1, 1).SetTarget(piece).OnKill([this] { journal.push_back("killed"); });
    // The delay puts this call at t = 0.3. The first check is at 0.2, when the victim still plays,
    // and the second at 0.4, after the kill.
    Tweens::Call([this] { Tweens::Kill(piece); }).SetDelay(0.3f);
    Frames(3);
    EXPECT_TRUE(victim.IsActive());
    Frames(2);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"killed"}));
    // Once killed, the tween must leave its value where it stood, neither jumping to the end nor
    // moving on.
    const float stopped = value;
    Frames(10);
    EXPECT_EQ(value, stopped);
    EXPECT_LT(value, 1);
}

TEST_F(TweenTest, ADestroyedTargetIsSkippedAndTheSequenceKeepsItsLaterCallbacks) {
    Object& doomed = Scene::Create("doomed");
    float value = 0;
    Sequence sequence;
    sequence.Append(Tweens::Move(doomed.GetTransform(), {1, 0, 0}, 0.5f));
    sequence.AppendCallback([this] { journal.push_back("after the move"); });
    sequence.Append(Number(value, 1, 0.5f));
    sequence.AppendCallback([this] { journal.push_back("end"); });
    Frames(3);
    // This happens at t = 0.2, in the middle of the 0.5 s move. The move still takes up its time
    // in the sequence, and what comes after it plays as planned.
    Scene::DestroyImmediate(doomed);
    Frames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"after the move", "end"}));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(TweenTest, TweensEndWithTheirTransformOrTheirLink) {
    Object& mover = Scene::Create("mover");
    Object& owner = Scene::Create("owner");
    float value = 0;
    Tween move = Tweens::Move(mover.GetTransform(), {1, 1, 1}, 1).OnKill([this] { journal.push_back("move"); });
    // Losing the linked object ends the tween without completing it, so this callback must stay
    // silent, while the OnKill of the other tween does run.
    Tween linked = Number(value, 1, 1).SetLink(owner).OnComplete([this] { journal.push_back("completed"); });
    Frames(2);
    Scene::DestroyImmediate(mover);
    Scene::DestroyImmediate(owner);
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"move"}));
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(TweenTest, AnEulerRotationPastAFullTurnSpinsThatFar) {
    Tweens::Rotate(piece, Vector3{0, 0, 720}, 1).SetEase(Ease::Linear);
    Frames(1);
    float turned = 0;
    float last = piece.EulerAngles().z;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        const float now = piece.EulerAngles().z;
        // Euler angles wrap at 360, so the turn is summed frame by frame. Each frame turns 72
        // degrees, less than the half turn beyond which DeltaAngle would measure the other way
        // round.
        turned += DeltaAngle(last, now);
        last = now;
    }
    EXPECT_NEAR(turned, 720, 1e-2f);

    piece.SetEulerAngles({0, 0, 350});
    // From 350 to 0 the short way is 10 degrees forward, so half way is 355; the long way back
    // would pass 175.
    Tweens::Rotate(piece, Vector3{0, 0, 0}, 1).SetEase(Ease::Linear);
    Frames(6);
    EXPECT_NEAR(piece.EulerAngles().z, 355, 1e-2f);  // the short way round
}

TEST_F(TweenTest, ShapedTweensEndWhereTheyShould) {
    piece.SetPosition({0, 0, 0});
    // Height 1, two arcs, one second. At t = 0.3 the piece is 0.6 of the way through an arc of 0.5
    // s, where the parabola stands at 4 * 0.6 * 0.4 = 0.96.
    Tweens::Jump(piece, {2, 0, 0}, 1, 2, 1);
    Frames(4);
    EXPECT_NEAR(piece.Position().y, 0.96f, 1e-4f);  // t = 0.3: 60% up the second arc's way
    Frames(8);
    EXPECT_EQ(piece.Position(), (Vector3{2, 0, 0}));

    Tweens::PunchScale(piece, Vector3{0.5f, 0.5f, 0.5f}, 0.5f, 3);
    Frames(2);
    EXPECT_GT(piece.LocalScale().x, 1.1f);
    Frames(5);
    EXPECT_EQ(piece.LocalScale(), (Vector3{1, 1, 1}));

    piece.SetLocalPosition({1, 2, 3});
    // The strength has no z part, so z must hold still even while the shake is running. Like the
    // punch above, a shake ends exactly where it began.
    Tweens::ShakePosition(piece, 0.5f, Vector3{1, 1, 0}, 20);
    Frames(3);
    EXPECT_NE(piece.LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(piece.LocalPosition().z, 3);
    Frames(5);
    EXPECT_EQ(piece.LocalPosition(), (Vector3{1, 2, 3}));
}

TEST_F(TweenTest, PathsMoveAtAnEvenSpeedAndCanFaceAhead) {
    piece.SetPosition({0, 0, 0});
    // The path starts from the current position, so its legs are 1 and 3 long. An even speed
    // follows the length and not the number of points: half the time is 2 units, which is 1 unit
    // into the second leg.
    Tweens::Path(piece, {{1, 0, 0}, {1, 0, 3}}, 1, PathType::Linear, 0.05f).SetEase(Ease::Linear);
    Frames(3);  // t = 0.2: 0.8 along the 4 long path
    EXPECT_NEAR(piece.Position().x, 0.8f, 1e-4f);
    EXPECT_NEAR(glm::length(piece.Forward() - RIGHT), 0, 1e-4f);
    Frames(3);  // t = 0.5: 2 along
    EXPECT_NEAR(glm::length(piece.Position() - Vector3{1, 0, 1}), 0, 1e-4f);
    EXPECT_NEAR(glm::length(piece.Forward() - FORWARD), 0, 1e-4f);
    Frames(6);
    EXPECT_EQ(piece.Position(), (Vector3{1, 0, 3}));

    Vector3 seen{};
    Tweens::Path(piece, {{2, 1, 3}, {4, 0, 3}}, 1, PathType::CatmullRom).SetEase(Ease::Linear).OnUpdate([&] {
        // Keeps the position closest to the middle point. The initial zero vector is about 3.7
        // away from it and the path starts about 1.4 away, so the first update already replaces
        // it.
        if (glm::length(piece.Position() - Vector3{2, 1, 3}) < glm::length(seen - Vector3{2, 1, 3})) {
            seen = piece.Position();
        }
    });
    // Small steps are needed here: a tenth of a second would cover more than 0.3 units and could
    // jump past the middle point by more than the tolerance.
    Frames(70, 1.0f / 60);
    EXPECT_NEAR(glm::length(seen - Vector3{2, 1, 3}), 0, 0.05f);  // through the middle point
    EXPECT_EQ(piece.Position(), (Vector3{4, 0, 3}));
}

TEST_F(TweenTest, PauseRestartAndUnscaledTime) {
    float value = 0;
    // True makes the tween ignore the time scale, so it runs on while the scale is 0. The ordinary
    // tween at the end of this test does not move.
    Tween number = Number(value, 1, 1).SetUpdate(true);
    Time::SetScale(0);
    Frames(6);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    number.Pause();
    Frames(3);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_FALSE(number.IsPlaying());
    // Restart writes the start value at once, without waiting for a frame. Its next update already
    // counts, so two frames give 0.2, where a newly made tween would be at 0.1.
    number.Restart();
    EXPECT_EQ(value, 0);
    Frames(2);
    EXPECT_NEAR(value, 0.2f, 1e-4f);

    float scaled = 0;
    Number(scaled, 1, 1);
    Frames(3);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndTheStartValues) {
    float value = 0;
    Number(value, 1, 0.5f).SetDelay(0.3f).OnStart([&] { journal.push_back("start at " + std::to_string(value)); });
    Frames(2);
    // Changed during the delay, at t = 0.1. The tween starts at 0.3 and must read this 0.5; 0.3 s
    // later it is 60% of the way, at 0.5 + 0.5 * 0.6 = 0.8.
    value = 0.5f;
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"start at 0.500000"}));
    Frames(3);
    EXPECT_NEAR(value, 0.8f, 1e-4f);
}

TEST_F(TweenTest, EveryCompletionInADelayedSequenceFiresOncePerPlayWhateverTheFrameTimes) {
    // Frame times of a busy machine: anything from a fast screen's frame to a stall.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> frame(1.0f / 240, 1.0f / 5);
    std::uniform_real_distribution<float> length(0.01f, 0.7f);
    for (int round = 0; round < 300; ++round) {
        // The tweens keep references to these elements, so the vector must not be resized during a
        // round.
        std::vector<float> values(6, 0);
        // One counter for each value, then one for the inner sequence and one for the outer.
        std::vector<int> completions(values.size() + 2, 0);
        int callbacks = 0;
        int kills = 0;
        Sequence inner;
        inner.Append(
            Number(values[0], 1, length(random)).SetDelay(length(random)).OnComplete([&] { ++completions[0]; }));
        inner.Join(Number(values[1], 1, length(random)).OnComplete([&] { ++completions[1]; }));
        inner.AppendCallback([&] { ++callbacks; });
        // Each tween inside completes once per play of its sequence: twice here.
        inner.SetLoops(2).SetDelay(length(random)).OnComplete([&] { ++completions[values.size()]; });
        Sequence outer;
        outer.AppendInterval(length(random));
        outer.Append(inner);
        for (size_t i = 2; i < values.size(); ++i) {
            // The index is captured by value because the loop variable has moved on by the time
            // the tween completes.
            Tween tween = Number(values[i], 1, length(random)).SetDelay(length(random)).OnComplete([&completions, i] {
                ++completions[i];
            });
            if (i % 2 == 0) {
                outer.Join(tween);
            } else {
                outer.Append(tween);
            }
            outer.AppendCallback([&] { ++callbacks; });
        }
        outer.SetDelay(length(random)).OnComplete([&] { ++completions[values.size() + 1]; }).OnKill([&] { ++kills; });
        float played = 0;
        // The drawn lengths add up to far less than 60 s, so the cap is reached only when the
        // sequence fails to end, and then the test fails instead of hanging.
        while (outer.IsActive() && played < 60) {
            const float step = frame(random);
            Loop::Step(step);
            played += step;
        }
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_FALSE(outer.IsActive());
        std::vector<int> expected(completions.size(), 1);
        expected[0] = expected[1] = 2;
        EXPECT_EQ(completions, expected);
        EXPECT_EQ(std::vector<float>(values.begin() + 2, values.end()), std::vector<float>(values.size() - 2, 1));
        // The inner callback runs in both loops, which makes 2, and one more runs for each of the
        // four later tweens: 6 in all.
        EXPECT_EQ(callbacks, 2 + static_cast<int>(values.size()) - 2);
        EXPECT_EQ(kills, 1);
    }
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(TweenTest, ARoutineAwaitsATweenUntilItCompletesOrIsKilled) {
    Host& host = piece.GetObject().AddComponent<Host>();
    float value = 0;
    int resumedAfter = 0;
    // The coroutine reads its captures through this lambda object, which therefore has to stay
    // alive until the routine has finished; a temporary lambda would leave them dangling.
    auto routine = [&]() -> Routine {
        co_await Number(value, 1, 0.3f);
        journal.push_back("completed at " + std::to_string(value));
        Tween endless = Number(value, 2, 1).SetLoops(-1);
        // The captured copy is a handle to the same tween, so killing it here ends the one awaited
        // below.
        co_await Tweens::Call([endless]() mutable { endless.Kill(); }).SetDelay(0.2f);
        // The tween is already dead when the routine gets here, and since it loops without end,
        // waiting for a completion would never return.
        co_await endless;
        resumedAfter = 1;
    };
    host.StartRoutine(routine());
    Frames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"completed at 1.000000"}));
    EXPECT_EQ(resumedAfter, 1);
}

}  // namespace
}  // namespace Engine
