/*
 * Checks Evaluate at the fixed ends of the eases, at sample points between them and through the
 * default that Ease::Unset stands for, then checks AnimationCurve both as a spline and as JSON
 * text. The default ease is state shared by the whole process, so the test that changes it also
 * puts it back. The other tests build what they need from constants and can run in any order.
 */
#include "engine/tweens/Ease.h"

#include "engine/records/Json.h"
#include "engine/tweens/AnimationCurve.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (int index = 0; index <= static_cast<int>(LAST_EASE); ++index) {
        const auto ease = static_cast<Ease>(index);
        SCOPED_TRACE(index);
        EXPECT_EQ(Evaluate(ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1), 1.0f);
        // Time outside 0 to 1 gives the nearer end, also for eases that overshoot in between.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, EasesHaveTheirShapeBetweenTheEnds) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // The values follow from the usual formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InCirc at
    // 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and OutBack at 0.7 mirrors InBack at 0.3, giving 1 +
    // 0.0802.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InSine, 1.0f / 3, 0.134f}, {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::InBounce, 0.5f, 0.2344f},
        {Ease::InBack, 0.3f, -0.0802f},   {Ease::OutBack, 0.7f, 1.0802f},   {Ease::InFlash, 0.2f, 1},
        {Ease::OutFlash, 0.1f, 0.75f},    {Ease::InOutFlash, 0.3f, 0.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.ease));
        EXPECT_NEAR(Evaluate(test.ease, test.t), test.value, 1e-3f);
    }
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EaseTest, UnsetFollowsTheDefaultEase) {
    EXPECT_EQ(DefaultEase(), Ease::OutQuad);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), 0.75f);
    SetDefaultEase(Ease::Linear);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), 0.5f);
    // EXPECT carries on after a failure, so this line still restores the default for later tests.
    SetDefaultEase(Ease::OutQuad);
}

TEST(AnimationCurveTest, FollowsTheHermiteSplineOfItsKeysAndHoldsBeyondThem) {
    // A key is time, value, in tangent, out tangent, and keys need not come in time order. Flat
    // tangents give 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve flat({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(flat.Evaluate(2), 1);

    const AnimationCurve straight({{0, 0, 1, 1}, {2, 2, 1, 1}});
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 0.5f);
    // EvaluateSpan takes a fraction of the curve's length: 0.25 of the span from 0 to 2 is time
    // 0.5.
    EXPECT_FLOAT_EQ(straight.EvaluateSpan(0.25f), 0.5f);

    const AnimationCurve peak({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    EXPECT_FLOAT_EQ(peak.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(peak.Evaluate(0.75f), 0.5f);
}

TEST(AnimationCurveTest, ReadsAndWritesAListOfKeys) {
    const auto curve = Json::FromText<AnimationCurve>(
        R"([{"time": 1, "value": 2, "inTangent": 0, "outTangent": 0}, {"time": 0, "value": 0, "outTangent": 3}])");
    ASSERT_EQ(curve.Keys().size(), 2u);
    // Reading sorts the keys by time, and the inTangent left out of the text becomes 0.
    EXPECT_EQ(curve.Keys()[0], (Keyframe{0, 0, 0, 3}));
    EXPECT_EQ(curve.Keys()[1], (Keyframe{1, 2, 0, 0}));
    EXPECT_EQ(Json::FromText<AnimationCurve>(Json::ToText(curve)).Keys(), curve.Keys());
}

}  // namespace
}  // namespace Engine
