/*
 * Runs transitions built from JSON and reads alpha, scale and position after simulated time. The
 * first tests ask a TransitionControl for a tag, which starts the matching transitions of its
 * children and returns them as one sequence. The later ones press and release buttons whose top
 * face travels towards a bottom marker. Types must be registered before any JSON is instantiated,
 * and a tween starts moving one frame after it is made, so many waits run slightly longer than the
 * duration.
 */
#include "../KitFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/transitions/MonoTransition.h"
#include "framework/transitions/PressTransitions.h"
#include "framework/transitions/TransitionControl.h"

namespace Brackwell::Runtime {
namespace {

using Engine::Object;
using Engine::Vector2;

class TransitionTest : public Testing::KitFixture {
public:
    // Runs once for the suite, before the first Build, since the JSON refers to components by
    // their type names.
    static void SetUpTestSuite() { RegisterOnce(); }

    static Object& Build(std::string_view json) {
        return Engine::Templates::Instantiate(Engine::Json::Parse(json), nullptr, "test.json");
    }
    // Reads x alone, as the scales here are the same in x and y. The path must exist, because the
    // result of Find is used unchecked.
    static float ScaleOf(Object& root, std::string_view path) { return root.Find(path)->GetTransform().LocalScale().x; }
};

// ShowPopUp is shared by a half-second fade and a one-second scale on an inactive object. Curved
// has the same movement with and without a named ease, and Slide pairs a move out with a move back
// whose own target is deliberately different from the rest position.
constexpr std::string_view SCREEN = R"({
    "name": "Screen", "rect": {}, "components": [{"$type": "TransitionControl"}],
    "children": [
        {"name": "Fade", "rect": {}, "components": [{"$type": "CanvasGroup"},
            {"$type": "AlphaTransition", "playOn": "ShowPopUp", "from": 0, "to": 1, "duration": 0.5}]},
        {"name": "Hidden", "rect": {}, "active": false, "components": [
            {"$type": "AutoScale", "playOn": "ShowPopUp", "from": {"x": 0, "y": 0, "z": 1},
             "to": {"x": 2, "y": 2, "z": 1}, "ease": "Linear", "duration": 1}]},
        {"name": "Curved", "rect": {}, "components": [
            {"$type": "AutoScale", "playOn": "In", "from": {"x": 0, "y": 0, "z": 1}, "to": {"x": 1, "y": 1, "z": 1},
             "curve": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 1}], "duration": 1},
            {"$type": "AutoScale", "playOn": "Out", "from": {"x": 0, "y": 0, "z": 1}, "to": {"x": 1, "y": 1, "z": 1},
             "ease": "Linear", "curve": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}], "duration": 1}]},
        {"name": "Slide", "rect": {"anchoredPosition": {"x": 40, "y": 0}}, "components": [
            {"$type": "MoveRectTransition", "playOn": "Out", "target": {"x": 500, "y": 0}, "ease": "Linear",
             "duration": 0.5},
            {"$type": "MoveRectTransition", "playOn": "In", "isBackMovement": true, "target": {"x": 900, "y": 9},
             "ease": "Linear", "duration": 0.5}]}
    ]})";

TEST_F(TransitionTest, ATagJoinsItsTransitionsInactiveOnesIncluded) {
    Object& screen = Build(SCREEN);
    auto* control = screen.GetComponent<TransitionControl>();
    auto& fade = *screen.Find("Fade")->GetComponent<Engine::UI::CanvasGroup>();

    Engine::Sequence show = control->Get("ShowPopUp");
    EXPECT_FLOAT_EQ(fade.Alpha(), 0) << "the fade starts from its start as soon as it is asked for";
    EXPECT_FLOAT_EQ(show.Duration(), 1) << "as long as the longer of the two";
    Seconds(0.5f);
    Frames(1);  // tweens start on the frame after they are made
    EXPECT_NEAR(fade.Alpha(), 1, 1e-4);
    // Half of the one-second scale from 0 to 2, on an object that is inactive.
    EXPECT_NEAR(ScaleOf(screen, "Hidden"), 1, 0.05f);

    EXPECT_FALSE(Transition::Get(screen, "showpopup").Duration() > 0) << "tags compare exactly";
    // Fade carries a transition with this tag but no TransitionControl, so nothing is found.
    EXPECT_FALSE(Transition::Get(*screen.Find("Fade"), PlayOn::ShowPopUp)) << "only the object's own control";
    // A tag that no transition uses gives a sequence of length zero.
    Engine::Sequence none = control->Get("Enable");
    EXPECT_FLOAT_EQ(none.Duration(), 0);
}

TEST_F(TransitionTest, AnUnsetEaseFollowsTheCurveAndANamedOneIgnoresIt) {
    Object& screen = Build(SCREEN);
    // A scale outside the 0 to 1 range, so a transition that began from the current value would
    // show.
    screen.Find("Curved")->GetTransform().SetLocalScale({5, 5, 5});
    screen.GetComponent<TransitionControl>()->Get("In");
    Seconds(0.5f);
    // The curve already reaches 1 at half time, where a linear run would give 0.5.
    EXPECT_NEAR(ScaleOf(screen, "Curved"), 1, 0.05f) << "from its own start, eased by the curve";
    // Brings the total to 1.1 seconds, so the first transition is over before the next one takes
    // the same scale.
    Seconds(0.6f);
    screen.GetComponent<TransitionControl>()->Get("Out");
    Seconds(0.5f);
    // The curve would give 1 at this point, so 0.5 shows that the named ease won.
    EXPECT_NEAR(ScaleOf(screen, "Curved"), 0.5f, 0.05f) << "linear";
}

TEST_F(TransitionTest, ABackMovementReturnsToTheRestPositionItWasCreatedAt) {
    Object& screen = Build(SCREEN);
    // Casting to a reference throws if the object has a plain transform, which fails the test here
    // instead of at a later null.
    auto& slide = dynamic_cast<Engine::UI::RectTransform&>(screen.Find("Slide")->GetTransform());
    auto* control = screen.GetComponent<TransitionControl>();
    control->Get("Out");
    Seconds(0.6f);
    EXPECT_NEAR(slide.AnchoredPosition().x, 500, 0.01f);
    control->Get("In");
    Seconds(0.6f);
    // The back movement ignores its target of 900, 9 and goes to 40, 0, the position given in the
    // JSON.
    EXPECT_NEAR(slide.AnchoredPosition().x, 40, 0.01f);
    EXPECT_NEAR(slide.AnchoredPosition().y, 0, 0.01f);
}

TEST_F(TransitionTest, APressReleasedHalfwayReturnsInHalfTheTime) {
    Object& button = Build(R"({"name": "Button", "rect": {}, "components": [
            {"$type": "AutoShrugTransition", "transitionTime": 0.2, "top": "Top", "bottom": "Bottom"}],
        "children": [{"name": "Top", "rect": {"anchoredPosition": {"x": 0, "y": 20}}},
                     {"name": "Bottom", "rect": {"anchoredPosition": {"x": 0, "y": 0}}}]})");
    auto* shrug = button.GetComponent<Tavimo::Runtime::UI::AutoShrugTransition>();
    auto& top = dynamic_cast<Engine::UI::RectTransform&>(button.Child(0).GetTransform());
    // The component renames the face to the button's instance id, which is why the face is fetched
    // by index and not as "Top".
    EXPECT_EQ(top.GetObject().Name(), std::to_string(button.InstanceId()));

    // Down for 6 frames of 12: halfway.
    shrug->OnPointerDown({});
    // One frame to start and six to move: 6 of 12 frames over a distance of 20 leaves the face at
    // 10.
    Frames(7);
    EXPECT_NEAR(top.AnchoredPosition().y, 10, 0.01f);
    shrug->OnPointerUp({});
    // One frame to start and three to move, at 20/12 a frame: 10 + 5 = 15. A return stretched over
    // the full 0.2 seconds would only reach 12.5.
    Frames(4);
    EXPECT_NEAR(top.AnchoredPosition().y, 15, 0.01f) << "at the speed of a full travel";
    Frames(3);
    EXPECT_NEAR(top.AnchoredPosition().y, 20, 0.01f) << "back at rest after half of the time";

    shrug->OnPointerDown({});
    Seconds(0.1f);
    // Done in the middle of a press, so the face is away from rest when the component is disabled.
    shrug->SetEnabled(false);
    EXPECT_FLOAT_EQ(top.AnchoredPosition().y, 20) << "disabling puts the face back at once";
}

TEST_F(TransitionTest, AJumpSkipsItsIdleHopWhileHeld) {
    Object& button = Build(R"({"name": "Button", "rect": {}, "components": [
            {"$type": "JumpTransition", "transitionTime": 0.1, "gapTime": 1, "idleTimeDown": 0.2, "idleTimeUp": 0.2,
             "top": "Top", "bottom": "Bottom"}],
        "children": [{"name": "Top", "rect": {"anchoredPosition": {"x": 0, "y": 20}}},
                     {"name": "Bottom", "rect": {"anchoredPosition": {"x": 0, "y": 0}}}]})");
    auto& top = dynamic_cast<Engine::UI::RectTransform&>(button.Child(0).GetTransform());
    auto* jump = button.GetComponent<Tavimo::Runtime::UI::JumpTransition>();
    // The gap of 1 second has passed and the hop is about 0.1 seconds into its 0.2 seconds down.
    Seconds(1.1f);
    EXPECT_LT(top.AnchoredPosition().y, 15) << "hopping down";
    // At 1.6 seconds in total the hop, which needs 1 + 0.2 + 0.2, is over and the face is at rest.
    Seconds(0.5f);
    EXPECT_NEAR(top.AnchoredPosition().y, 20, 0.01f);

    jump->OnPointerDown({});
    // Much longer than the 0.1 seconds of travel, so the face is being held at the bottom and is
    // no longer moving. The transition still counts as running.
    Seconds(0.6f);
    EXPECT_TRUE(jump->OnTransition());
    EXPECT_NEAR(top.AnchoredPosition().y, 0, 0.01f) << "held down through the hop's time";
    jump->OnPointerUp({});
    // Covers the 0.1 seconds of travel back and the frame it takes to start.
    Seconds(0.2f);
    EXPECT_FALSE(jump->OnTransition());
    EXPECT_NEAR(top.AnchoredPosition().y, 20, 0.01f);
}

}  // namespace
}  // namespace Brackwell::Runtime
