/*
 * Builds widgets from JSON templates, works them with taps, drags, keys and text as a player
 * would, and checks both the widget's state and what it shows. Positions come from the 1080 x 1920
 * canvas of the fixture, whose centre is (540, 960), and `Tap` and `Drag` turn them into window
 * pixels. Input takes effect at once, so those tests need no loop steps. The last two tests run on
 * time instead: they step the loop themselves and reset it before and after, because this fixture
 * does not.
 */
#include "UIFixture.h"
#include "engine/scene/Loop.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine::UI {
namespace {

using WidgetsTest = UIFixture;

// Sizes follow from the anchors: the stretched panel is the canvas less 80 and 400. The button is
// centred 300 above the bottom edge and covers x 240 to 840 and y 220 to 380. Its action names an
// object, a component and a method, so the click is counted on the root's `Recorder`.
constexpr std::string_view SCREEN = R"({
    "name": "Screen", "rect": {},
    "components": [{"$type": "Canvas", "sortingOrder": 2}, {"$type": "Recorder"}],
    "children": [
        {"name": "Panel", "rect": {"anchors": "stretch", "sizeDelta": {"x": -80, "y": -400}},
         "components": [{"$type": "Image", "sprite": "panel", "type": "Sliced", "color": "#FFF4DE",
                         "borders": {"left": 20, "bottom": 10, "right": 20, "top": 10}}]},
        {"name": "Title", "rect": {"anchors": "top", "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 800, "y": 160}},
         "components": [{"$type": "Label", "text": "Well done!", "fontSize": 90, "outlineWidth": 6,
                         "raycastTarget": false}]},
        {"name": "Next", "rect": {"anchors": "bottom", "anchoredPosition": {"x": 0, "y": 300},
                                  "sizeDelta": {"x": 600, "y": 160}},
         "components": [{"$type": "Image", "sprite": "white", "color": "#5CD150"},
                        {"$type": "Button", "onClick": ["Screen:Recorder.Call"]}],
         "children": [{"name": "Text", "rect": {"anchors": "stretch", "sizeDelta": {"x": 0, "y": 0}},
                       "components": [{"$type": "Label", "text": "NEXT LEVEL", "fontSize": 60}]}]}
    ]})";

TEST_F(WidgetsTest, AScreenFromATemplateTakesATapOnItsButton) {
    Object& screen = Templates::Instantiate(Json::Parse(SCREEN), nullptr, "screen.json");
    // `MakeCanvas` fits the canvas it makes, but this one comes from the template, so it has to be
    // fitted here before sizes are read or taps are placed.
    FitCanvases(WindowSize());
    EXPECT_EQ(screen.GetComponent<Canvas>()->SortingOrder(), 2);
    auto* panel = screen.Find("Panel")->GetComponent<Image>();
    EXPECT_EQ(panel->GetType(), Image::Type::Sliced);
    EXPECT_EQ(panel->GetColor(), Color::Hex(0xFFF4DE));
    // 1080 - 80 = 1000 and 1920 - 400 = 1520.
    EXPECT_EQ(panel->Rect().Size(), Vector2(1000, 1520));
    EXPECT_EQ(screen.Find("Title")->GetComponent<Label>()->GetText(), "Well done!");

    // The button's label lies over it and takes the hit, which bubbles to the button.
    const Vector2 next{540, 300};
    EXPECT_EQ(HitTest(Window(next)), screen.Find("Next"));
    Tap(next);
    EXPECT_EQ(screen.GetComponent<Recorder>()->calls, 1);
    // This point is in the title's strip, which hangs from the top edge and covers y 1760 to 1920.
    Tap({540, 1850});
    EXPECT_EQ(screen.GetComponent<Recorder>()->calls, 1) << "the title takes no hits, the panel no clicks";
}

TEST_F(WidgetsTest, TogglesAndSlidersFollowThePointer) {
    Canvas& canvas = MakeCanvas();
    Object& root = Templates::Instantiate(Json::Parse(R"({"name": "Settings", "rect": {},
        "components": [{"$type": "Recorder"}],
        "children": [
            {"name": "Sound", "rect": {"anchoredPosition": {"x": 0, "y": 200}},
             "components": [{"$type": "Image"}, {"$type": "Toggle", "checkmark": "Sound/Check",
                                                 "onChanged": ["Settings:Recorder.Call"]}],
             "children": [{"name": "Check", "rect": {}}]},
            {"name": "Volume", "rect": {"sizeDelta": {"x": 500, "y": 50}},
             "components": [{"$type": "Image"}, {"$type": "Slider", "minValue": 0, "maxValue": 10,
                            "wholeNumbers": true, "fillRect": "Fill", "handleRect": "Handle"}],
             "children": [{"name": "Fill", "rect": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 1},
                                                    "sizeDelta": {"x": 0, "y": 0}}},
                          {"name": "Handle", "rect": {"sizeDelta": {"x": 40, "y": 40}}}]}]})"),
                                          &canvas.GetObject(), "settings.json");
    Object& check = *root.Find("Sound/Check");
    // The template does not switch the checkmark off; the toggle does, since it starts in the off
    // state.
    EXPECT_FALSE(check.ActiveSelf());
    Tap({540, 960 + 200});
    EXPECT_TRUE(root.Find("Sound")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(check.ActiveSelf());
    EXPECT_EQ(root.GetComponent<Recorder>()->calls, 1);

    // The slider runs 500 wide from x = 290; 70% of the way rounds to 7.
    auto& slider = *root.Find("Volume")->GetComponent<Slider>();
    // The press is at 100 / 500 of the way, which would be 2; the drag ends at 352 / 500 = 0.704,
    // which is 7.04 on the range of 10.
    Drag({290 + 100, 960}, {290 + 352, 960});
    EXPECT_EQ(slider.Value(), 7);
    auto& fill = dynamic_cast<RectTransform&>(root.Find("Volume/Fill")->GetTransform());
    // The fill and the handle are placed through their anchors, as a fraction of the slider. They
    // follow the rounded value, 7 / 10, and not the pointer's 0.704.
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.7f);
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform&>(root.Find("Volume/Handle")->GetTransform()).AnchorMin().x, 0.7f);
    // A value set from code is held to the range as well, so 42 becomes the maximum.
    slider.SetValue(42);
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(WidgetsTest, InputFieldsTakeTextWithinTheirLimitWhileFocused) {
    Canvas& canvas = MakeCanvas();
    Object& root = Templates::Instantiate(Json::Parse(R"({"name": "Name", "rect": {"sizeDelta": {"x": 600, "y": 100}},
        "components": [{"$type": "Image"}, {"$type": "InputField", "characterLimit": 5, "textLabel": "Text",
                        "placeholder": "Hint", "caret": "Text/Caret"}],
        "children": [{"name": "Text", "rect": {"anchors": "stretch", "sizeDelta": {"x": 0, "y": 0}},
                      "components": [{"$type": "Label", "horizontal": "Left"}],
                      "children": [{"name": "Caret", "rect": {"sizeDelta": {"x": 4, "y": 60}},
                                    "components": [{"$type": "Image"}]}]},
                     {"name": "Hint", "rect": {}, "components": [{"$type": "Label", "text": "Your name"}]}]})"),
                                          &canvas.GetObject(), "name.json");
    auto& field = *root.GetComponent<InputField>();
    // Text goes to the focused field, and nothing has been tapped yet. The caret is hidden for the
    // same reason.
    Text("ignored");
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(root.Find("Text/Caret")->ActiveSelf());

    Tap({540, 960});
    EXPECT_TRUE(field.Focused());
    EXPECT_TRUE(root.Find("Text/Caret")->ActiveSelf());
    // The line break is dropped and the rest of the text is kept.
    Text("Zoë\n");
    EXPECT_EQ(field.GetText(), "Zoë");
    EXPECT_FALSE(root.Find("Hint")->ActiveSelf());
    // Three characters are in and the limit is five, so the first two are taken and the others are
    // cut off, where refusing the whole text would be another possible rule.
    Text("Ålvik");
    EXPECT_EQ(field.GetText(), "ZoëÅl") << "five characters, whatever their bytes";
    // The three presses take away l, Å and ë. In UTF-8 the text is seven bytes long, and removing
    // bytes would have left "Zoë" after three presses, so this tells characters and bytes apart.
    Key(EditKey::Backspace);
    Key(EditKey::Backspace);
    Key(EditKey::Backspace);
    EXPECT_EQ(field.GetText(), "Zo");
    EXPECT_EQ(root.Find("Text")->GetComponent<Label>()->GetText(), "Zo");

    // A press elsewhere ends editing.
    Tap({100, 100});
    EXPECT_FALSE(field.Focused());
    Text("x");
    EXPECT_EQ(field.GetText(), "Zo");
}

TEST_F(WidgetsTest, AnInputFieldShowsACompositionAndEndsWithDoneOrCancel) {
    Canvas& canvas = MakeCanvas();
    Object& root = Templates::Instantiate(Json::Parse(R"({"name": "Line", "rect": {"sizeDelta": {"x": 600, "y": 100}},
        "components": [{"$type": "Image"}, {"$type": "InputField", "characterLimit": 4, "textLabel": "Text",
                        "placeholder": "Hint"}],
        "children": [{"name": "Text", "rect": {"anchors": "stretch", "sizeDelta": {"x": 0, "y": 0}},
                      "components": [{"$type": "Label", "horizontal": "Left"}]},
                     {"name": "Hint", "rect": {}, "components": [{"$type": "Label", "text": "Say hi"}]}]})"),
                                          &canvas.GetObject(), "line.json");
    auto& field = *root.GetComponent<InputField>();
    // Looks the label up anew at each call and returns what the player sees, which differs from
    // the field's text while a composition is open.
    auto shown = [&] { return root.Find("Text")->GetComponent<Label>()->GetText(); };
    // Setting text from code works without focus.
    field.SetText("ab");

    Compose("x");
    EXPECT_EQ(shown(), "ab") << "a composition reaches only the focused field";
    Tap({540, 960});
    Compose("に");
    // A composition replaces the one before it and is not appended, so the label shows "にほ" once
    // after the text.
    Compose("にほ");
    EXPECT_EQ(shown(), "abにほ");
    EXPECT_EQ(field.GetText(), "ab") << "a composition is not text until committed";
    // Neither key may touch the field here: Backspace would cost it the "b" and Enter would end
    // the editing.
    Key(EditKey::Backspace);
    Key(EditKey::Enter);
    EXPECT_TRUE(field.Focused()) << "while composing, the keys belong to the input method";
    EXPECT_EQ(field.GetText(), "ab");
    // Committed text takes the place of the composition. The limit is four and "ab" uses two, so
    // two of the three characters fit.
    Text("日本語");
    EXPECT_EQ(field.Composition(), "");
    EXPECT_EQ(field.GetText(), "ab日本") << "the commit keeps to the limit, by characters";
    EXPECT_EQ(shown(), "ab日本");
    // With no composition left the same key now ends editing, and the field remembers that it was
    // by the done key.
    Key(EditKey::Enter);
    EXPECT_FALSE(field.Focused());
    EXPECT_TRUE(field.WasDone());

    // Cancel gives up the edit, composition and all, and puts back the text from before it.
    Tap({540, 960});
    // Focusing the field again forgets the earlier done, so the answer concerns the current edit.
    EXPECT_FALSE(field.WasDone());
    // Backspace and "z" change the text to "ab日z" and "ka" is still being composed, so Cancel has
    // a committed change and an open composition to undo.
    Key(EditKey::Backspace);
    Text("z");
    Compose("ka");
    Key(EditKey::Cancel);
    EXPECT_FALSE(field.Focused());
    EXPECT_FALSE(field.WasDone());
    EXPECT_EQ(field.GetText(), "ab日本");
    EXPECT_EQ(shown(), "ab日本");

    // A composition that the method gives up leaves the text as it was, and the placeholder comes back.
    field.SetText("");
    Tap({540, 960});
    Compose("wa");
    // The placeholder gives way as soon as something is being composed, although the field's own
    // text is still empty.
    EXPECT_FALSE(root.Find("Hint")->ActiveSelf());
    // An empty composition closes the open one without committing it.
    Compose("");
    EXPECT_TRUE(root.Find("Hint")->ActiveSelf());
    EXPECT_EQ(shown(), "");
    // A press elsewhere ends editing without the done key.
    Text("ok");
    // Unlike Cancel, a press elsewhere keeps the edited text; unlike Enter, it does not count as
    // done.
    Tap({100, 100});
    EXPECT_FALSE(field.WasDone());
    EXPECT_EQ(field.GetText(), "ok");
}

TEST_F(WidgetsTest, WidgetPropertiesTween) {
    // The loop is emptied first and the tweens installed after that, so that they are there for
    // the steps below.
    Loop::Reset();
    InstallTweens();
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect("Bar", canvas.GetObject(), {0, 0}, {100, 40});
    Image& image = rect.GetObject().AddComponent<Image>();
    CanvasGroup& group = rect.GetObject().AddComponent<CanvasGroup>();
    // Five properties of one object, on its rect, image and group, run side by side, so a tween
    // must not replace one that drives another property.
    Tweens::To(rect.AnchoredPositionProperty(), Vector2(300, 200), 0.5f);
    Tweens::To(rect.SizeDeltaProperty(), Vector2(400, 40), 0.5f);
    Tweens::To(image.FillAmountProperty(), 0.25f, 0.5f);
    Tweens::To(image.ColorProperty(), Color::Hex(0xF5515F), 0.5f);
    Tweens::To(group.AlphaProperty(), 0.0f, 0.5f);
    // Half a second is 30 frames; the other ten make sure that the tweens are over and that the
    // values stay where they ended.
    for (int frame = 0; frame < 40; ++frame) {
        Loop::Step(1.0f / 60);
    }
    // Compared exactly, so a tween has to finish on its target and not merely near it.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(300, 200));
    EXPECT_EQ(rect.SizeDelta(), Vector2(400, 40));
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    EXPECT_EQ(image.GetColor(), Color::Hex(0xF5515F));
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    Loop::Reset();
}

TEST_F(WidgetsTest, AnAnimatedShineSweepsAndRests) {
    Loop::Reset();
    Canvas& canvas = MakeCanvas();
    Shine& shine = canvas.GetObject().AddComponent<Shine>();
    // With `rejectUnknown` a key that the component does not have is an error, so a misspelt
    // setting cannot be passed over quietly.
    Json::Reader reader{.rejectUnknown = true};
    Json::Read(Json::Parse(R"({"animate": true, "period": 1, "rest": 1})"), shine, reader);
    std::vector<float> seen;
    // Four seconds, which is two rounds of one second sweeping and one second resting.
    for (int frame = 0; frame < 240; ++frame) {
        Loop::Step(1.0f / 60);
        seen.push_back(shine.Position());
    }
    // Across in the first second, still in the next, then across again.
    EXPECT_LT(seen[5], 0);
    EXPECT_NEAR(seen[29], 0.5f, 0.05f);
    EXPECT_GT(seen[58], 1);
    // Both samples, at about 1.52 s and 1.85 s, lie in the rest, where the position must not
    // change at all.
    EXPECT_EQ(seen[90], seen[110]);
    // 150 steps are 2.5 s, half a second into the second round, so the middle is reached again.
    EXPECT_NEAR(seen[149], 0.5f, 0.05f);
    Loop::Reset();
}

}  // namespace
}  // namespace Engine::UI
