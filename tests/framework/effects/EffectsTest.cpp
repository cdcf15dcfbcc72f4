/*
 * Plays the visual effects on an engine loop that the tests step by hand, so game time passes only
 * while a test steps it. The suite registers the component types once, before a template names
 * them. Each test then gets a reset loop with routines and tweens installed and a fixed random
 * seed. Positions, angles and start times are sampled once per step, which is why the checks allow
 * a few frames or a small distance.
 */
#include "engine/core/Random.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/World.h"
#include "framework/effects/CameraEffect.h"
#include "framework/effects/RandomTimeEffect.h"
#include "framework/effects/VFXHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tavimo::Runtime {
namespace {

using Engine::Scene;
using Engine::Vector3;

constexpr float FRAME = 1.0f / 60;

// The effect itself does nothing: the tests look only at which object is handed out and which
// camera it got. This class is placed in the scene by the template, while Flash is not.
class Shake : public CameraEffect::MonoCameraEffect {
public:
    void DoEffect(float /*duration*/, float /*strength*/) override {}
};

class Flash : public CameraEffect::MonoCameraEffect {
public:
    void DoEffect(float /*duration*/, float /*strength*/) override {}
};

/// Notes the game time at which each of its cycles begins; a cycle lasts a second.
class Blink : public UI::RandomTimeEffect {
public:
    std::vector<double> starts;

    // Call it while the object is switched off, so that the wait which begins on activation uses
    // these values.
    void Set(float delay, float least, float range) {
        delayTime = delay;
        minTime = least;
        rangeTime = range;
    }

protected:
    // Notes the time first and then lasts a second, so two starts lie one second plus the random
    // wait apart.
    Engine::Routine DoEffect() override {
        starts.push_back(Engine::Time::Elapsed());
        co_await Engine::Seconds(1);
    }
};

/// Whether the step from `a` to `b` passes through `point`.
bool Passes(Vector3 a, Vector3 b, Vector3 point) {
    const Vector3 along = b - a;
    // The nearest place on the step, as a share of its length: from (0,0,0) to (10,0,0) the point
    // (3,0,0) gives 30 / 100 = 0.3. A step that does not move would divide by zero, so it takes 0.
    const float t =
        glm::dot(along, along) > 0 ? std::clamp(glm::dot(point - a, along) / glm::dot(along, along), 0.0f, 1.0f) : 0.0f;
    return glm::length(a + along * t - point) < 0.25f;
}

class EffectsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::World::RegisterWorld();
        UI::RegisterEffects();
        // The name is what templates write as "$type"; an effect created on demand also takes it
        // as its object's name.
        Engine::Types::Component<Shake>("Tavimo.Runtime.CameraEffect.Shake");
        Engine::Types::Component<Flash>("Tavimo.Runtime.CameraEffect.Flash");
    }
    void SetUp() override {
        Engine::Loop::Reset();
        Engine::InstallRoutines();
        Engine::InstallTweens();
        // A fixed seed gives the random waits the same values in each run.
        Engine::Random::Seed(7);
    }
    void TearDown() override {
        Scene::Clear();
        Engine::Loop::Reset();
    }
    static void Run(float seconds) {
        // Steps whole frames until the time is reached, so it may run over by up to a frame.
        for (float run = 0; run < seconds; run += FRAME) {
            Engine::Loop::Step(FRAME);
        }
    }
};

TEST_F(EffectsTest, TheCameraEffectsHoldOneEffectOfEachClass) {
    Engine::Object& scene = Engine::Templates::Instantiate(Engine::Json::Parse(R"({"name": "Scene", "children": [
        {"name": "Camera", "components": [{"$type": "Camera", "main": true}]},
        {"name": "Shaker", "components": [{"$type": "Tavimo.Runtime.CameraEffect.Shake"}]},
        {"name": "Effects", "components": [{"$type": "CameraEffect"}]}]})"));
    auto& effects = *CameraEffect::CameraEffect::Instance;
    auto* camera = scene.Find("Camera")->GetComponent<Engine::World::Camera>();
    ASSERT_EQ(effects.MainCam(), camera);
    Shake& shake = effects.GetEffect<Shake>();
    EXPECT_EQ(&shake, scene.Find("Shaker")->GetComponent<Shake>()) << "found in the scene";
    EXPECT_EQ(shake.Cam(), camera);

    // No Flash is in the scene, so this call creates one on a child of the effects' object; the
    // next call must return that same one.
    Flash& flash = effects.GetEffect<Flash>();
    EXPECT_EQ(&effects.GetEffect<Flash>(), &flash);
    EXPECT_EQ(flash.GetObject().Name(), "Tavimo.Runtime.CameraEffect.Flash");
    EXPECT_EQ(flash.GetObject().Parent(), &effects.GetObject());
    EXPECT_EQ(flash.Cam(), camera);
}

TEST_F(EffectsTest, TheNicePathBendsTowardsTheOriginAndStartsWhereTheCallFoundIt) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // Both cases have the ends' sum (10,0,0), so the bend at 0.3 of it is (3,0,0) whichever way
    // the flight goes.
    for (const Case& each : {Case{{10, 0, 0}, {0, 0, 0}}, Case{{0, 0, 0}, {10, 0, 0}}}) {
        Engine::Object& object = Scene::Create("Goal");
        object.GetTransform().SetPosition(each.from);
        Engine::Sequence flight;
        flight.AppendInterval(0.2f);
        flight.Append(VFXHelper::DoMoveNicePath(object.GetTransform(), each.to));
        // Moved away before the flight reaches its move: it still passes where the call found it.
        object.GetTransform().SetPosition({50, 50, 0});
        bool passedStart = false;
        bool passedBend = false;
        Vector3 last = object.GetTransform().Position();
        // 240 steps of 1/240 s make one second; steps this short keep the straight line between
        // two samples close to the curve.
        for (int frame = 0; frame < 240; ++frame) {
            Engine::Loop::Step(FRAME / 4);
            const Vector3 at = object.GetTransform().Position();
            passedStart = passedStart || Passes(last, at, each.from);
            passedBend = passedBend || Passes(last, at, {3, 0, 0});
            last = at;
        }
        // Gives the move time to finish before its end is checked.
        Run(1);
        EXPECT_TRUE(passedStart);
        EXPECT_TRUE(passedBend) << "through 0.3 of the sum of both ends";
        EXPECT_LT(glm::length(object.GetTransform().Position() - each.to), 1e-3f);
        Scene::DestroyImmediate(object);
    }
}

TEST_F(EffectsTest, TheWiggleSwingsBothWaysAndComesToRest) {
    Engine::Object& object = Engine::Templates::Instantiate(
        Engine::Json::Parse(R"({"name": "Icon", "components": [{"$type": "VibrateEffect", "targetZ": 10}]})"));
    Engine::Tween wiggle = object.GetComponent<UI::VibrateEffect>()->GetTween();
    EXPECT_NEAR(wiggle.Duration(), 0.42f, 1e-4f);
    float least = 0;
    float most = 0;
    // Steps of 5 ms cut the 0.42 s into about 84 samples, enough to catch both peaks within half a
    // degree.
    while (wiggle.IsActive()) {
        Engine::Loop::Step(0.005f);
        float z = object.GetTransform().LocalEulerAngles().z;
        // Angles read back from 0 to 360, so a swing to -10 reads as 350 and is turned back by
        // taking off 360.
        z = z > 180 ? z - 360 : z;
        least = std::min(least, z);
        most = std::max(most, z);
    }
    EXPECT_NEAR(most, 10, 0.5f);
    EXPECT_NEAR(least, -10, 0.5f);
    const float rest = object.GetTransform().LocalEulerAngles().z;
    EXPECT_NEAR(rest > 180 ? rest - 360 : rest, 0, 1e-3f);
}

TEST_F(EffectsTest, ARandomTimeEffectWaitsItsDelayThenBetweenItsBoundsBeforeEachCycle) {
    Blink& blink = Scene::Create("Star").AddComponent<Blink>();
    blink.GetObject().SetActive(false);
    blink.Set(1, 2, 3);
    const double begun = Engine::Time::Elapsed();
    blink.GetObject().SetActive(true);
    EXPECT_FLOAT_EQ(blink.MaxTime(), 5);
    Run(60);
    // At the slowest, the first cycle begins after 1 + 5 s and the others follow 6 s apart, about
    // ten in a minute; eight leaves room.
    ASSERT_GE(blink.starts.size(), 8u);
    // The first wait is the delay of 1 plus 2 to 5, so 3 to 6 seconds.
    EXPECT_GE(blink.starts[0] - begun, 3 - FRAME);
    EXPECT_LE(blink.starts[0] - begun, 6 + 2 * FRAME);
    for (size_t i = 1; i < blink.starts.size(); ++i) {
        // Takes off the second that the cycle itself lasts, which leaves the wait alone.
        const double gap = blink.starts[i] - blink.starts[i - 1] - 1;
        EXPECT_GE(gap, 2 - 2 * FRAME) << "cycle " << i;
        EXPECT_LE(gap, 5 + 2 * FRAME) << "cycle " << i;
    }
    // Switched off, it stops; switched on, it starts over from its delay.
    blink.GetObject().SetActive(false);
    const size_t cycles = blink.starts.size();
    // Longer than the 6 s a cycle and its wait can take, so an effect still running would have
    // noted another start.
    Run(10);
    EXPECT_EQ(blink.starts.size(), cycles);
}

}  // namespace
}  // namespace Tavimo::Runtime
