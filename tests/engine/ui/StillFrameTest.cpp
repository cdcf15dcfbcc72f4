/*
 * Checks that frames allocate nothing once a screen has settled, first for an unchanged scene and
 * then for a label whose text keeps changing. Both tests build a scene from templates, run
 * uncounted frames so that first-time work is done, and then count allocations over ten more. A
 * zero proves little by itself, so each test also shows that its measurement was live: one changes
 * the scene and expects a count, the other checks that the label's vertices really moved.
 * Assertions stay outside the counted stretch, since the test framework may allocate too.
 */
#include "UIFixture.h"
#include "engine/scene/Loop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "support/Allocations.h"

#include <algorithm>

namespace Engine::UI {
namespace {

// Two root canvases out of scene order, one nested canvas that sorts by itself, a layout, a group, an effect, text.
constexpr std::string_view TOP = R"(
    {"name": "Top", "rect": {}, "components": [{"$type": "Canvas", "sortingOrder": 5}],
     "children": [{"name": "Badge", "rect": {"sizeDelta": {"x": 200, "y": 200}},
                   "components": [{"$type": "Image", "sprite": "panel", "type": "Sliced",
                                   "borders": {"left": 16, "bottom": 16, "right": 16, "top": 16}}, {"$type": "Grey"}]}]})";

// Built after `TOP` although it has to be drawn before it. `Popup` is a canvas inside this one
// with its own order 2, so it makes a layer of its own, between this screen and `TOP` at 5.
constexpr std::string_view SCREEN = R"(
    {"name": "Screen", "rect": {}, "components": [{"$type": "Canvas"}],
     "children": [
        {"name": "Row", "rect": {"sizeDelta": {"x": 900, "y": 200}},
         "components": [{"$type": "HorizontalLayout", "spacing": 10, "expandWidth": true, "expandHeight": true},
                        {"$type": "CanvasGroup", "alpha": 0.5}],
         "children": [
            {"name": "A", "rect": {}, "components": [{"$type": "Image", "color": "#3E8BFF"}]},
            {"name": "B", "rect": {},
             "components": [{"$type": "Image", "type": "Filled", "fillMethod": "Radial", "fillAmount": 0.75}]}]},
        {"name": "Popup", "rect": {"sizeDelta": {"x": 600, "y": 300}},
         "components": [{"$type": "Canvas", "overrideSorting": true, "sortingOrder": 2}, {"$type": "Image"}],
         "children": [{"name": "Text", "rect": {"anchors": "stretch", "sizeDelta": {"x": 0, "y": 0}},
                       "components": [{"$type": "Label", "text": "PLAY", "outlineWidth": 4}]}]}]})";

class StillFrameTest : public UIFixture {};

TEST_F(StillFrameTest, AStillScreenStepsListsAndHitTestsWithoutAllocating) {
    InstallUI();
    for (const std::string_view root : {TOP, SCREEN}) {
        Templates::Instantiate(Json::Parse(root), nullptr, "still.json");
    }
    // What a frame does short of the GL calls: the loop (with the UI's fitting and layout), the layers in drawing
    // order, every graphic's geometry, and a hit test as a pointer would make.
    size_t drawn = 0;
    // One frame of work, kept in a lambda so that the uncounted run and the counted ones do the
    // same. `drawn` starts from zero at each call and so holds the pieces of the latest frame
    // alone.
    const auto frame = [&] {
        Loop::Step(1.0f / 60);
        drawn = 0;
        for (const CanvasLayer* layer : CanvasLayers()) {
            for (Graphic* graphic : layer->graphics) {
                drawn += graphic->Geometry().size();
            }
        }
        EventSystem::Raycast({540, 960});
    };
    // The first frame lays out and builds geometry for the first time and may allocate; it has to
    // run before counting starts.
    frame();
    // `Screen`, `Popup` and `Top`. The five graphics counted next are the badge, A, B, the popup's
    // image and its text. Both checks can leave the test, so they stand before counting is
    // switched on.
    ASSERT_EQ(CanvasLayers().size(), 3u);
    ASSERT_GE(drawn, 5u) << "every graphic has something to draw";

    // The count is a running total, so the test works with differences from this value and not
    // with the total.
    const uint64_t before = Tavimo::Testing::AllocationsCounted();
    Tavimo::Testing::CountAllocations(true);
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    // Taken before the object below is created, while counting is still on, so that the ten frames
    // and the deliberate change are told apart.
    const uint64_t still = Tavimo::Testing::AllocationsCounted() - before;
    // The counter sees what a change to the scene takes.
    Scene::Create<RectTransform>("Added", Scene::FindObject("Row"));
    Tavimo::Testing::CountAllocations(false);
    EXPECT_EQ(still, 0u);
    EXPECT_GT(Tavimo::Testing::AllocationsCounted() - before, 0u);
}

// A countdown as home shows them: an auto-sized, outlined label in a row that fits its text.
constexpr std::string_view COUNTDOWN = R"(
    {"name": "Countdown", "rect": {}, "components": [{"$type": "Canvas"}],
     "children": [
        {"name": "Row", "rect": {"sizeDelta": {"x": 400, "y": 80}},
         "components": [{"$type": "HorizontalLayout", "spacing": 8}, {"$type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
         "children": [
            {"name": "Icon", "rect": {"sizeDelta": {"x": 60, "y": 60}}, "components": [{"$type": "Image"}]},
            {"name": "Time", "rect": {"sizeDelta": {"x": 260, "y": 80}},
             "components": [{"$type": "Label", "text": "04M:50S", "autoSize": true, "minSize": 20, "maxSize": 60,
                             "outlineWidth": 3}]}]}]})";

TEST_F(StillFrameTest, ALabelChangingToTextsOfTheSameLengthRebuildsWithoutAllocating) {
    InstallUI();
    Templates::Instantiate(Json::Parse(COUNTDOWN), nullptr, "countdown.json");
    auto* label = Scene::FindObject("Time")->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    const auto frame = [&] {
        Loop::Step(1.0f / 60);
        for (const CanvasLayer* layer : CanvasLayers()) {
            for (Graphic* graphic : layer->graphics) {
                graphic->Geometry();
            }
        }
    };
    // Both texts have seven characters and differ in the last digits. Seven characters fit the
    // buffer that the common standard libraries keep inside `std::string`, so making the argument
    // for `SetText` takes no heap memory and does not spoil the count.
    constexpr std::string_view SHOWN[] = {"04M:50S", "04M:49S"};
    // Each text once, so its glyphs are in the atlas and its shaping is kept.
    for (const std::string_view text : SHOWN) {
        label->SetText(std::string(text));
        frame();
    }
    // The loop above ended on the second text. Going back to the first makes the first counted
    // `SetText` a real change.
    label->SetText(std::string(SHOWN[0]));
    frame();
    // A copy, because the rebuilds that follow may overwrite the label's own vertices. It is made
    // before counting, as the copy itself allocates.
    const std::vector<Render::Vertex2D> first = label->Geometry().at(0).vertices;

    const uint64_t before = Tavimo::Testing::AllocationsCounted();
    Tavimo::Testing::CountAllocations(true);
    // Starting at 1 gives the second text first, so the text changes on each pass; with i = 10 the
    // loop ends on the first text again, which the assertion after it confirms.
    for (int i = 1; i <= 10; ++i) {
        label->SetText(std::string(SHOWN[i % 2]));
        frame();
    }
    Tavimo::Testing::CountAllocations(false);
    EXPECT_EQ(Tavimo::Testing::AllocationsCounted() - before, 0u);
    ASSERT_EQ(label->GetText(), SHOWN[0]);
    label->SetText(std::string(SHOWN[1]));
    frame();
    const std::vector<Render::Vertex2D>& second = label->Geometry().at(0).vertices;
    // Positions are compared and nothing else. The form of `std::equal` with both ends also
    // answers false when the numbers of vertices differ, so it cannot run past the shorter list.
    const auto samePlace = [](const Render::Vertex2D& a, const Render::Vertex2D& b) {
        return a.position == b.position;
    };
    EXPECT_FALSE(std::equal(first.begin(), first.end(), second.begin(), second.end(), samePlace))
        << "the label was rebuilt for its new text";
}

}  // namespace
}  // namespace Engine::UI
