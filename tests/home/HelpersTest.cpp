/*
 * Checks the small helpers of the home screen: cycling captions, popup marks, tabs, the sound
 * guard, popup buttons and the rainbow unlock. Most objects are built from JSON templates, so the
 * component and field names in the text have to match the registered ones. Behavior that depends
 * on time is driven by stepping frames or the loop by a known amount.
 */
#include "HomeFixture.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UI.h"
#include "framework/audio/MonoSoundPlayer.h"
#include "framework/popups/PopUp.h"
#include "home/helpers/ClickActions.h"
#include "home/helpers/PopUpControlUI.h"
#include "home/helpers/TabViewManager.h"
#include "home/helpers/TextAnimation.h"
#include "home/helpers/UnlockRainbowPopup.h"

#include <string>
#include <vector>

namespace Tavimo::Runtime {
namespace {

/// Notes what the group tells it, as "button+" and "button-".
class NotedButton : public Profile::TabButton {
public:
    void OnSelected() override { calls.push_back(Name() + "+"); }
    void OnDeselected() override { calls.push_back(Name() + "-"); }
    // One list is shared by all buttons, which is what makes the order of calls between them
    // visible. It has to be cleared before each step that is compared.
    static inline std::vector<std::string> calls;

    DESCRIBE(NotedButton, (), ())
};

class HelpersTest : public HomeFixture {
protected:
    // The template is parsed and placed in the scene without a parent, so a mistake in the JSON
    // text ends the test with an exception.
    static Engine::Object& Make(std::string_view json) {
        return Engine::Templates::Instantiate(boost::json::parse(json), nullptr, "test");
    }
};

TEST_F(HelpersTest, TextAnimationCyclesEveryIntervalAndStops) {
    Engine::Object& object = Make(R"({"name": "Title", "components": [{"$type": "Label"},
              {"$type": "TextAnimation", "texts": ["A", "B", "C"], "interval": 0.5}]})");
    auto& label = *object.GetComponent<Engine::UI::Label>();
    auto& animation = *object.GetComponent<TextAnimation>();
    animation.StartAnimation();
    std::string seen = label.GetText();
    // Thirty frames are one interval of 0.5 s. The caption A shows at the start, and four
    // intervals add B, C, A and B, wrapping round after the last.
    for (int step = 0; step < 4; ++step) {
        Frames(30);
        seen += label.GetText();
    }
    EXPECT_EQ(seen, "ABCAB");
    animation.StopAnimation();
    // Two more intervals would have moved the caption from B to A, so B still showing means the
    // cycle has stopped.
    Frames(60);
    EXPECT_EQ(label.GetText(), "B");
    EXPECT_FALSE(animation.Running());
}

TEST_F(HelpersTest, TextAnimationEndsAtOnceWithoutCaptionsOrLabel) {
    // The first object has a label but no captions, the second a caption but no label. Either lack
    // ends the animation at once, so it does not wait on nothing.
    for (const char* json : {R"({"name": "A", "components": [{"$type": "Label"}, {"$type": "TextAnimation"}]})",
                             R"({"name": "B", "components": [{"$type": "TextAnimation", "texts": ["x"]}]})"}) {
        EXPECT_FALSE(Make(json).GetComponent<TextAnimation>()->StartAnimation().Running()) << json;
    }
}

TEST_F(HelpersTest, MarkedObjectsHideWhileAControllingPopupIsOpenWithoutCounting) {
    Engine::Object& marked = Make(R"({"name": "Bar", "components": [{"$type": "ShowHideControlled"}]})");
    Engine::Object& first = Make(R"({"name": "P1", "active": false, "components": [{"$type": "PopUpControlUI"}]})");
    Engine::Object& second = Make(R"({"name": "P2", "active": false, "components": [{"$type": "PopUpControlUI"}]})");
    first.SetActive(true);
    EXPECT_FALSE(marked.ActiveSelf());
    second.SetActive(true);
    // The second popup is still open here. Each change sets the marks directly, so the last one
    // wins.
    first.SetActive(false);
    EXPECT_TRUE(marked.ActiveSelf()) << "closing either popup shows the marked objects";
    Engine::Scene::DestroyImmediate(marked);
    second.SetActive(false);  // a destroyed mark has stopped listening
}

TEST_F(HelpersTest, TabGroupSelectsTheDefaultAndSwitchesInOrder) {
    // The type has to be registered before the template below names it.
    Engine::Types::Component<NotedButton>("NotedButton");
    std::vector<std::string>& calls = NotedButton::calls;
    Engine::Object& root = Make(R"({"name": "Tabs", "components": [{"$type": "TabViewManager",
        "defaultSelectedIndex": 1, "tabs": [{"TabButton": "T0", "View": "T0View"},
        {"TabButton": "T1", "View": "T1View"}, {"TabButton": "T2", "View": "T2View"}]}],
      "children": [
        {"name": "T0", "components": [{"$type": "NotedButton"}]}, {"name": "T0View", "components": [{"$type": "ProfileTabView"}]},
        {"name": "T1", "components": [{"$type": "NotedButton"}]}, {"name": "T1View", "components": [{"$type": "ProfileTabView"}]},
        {"name": "T2", "components": [{"$type": "NotedButton"}]}, {"name": "T2View", "components": [{"$type": "ProfileTabView"}]}]})");
    Engine::Object& manager = root;
    std::vector<NotedButton*> buttons;
    for (const char* name : {"T0", "T1", "T2"}) {
        buttons.push_back(root.FindDeep(name)->GetComponent<NotedButton>());
    }
    auto& group = *manager.GetComponent<Profile::TabViewManager>();
    // Setup tells every tab its state in list order, so the buttons that start unselected hear of
    // it too.
    EXPECT_EQ(calls, (std::vector<std::string>{"T0-", "T1+", "T2-"}));
    EXPECT_EQ(group.SelectedIndex(), 1);
    EXPECT_TRUE(root.FindDeep("T1View")->ActiveSelf());
    EXPECT_FALSE(root.FindDeep("T0View")->ActiveSelf());

    calls.clear();
    buttons[2]->onClick();
    // The old tab is released before the new one is selected, and T0, which is not involved, hears
    // nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"T1-", "T2+"}));
    EXPECT_TRUE(root.FindDeep("T2View")->ActiveSelf());
    EXPECT_FALSE(root.FindDeep("T1View")->ActiveSelf());

    calls.clear();
    group.SelectTab(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"T2-", "T2+"})) << "reselecting deselects and selects again";
    EXPECT_TRUE(root.FindDeep("T2View")->ActiveSelf());
}

TEST_F(HelpersTest, SoundGuardDropsAClipRepeatedWithinTwentyMilliseconds) {
    Engine::Object& object = Engine::Scene::Create("Sounds");
    auto& player = object.AddComponent<Sound::MonoSoundPlayer>();
    const std::string drop = "drop";
    const std::string flip = "flip";
    // A volume of zero must not mark the clip as just played, or the audible call after it would
    // be dropped.
    EXPECT_EQ(player.Play(drop, {1, 2, 3}, 0), 0);
    EXPECT_TRUE(player.CanPlaySound(drop)) << "a silent call starts nothing";
    EXPECT_EQ(player.Play(drop, 1), 0);
    EXPECT_FALSE(player.CanPlaySound(drop));
    EXPECT_TRUE(player.CanPlaySound(flip)) << "another clip in the same frame plays";
    // 0.01 s lies inside the 20 ms guard. The next step brings the time to 0.025 s, and the clip
    // may play again.
    Engine::Loop::Step(0.01f);
    EXPECT_FALSE(player.CanPlaySound(drop));
    Engine::Loop::Step(0.015f);
    EXPECT_TRUE(player.CanPlaySound(drop));
}

TEST_F(HelpersTest, ShowPopupButtonsOpenTheNamedPopupOnlyWhereAllowed) {
    Engine::Object& inLevel = Make(R"({"name": "Open", "components": [
        {"$type": "ButtonShowPopup", "Type": "UnlockRainbowPopup"}]})");
    Engine::Object& anywhere = Make(R"({"name": "Open", "components": [
        {"$type": "CommandShowPopUp", "Type": "UnlockRainbowPopup"}]})");
    // The first half means something only outside the level scene, where this button is meant to
    // refuse.
    ASSERT_NE(Engine::Scene::Name(), ButtonShowPopup::ingameSceneName);
    inLevel.GetComponent<ButtonShowPopup>()->OnPointerClick({});
    Frames(2);
    // Fetching the popup does not open it, so its active state tells whether a click did.
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UnlockRainbowPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->GetObject().ActiveSelf()) << "outside the level scene the click does nothing";
    anywhere.GetComponent<CommandShowPopUp>()->OnPointerClick({});
    Frames(2);
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
}

TEST_F(HelpersTest, ClosePopUpActionRunsItsCallbackOnce) {
    Engine::Object& object = Make(R"({"name": "Popup", "components": [{"$type": "ClosePopUpAction"}]})");
    int closed = 0;
    object.GetComponent<ClosePopUpAction>()->onClosePopUp = [&closed] { ++closed; };
    // Hiding the object is what counts as closing. The callback is used up by the first hide, and
    // the second finds nothing to run.
    object.SetActive(false);
    object.SetActive(true);
    object.SetActive(false);
    EXPECT_EQ(closed, 1);
}

TEST_F(HelpersTest, RainbowFlightIsEmptyWithoutTheBoosterAndTheLockIsRenewed) {
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UnlockRainbowPopup>();
    ASSERT_TRUE(popup);
    Engine::Object& body = popup->GetObject();
    body.SetActive(true);
    Frames(1);
    Engine::Object* lock = body.FindDeep("Lock");
    ASSERT_TRUE(lock);
    // The padlock is a child made for the opening. The count has to stay 1 after closing and
    // opening again, or padlocks would pile up.
    EXPECT_EQ(lock->ChildCount(), 1);
    body.SetActive(false);
    Frames(1);
    body.SetActive(true);
    Frames(1);
    EXPECT_EQ(lock->ChildCount(), 1) << "one padlock per opening";

    // Images are counted before the flight because the scene already holds others, and an icon
    // left flying would raise the number.
    const size_t before = Engine::Scene::FindAll<Engine::UI::Image>(true).size();
    Engine::Sequence flight = popup->Move();
    Frames(1);
    // With no booster to fly to, the caller still gets a sequence, one that is no longer active a
    // frame later.
    EXPECT_FALSE(flight.IsActive());
    EXPECT_EQ(Engine::Scene::FindAll<Engine::UI::Image>(true).size(), before) << "no icon flies";
}

}  // namespace
}  // namespace Tavimo::Runtime
