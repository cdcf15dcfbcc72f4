/*
 * Exercises input blockers, a slider, a popup's hide button and an effect switch on small trees
 * built from JSON or from indexed templates. Each test drives a widget through its public calls
 * and reads the visible result: active flags, sorting orders, widths or enabled states. Popup
 * steps need simulated time to pass, while the other widgets are read straight after the call.
 */
#include "../KitFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/Buttons.h"
#include "framework/widgets/InputBlockers.h"
#include "framework/widgets/PlainPopUps.h"
#include "framework/widgets/SimpleSlider.h"
#include "framework/widgets/UIEffectManager.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::UI {
namespace {

using Brackwell::Runtime::PopUp;
using Engine::Object;

class WidgetsTest : public Brackwell::Runtime::Testing::KitFixture {
public:
    // Registration serves the inline JSON, and the asset index serves the popup that is fetched by
    // type.
    static void SetUpTestSuite() {
        RegisterOnce();
        IndexAssets();
    }
    static Object& Build(std::string_view json) {
        return Engine::Templates::Instantiate(Engine::Json::Parse(json), nullptr, "test.json");
    }
};

TEST_F(WidgetsTest, TheBlockerShowsUntilEveryBlockIsUnlocked) {
    auto& blocker = Engine::Scene::Create("Blocker").AddComponent<BlockUI>();
    EXPECT_EQ(BlockUI::Instance(), &blocker);
    EXPECT_FALSE(blocker.GetObject().ActiveSelf()) << "it starts hidden";
    struct Step {
        bool block;
        bool shown;
    };
    // Two block and one unlocks; then an extra unlock leaves the count below zero, so the next block shows nothing.
    for (const Step step : {Step{true, true}, Step{true, true}, Step{false, true}, Step{false, false},
                            Step{false, false}, Step{true, false}, Step{true, true}}) {
        step.block ? blocker.Block() : blocker.Unlock();
        EXPECT_EQ(blocker.GetObject().ActiveSelf(), step.shown) << "at count " << blocker.BlockCount();
    }
}

TEST_F(WidgetsTest, TheInGameBlockerLiftsTheInputCanvasesOnlyWithoutBlockControl) {
    Object& level = Build(R"({"name": "Level", "rect": {}, "children": [
        {"name": "Input", "rect": {}, "components": [{"$type": "Canvas", "sortingOrder": 5}]},
        {"name": "Boosters", "rect": {}, "components": [{"$type": "Canvas", "sortingOrder": 6}]},
        {"name": "Blocker", "rect": {}, "components": [{"$type": "BlockUIInGame", "inputCanvas": "Input",
                                                         "puInputCanvas": "Boosters"}]}]})");
    auto* blocker = BlockUIInGame::Instance();
    ASSERT_NE(blocker, nullptr);
    auto order = [&](const char* name) { return level.Find(name)->GetComponent<Engine::UI::Canvas>()->SortingOrder(); };
    // Without block control both canvases are lifted, from 5 to 101 and from 6 to 103, so the
    // boosters stay above the input.
    blocker->Block(false);
    EXPECT_EQ(order("Input"), 101);
    EXPECT_EQ(order("Boosters"), 103);
    // Blocking again with control puts the original orders back while the blocker itself stays up.
    blocker->Block(true);
    EXPECT_EQ(order("Input"), 5);
    EXPECT_EQ(order("Boosters"), 6);
    EXPECT_TRUE(level.Find("Blocker")->ActiveSelf());
    // Two blocks came before this, so a counting blocker like the one above would still be shown.
    blocker->Unlock();
    EXPECT_FALSE(level.Find("Blocker")->ActiveSelf()) << "one unlock ends any number of blocks";
}

// The width follows the value's place in its range: 20 is halfway from 10 to 30, so the fill is 20
// + 0.5 * 200 = 120. Values of 0 and 99 are clamped to 10 and 30 and give the least and greatest
// widths.
TEST_F(WidgetsTest, ASliderDrawsItsClampedValueAsAWidth) {
    Object& bar = Build(R"({"name": "Bar", "rect": {"sizeDelta": {"x": 400, "y": 50}}, "components": [
            {"$type": "ScalableSlider", "rectTransform": "Fill", "minWidth": 20, "maxWidth": 220, "minValue": 10,
             "maxValue": 30, "scaler": "Bar", "scalerDefaultWidth": 400}],
        "children": [{"name": "Fill", "rect": {"sizeDelta": {"x": 0, "y": 40}}}]})");
    auto& slider = *bar.GetComponent<ScalableSlider>();
    auto& fill = dynamic_cast<Engine::UI::RectTransform&>(bar.Child(0).GetTransform());
    struct Case {
        float set;
        float value;
        float width;
    };
    for (const Case c : {Case{0, 10, 20}, Case{20, 20, 120}, Case{99, 30, 220}}) {
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.value);
        EXPECT_FLOAT_EQ(fill.Size().x, c.width) << "for " << c.set;
        // Only the width belongs to the slider; the height must stay as built.
        EXPECT_FLOAT_EQ(fill.Size().y, 40);
    }
    // The scaler is now 800 wide against a default of 400, so the 120 for this value doubles to
    // 240. The value is set again before the width is read.
    dynamic_cast<Engine::UI::RectTransform&>(bar.GetTransform()).SetSizeDelta({800, 50});
    slider.SetValue(20);
    EXPECT_FLOAT_EQ(fill.Size().x, 240) << "twice the scaler, twice the width";

    // The range becomes 10 to 10, where a plain division would be by zero. The result is the least
    // width of 20, still doubled by the scaler.
    slider.SetMaxValue(10);
    slider.SetValue(15);
    EXPECT_FLOAT_EQ(fill.Size().x, 40) << "an empty range draws the least width";
}

TEST_F(WidgetsTest, ADoubleTapOnAHideButtonHidesOnce) {
    auto* notice = PopUp::GetDefault<NotiPopUp>();
    ASSERT_NE(notice, nullptr);
    notice->SetText("SAVED!");
    Object& object = notice->GetGameObject();
    PopUp::Show(object);
    // Lets the popup finish showing before it is tapped.
    Seconds(0.5f);
    EXPECT_EQ(object.FindDeep("Message")->GetComponent<Engine::UI::Label>()->GetText(), "SAVED!");

    auto* ok = object.FindDeep("Ok")->GetComponent<Engine::UI::Button>();
    ok->Click();
    EXPECT_TRUE(ok->GetComponent<ButtonHidePopUp>()->Hiding());
    // The running hide holds one block. A second hide would raise the count to 2, which is what
    // the next tap checks.
    EXPECT_EQ(PopUp::BlockCount(), 1);
    ok->Click();
    EXPECT_EQ(PopUp::BlockCount(), 1) << "the second tap started no second hide";
    // Long enough for the hide to end, which turns the object off, clears the button's flag and
    // releases the block.
    Seconds(0.4f);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(ok->GetComponent<ButtonHidePopUp>()->Hiding());
    EXPECT_EQ(PopUp::BlockCount(), 0);
}

TEST_F(WidgetsTest, TheEffectManagerSwitchesOnlyTheEffectsItFoundFirst) {
    Object& pack = Build(R"({"name": "Pack", "rect": {}, "components": [{"$type": "UIEffectManager"}],
        "children": [{"name": "Face", "rect": {}, "active": false, "components": [{"$type": "Grey"}]}]})");
    auto& manager = *pack.GetComponent<UIEffectManager>();
    auto* grey = pack.Child(0).GetComponent<Engine::UI::Grey>();
    // The first call is when the manager collects its effects, so anything added later is unknown
    // to it.
    manager.Set(false);
    EXPECT_FALSE(grey->Enabled()) << "inactive ones included";
    auto& later = pack.AddComponent<Engine::UI::Tint>();
    manager.Set(true);
    EXPECT_TRUE(grey->Enabled());
    // Switching off is the telling case: the later effect stays enabled because the collected list
    // was not refreshed.
    manager.Set(false);
    EXPECT_TRUE(later.Enabled()) << "added after the first use";
}

}  // namespace
}  // namespace Tavimo::Runtime::UI
