/*
 * Plays keyframed clips on a small object tree built from JSON and checks the poses, the events
 * and the stopping. The fixture registers the component types, instantiates the tree, keeps
 * pointers to the parts that the clip moves and starts the looping clip. One test sets poses
 * directly by time, while the others push the clock forward in frames. Event names collect in one
 * list in the order they fire, and a counting component shows which events also ran an action.
 */
#include "engine/world/Animation.h"

#include "engine/records/Types.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/World.h"

#include <gtest/gtest.h>

namespace Engine::World {
namespace {

/// Counts the calls an event's action makes.
class Landing : public Component {
public:
    // The "start" and "land" events both name this action and "end" names none, so a full pass
    // adds 2.
    int landed = 0;
    void Land() { ++landed; }

private:
    DESCRIBE(Landing, (), (Land))
};

// Body and Spark are child names that the track paths refer to. The Active track holds its value
// between keys instead of blending: x is 0 until 0.75, so the object stays off at 0.5 and turns on
// at 0.75.
constexpr const char* PIECE = R"({
    "name": "Piece",
    "components": [
        {"$type": "Landing"},
        {"$type": "Animation", "clips": [{
            "name": "Drop", "loop": true, "length": 1,
            "tracks": [
                {"path": "Body", "property": "Position", "keys": [
                    {"time": 0, "value": {"x": 0, "y": 2, "z": 0}},
                    {"time": 0.5, "value": {"x": 1, "y": 0, "z": 0}},
                    {"time": 1, "value": {"x": 1, "y": 0, "z": 4},
                     "inTangent": {"x": 0, "y": 0, "z": 0}}]},
                {"path": "Body", "property": "Color", "keys": [
                    {"time": 0, "color": "#000000"}, {"time": 1, "color": "#FFFFFF"}]},
                {"path": "Spark", "property": "Active", "keys": [
                    {"time": 0, "value": {"x": 0}}, {"time": 0.75, "value": {"x": 1}}]}
            ],
            "events": [{"time": 0, "name": "start", "action": "Landing.Land"},
                       {"time": 0.5, "name": "land", "action": "Landing.Land"},
                       {"time": 1, "name": "end"}]
        }]}
    ],
    "children": [
        {"name": "Body", "components": [{"$type": "MeshRenderer"}]},
        {"name": "Spark"}
    ]
})";

class AnimationTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterWorld();
        // Must come before Instantiate, which looks up "Landing" by its $type name.
        Types::Component<Landing>("Landing");
        Object& piece = Templates::Instantiate(Json::Parse(PIECE), nullptr, "piece");
        animation = piece.GetComponent<Animation>();
        landing = piece.GetComponent<Landing>();
        body = &piece.Find("Body")->GetTransform();
        spark = piece.Find("Spark");
        // Subscribed before any time passes, so the event at time 0 is caught as well.
        animation->OnEvent([this](const AnimationEvent& event) { fired.push_back(event.name); });
        animation->Play("Drop");
    }
    void TearDown() override {
        // Objects go first, while the types of their components are still registered.
        Scene::Clear();
        Types::Clear();
    }

    // These point into the scene, which owns the objects; they are dangling once TearDown has
    // cleared it.
    Animation* animation = nullptr;
    Landing* landing = nullptr;
    Transform* body = nullptr;
    Object* spark = nullptr;
    std::vector<std::string> fired;
};

TEST_F(AnimationTest, SamplesAtKeysAndBetweenThem) {
    struct Case {
        float time;
        Vector3 position;
        // Black to white over one second makes the green channel equal to the time.
        float grey;
        bool sparkActive;
    };
    // Straight from 0 to 0.5; from 0.5 the z key eases in (its in-tangent is flat): Hermite at the middle gives
    // 0.5 * 4 + 0.125 * 0.5 * (slope 8) = 2.5.
    const Case cases[] = {
        {0, {0, 2, 0}, 0, false},       {0.25f, {0.5f, 1, 0}, 0.25f, false},
        {0.5f, {1, 0, 0}, 0.5f, false}, {0.75f, {1, 0, 2.5f}, 0.75f, true},
        {1, {1, 0, 4}, 1, true},
    };
    for (const Case& test : cases) {
        animation->Sample(test.time);
        const Vector3 position = body->LocalPosition();
        EXPECT_NEAR(position.x, test.position.x, 1e-5f) << test.time;
        EXPECT_NEAR(position.y, test.position.y, 1e-5f) << test.time;
        EXPECT_NEAR(position.z, test.position.z, 1e-5f) << test.time;
        EXPECT_NEAR(body->GetComponent<MeshRenderer>()->tint.g, test.grey, 1e-5f) << test.time;
        EXPECT_EQ(spark->ActiveSelf(), test.sparkActive) << test.time;
    }
}

TEST_F(AnimationTest, EventsFireOncePerPassHoweverTheFramesFall) {
    // Eighths add up to the clip's length exactly, so the last frame ends the pass.
    for (int frame = 0; frame < 8; ++frame) {
        animation->Advance(0.125f);
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "land", "end"}));
    // Two of the three events carry an action, so three names were recorded but only two calls
    // were made.
    EXPECT_EQ(landing->landed, 2);
    // One long frame across two and a half passes still fires each event once a pass, in order.
    fired.clear();
    // The first pass has ended, so 2.6 covers two whole passes of three events and then 0.6 of
    // another, which reaches "start" and "land": eight names.
    animation->Advance(2.6f);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "land", "end", "start", "land", "end", "start", "land"}));
    EXPECT_NEAR(animation->Time(), 0.6f, 1e-4f);
    EXPECT_TRUE(animation->IsPlaying("Drop"));
}

TEST_F(AnimationTest, AClipPlayedOnceHoldsItsLastPoseAndStops) {
    // The track has no path and so scales the animation's own object. Neither loop nor length is
    // given, and the clip is expected to be over once its last key at 0.3 has passed.
    AnimationClip pop = Json::FromText<AnimationClip>(R"({"name": "Pop", "tracks": [{"property": "Scale", "keys": [
        {"time": 0, "value": {"x": 1, "y": 1, "z": 1}}, {"time": 0.3, "value": {"x": 2, "y": 2, "z": 2}}]}],
        "events": [{"time": 0.3, "name": "popped"}]})");
    animation->AddClip(pop);
    animation->Play("Pop");
    animation->Advance(0.2f);
    EXPECT_TRUE(animation->IsPlaying());
    // This step goes from 0.2 to 0.4 and crosses the event at 0.3; the next one starts after the
    // end and must not fire it again.
    animation->Advance(0.2f);
    animation->Advance(0.2f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(fired, (std::vector<std::string>{"popped"}));
    EXPECT_THROW(animation->Play("Missing"), std::invalid_argument);
}

}  // namespace
}  // namespace Engine::World
