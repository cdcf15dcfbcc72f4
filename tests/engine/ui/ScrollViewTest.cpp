/*
 * Drives a `ScrollView` with pointer events and fixed loop steps, and watches the content's
 * position, the velocity and the calls that reach a `Recorder`. The view shows 600 of 2000, so the
 * content rests between 0 (top) and 1400 (bottom), and a growing anchored y means scrolling down
 * the list. Gliding, springing back and reporting take place in loop steps, so the tests move
 * something, step, and then look. The normalized position runs the other way, from 1 at the top to
 * 0 at the bottom.
 */
#include "engine/ui/ScrollView.h"

#include "UIFixture.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace Engine::UI {
namespace {

constexpr float FRAME = 1.0f / 60;

/// A list 600 high showing content 2000 high, its top at the view's top; the content's anchored position is how far
/// it is scrolled.
class ScrollViewTest : public UIFixture {
protected:
    // The loop is reset before the UI is installed in it, and the list is built before the first
    // step, so that one step has already run over the finished list when a test begins. The three
    // pointers refer to objects in the scene and are good until `TearDown` clears it.
    void SetUp() override {
        UIFixture::SetUp();
        Loop::Reset();
        InstallUI();
        Canvas& canvas = MakeCanvas();
        Object& object = Templates::Instantiate(Json::Parse(R"({"name": "List",
            "rect": {"anchors": "center", "sizeDelta": {"x": 800, "y": 600}},
            "components": [{"$type": "Image"}, {"$type": "Mask"},
                           {"$type": "ScrollView", "content": "Content", "onValueChanged": ["Recorder.Call"]},
                           {"$type": "Recorder"}],
            "children": [{"name": "Content", "rect": {"anchors": "stretch-top", "pivot": {"x": 0.5, "y": 1},
                                                      "sizeDelta": {"x": 0, "y": 2000}}}]})"),
                                                &canvas.GetObject(), "list.json");
        scroll = object.GetComponent<ScrollView>();
        content = &dynamic_cast<RectTransform&>(object.Find("Content")->GetTransform());
        recorder = object.GetComponent<Recorder>();
        Frames(1);
    }
    void TearDown() override {
        Loop::Reset();
        UIFixture::TearDown();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Loop::Step(FRAME);
        }
    }
    /// Drags one frame a step, as a finger does.
    void Fling(float distance, int steps) {
        // The view covers x 140 to 940 and y 660 to 1260 of the canvas, so the press lands inside
        // it. A positive distance drags upwards, which scrolls towards the bottom.
        const Vector2 start{540, 800};
        Pointer({PointerEvent::Type::Down, 0, Window(start)});
        for (int step = 1; step <= steps; ++step) {
            Pointer({PointerEvent::Type::Move, 0, Window(start + Vector2(0, distance * step / steps))});
            Frames(1);
        }
        // The release is at the place of the last move, so it adds no distance of its own.
        Pointer({PointerEvent::Type::Up, 0, Window(start + Vector2(0, distance))});
    }
    float Scrolled() const { return content->AnchoredPosition().y; }

    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(ScrollViewTest, ReleasedContentGlidesAndSlowsDown) {
    Fling(300, 6);
    const float released = Scrolled();
    EXPECT_NEAR(released, 300, 1);
    const float speed = scroll->Velocity().y;
    // The finger goes 300 / 6 = 50 a frame, which is 3000 a second at 60 frames; the bound of 1000
    // leaves room for smoothing.
    EXPECT_GT(speed, 1000) << "the fling's speed carries on";

    std::vector<float> steps;
    float last = released;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        steps.push_back(Scrolled() - last);
        last = Scrolled();
    }
    EXPECT_GT(steps.front(), 0);
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LT(steps[i], steps[i - 1]) << "frame " << i;
    }
    // Half a second at 0.135 a second.
    EXPECT_NEAR(scroll->Velocity().y, speed * std::sqrt(0.135f), speed * 0.01f);
    Frames(600);
    // Exactly 0, where decay alone would leave a tiny remainder after ten seconds; the view has to
    // stop the content outright.
    EXPECT_EQ(scroll->Velocity().y, 0) << "it comes to rest";
    EXPECT_LE(Scrolled(), 1400 + 0.5f);
}

TEST_F(ScrollViewTest, PulledPastTheEndItResistsAndSpringsBack) {
    // Pulling down at the top shows less than the finger moved.
    Fling(-400, 8);
    EXPECT_LT(Scrolled(), 0);
    // The finger travels 400 down, so the content must give way by less than 240.
    EXPECT_GT(Scrolled(), -400 * 0.6f);
    Frames(60);
    EXPECT_NEAR(Scrolled(), 0, 0.5f) << "the top returns to the view's top";

    // Past the bottom (1400 of the content is hidden) it returns to the bottom.
    content->SetAnchoredPosition({0, 1700});
    Frames(60);
    EXPECT_NEAR(Scrolled(), 1400, 0.5f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-3f);
}

TEST_F(ScrollViewTest, CodeMovesAreReportedLikeDrags) {
    const int before = recorder->calls;
    Frames(3);
    EXPECT_EQ(recorder->calls, before) << "still content says nothing";

    scroll->SetNormalizedPosition({0, 0.5f});
    // Half of the 1400 that can be scrolled. The position changes at once, while the report is
    // looked for after the next step.
    EXPECT_NEAR(Scrolled(), 700, 0.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-4f);
    Frames(1);
    EXPECT_EQ(recorder->calls, before + 1);

    // This goes round the `ScrollView` and moves the rect directly; the view has to notice the new
    // position by itself during the step.
    content->SetAnchoredPosition({0, 100});
    Frames(1);
    EXPECT_EQ(recorder->calls, before + 2);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 100.0f / 1400, 1e-4f);
}

TEST_F(ScrollViewTest, TheMaskClipsHitsToTheView) {
    Object& row = Scene::Create<RectTransform>("Row", &content->GetObject());
    auto& rect = dynamic_cast<RectTransform&>(row.GetTransform());
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetSizeDelta({400, 100});
    // The view's top is at 1260, so the row's centre is at 1260 - 700 = 560 and the row spans 510
    // to 610, wholly under the view's bottom edge at 660. Scrolled by 500 its centre is at 1060,
    // inside the view.
    rect.SetAnchoredPosition({0, -700});
    row.AddComponent<Image>();
    // The row lies 400 below the view's bottom edge (which is at 960 - 300).
    EXPECT_EQ(HitTest(Window({540, 960 + 300 - 700})), nullptr);
    content->SetAnchoredPosition({0, 500});
    EXPECT_EQ(HitTest(Window({540, 960 + 300 - 700 + 500})), &row);
}

}  // namespace
}  // namespace Engine::UI
