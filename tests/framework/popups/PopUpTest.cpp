/*
 * Checks how popups are built, layered, shown and hidden. PopUp builds one popup per key from a
 * template and keeps it until the scene unloads, or longer if it is persistent; HUD stacks the
 * canvases of popups shown without a fixed layer, starting from 10 and going up by 3. Shows and
 * hides normally take a hold on input, and the event system is enabled again once the count of
 * holds is back to zero. The tests run frames or seconds to play the animations, then compare
 * holds, layers and active states.
 */
#include "framework/popups/PopUp.h"

#include "../KitFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/HUD.h"

#include <gmock/gmock.h>

namespace Brackwell::Runtime {
namespace {

using Engine::Object;
using Engine::Scene;
using Engine::UI::Canvas;
using Engine::UI::EventSystem;

class Panel : public Engine::Component, public IPopUp {
public:
    // Both the key under which the popup is kept and the name of the template it is built from.
    static constexpr const char* PATH = "test-panel";
    DESCRIBE(Panel, (), ())
};

/// Another class under its own key, and a subclass that inherits its base's key.
class Shop : public Engine::Component, public IPopUp {
public:
    static constexpr const char* PATH = "test-shop";
    DESCRIBE(Shop, (), ())
};
class BigShop : public Shop {
    DESCRIBE(BigShop, (Shop), ())
};

// Two marks change its treatment: one keeps it across a scene change, the other keeps its shows
// from taking a hold on input.
class Offline : public Engine::Component, public IPopUp, public IPersistentPopup, public IIgnoreBlockInput {
public:
    static constexpr const char* PATH = "test-offline";
    DESCRIBE(Offline, (), ())
};

/// A popup that is no component.
class Floating : public IPopUp {};

// The show grows the body from half size in 0.3 seconds and the hide shrinks it in 0.2. The waits
// in the tests depend on these times, so they have to change together.
constexpr std::string_view PANEL = R"({
    "name": "Panel", "rect": {},
    "components": [{"$type": "Canvas"}, {"$type": "TransitionControl"}, {"$type": "Panel"}],
    "children": [{"name": "Body", "rect": {},
                  "components": [{"$type": "AutoScale", "playOn": "ShowPopUp", "from": {"x": 0.5, "y": 0.5, "z": 1},
                                  "to": {"x": 1, "y": 1, "z": 1}, "ease": "Linear", "duration": 0.3},
                                 {"$type": "AutoScale", "playOn": "HidePopUp", "from": {"x": 1, "y": 1, "z": 1},
                                  "to": {"x": 0.5, "y": 0.5, "z": 1}, "ease": "Linear", "duration": 0.2}]}]})";

class PopUpTest : public Testing::KitFixture {
public:
    static void SetUpTestSuite() {
        RegisterOnce([] {
            Engine::Types::Component<Panel>("Panel");
            Engine::Types::Component<Shop>("Shop");
            Engine::Types::Component<BigShop>("BigShop");
            Engine::Types::Component<Offline>("Offline");
        });
        WriteTemplate("test-panel", PANEL);
        WriteTemplate("test-shop", R"({"name": "Shop", "rect": {}, "active": false,
            "components": [{"$type": "Canvas"}, {"$type": "Shop"}]})");
        WriteTemplate("test-offline", R"({"name": "Offline", "rect": {},
            "components": [{"$type": "Canvas"}, {"$type": "TransitionControl"}, {"$type": "Offline"}],
            "children": [{"name": "Body", "rect": {}, "components": [{"$type": "AutoScale", "playOn": "ShowPopUp",
                          "duration": 0.3}]}]})");
        WriteTemplate("test-empty", R"({"name": "Empty", "rect": {}, "components": [{"$type": "Canvas"}]})");
        // This key must have no template at first. A file left by an earlier run has to go before
        // the index is built, or the late template would be found too soon.
        std::filesystem::remove(Folder() / "test-late.json");
        IndexAssets();
        PopUp::InstallSceneHook();
        HUD::InstallSceneHook();
        // The loader does nothing, so loading "Next" amounts to unloading the current scene.
        Scene::SetLoader([](const std::string&) {});
    }

    // Builds the panel on the first call and returns the same one afterwards. Once that panel is
    // destroyed its entry is empty, and the entry has to be cleared before this is called again,
    // or it would dereference null.
    static Object& Popup() { return PopUp::GetDefault<Panel>()->GetGameObject(); }
    static int Layer(Object& object) { return object.GetComponent<Canvas>()->SortingOrder(); }
    static void UnloadScene() {
        Scene::Load("Next");
        Scene::EndFrame();
    }
};

TEST_F(PopUpTest, EachShownPopupGoesGapAboveTheHighestStackedOne) {
    std::vector<Canvas*> canvases;
    for (int i = 0; i < 4; ++i) {
        canvases.push_back(&Scene::Create<Engine::UI::RectTransform>("Layer").AddComponent<Canvas>());
    }
    HUD::Top(canvases[0]);
    HUD::Top(canvases[1]);
    HUD::Top(canvases[2]);
    EXPECT_EQ(HUD::Layer(canvases[0]), 13);
    EXPECT_EQ(HUD::Layer(canvases[1]), 16);
    EXPECT_EQ(HUD::Layer(canvases[2]), 19);
    HUD::Remove(canvases[1]);
    HUD::Top(canvases[3]);
    // Order 16 is free again, but the new layer is counted from the highest one: 19 + 3.
    EXPECT_EQ(HUD::Layer(canvases[3]), 22);

    // Twice on top is twice in the stack: one removal leaves it raising the next.
    HUD::Top(canvases[0]);
    HUD::Remove(canvases[0]);
    // The second entry stays, and its canvas has had order 25 since the later call.
    EXPECT_EQ(HUD::TopLayer(), 25);

    // Replacing gives the newcomer the order and place of the one it replaces.
    HUD::Replace(canvases[3], canvases[1]);
    EXPECT_EQ(HUD::Layer(canvases[1]), 22);
    HUD::Remove(canvases[0]);
    HUD::Remove(canvases[2]);
    HUD::Remove(canvases[1]);
    // An empty stack gives the base of 10, so the next canvas starts over at 13.
    EXPECT_EQ(HUD::TopLayer(), 10);
    HUD::Top(canvases[2]);
    EXPECT_EQ(HUD::Layer(canvases[2]), 13);
    EXPECT_EQ(HUD::Layer(static_cast<Canvas*>(nullptr)), -1);
}

TEST_F(PopUpTest, InputStaysOffWhileAnyShowOrHidePlays) {
    Object& panel = Popup();
    EXPECT_FALSE(panel.ActiveSelf()) << "popups are built hidden";
    PopUp::Show(panel);
    EXPECT_FALSE(EventSystem::Enabled());
    Frames(1);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(Layer(panel), 13);

    // Halfway through the panel's 0.3 second show, so that the shop's overlaps it. The 0.2 seconds
    // further down then carry the panel past its end.
    Seconds(0.15f);
    Object& shop = PopUp::GetDefault<Shop>()->GetGameObject();
    PopUp::Show(shop);
    EXPECT_EQ(PopUp::BlockCount(), 2);
    Frames(2);
    EXPECT_EQ(Layer(shop), 16);
    EXPECT_EQ(PopUp::BlockCount(), 1) << "the shop has no transitions and is done at once";
    EXPECT_EQ(PopUp::Holding(), std::vector<std::string>{"the show of " + panel.Name()});
    EXPECT_FALSE(EventSystem::Enabled()) << "the panel still plays";
    Seconds(0.2f);
    EXPECT_TRUE(EventSystem::Enabled());
    EXPECT_FLOAT_EQ(panel.Find("Body")->GetTransform().LocalScale().x, 1);

    PopUp::Hide(panel);
    EXPECT_FALSE(EventSystem::Enabled());
    EXPECT_EQ(PopUp::Holding(), std::vector<std::string>{"the hide of " + panel.Name()});
    Seconds(0.3f);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(EventSystem::Enabled());
    EXPECT_EQ(PopUp::BlockCount(), 0);
    EXPECT_TRUE(PopUp::Holding().empty());
}

TEST_F(PopUpTest, AHideRightAfterAShowCompletesTheShowFirst) {
    Object& panel = Popup();
    PopUp::Show(panel);
    PopUp::Hide(panel);
    EXPECT_TRUE(panel.ActiveSelf()) << "the show ran to its end";
    // One hold, not two: finishing the show gave its hold back, and what is left belongs to the
    // hide.
    EXPECT_EQ(PopUp::BlockCount(), 1);
    Seconds(0.3f);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(PopUp::BlockCount(), 0);
    EXPECT_TRUE(EventSystem::Enabled());
}

TEST_F(PopUpTest, AShowOrHideKilledEarlyReleasesItsBlockExactlyOnce) {
    Object& panel = Popup();
    Object& shop = PopUp::GetDefault<Shop>()->GetGameObject();
    Engine::Sequence show = PopUp::Show(panel);
    Frames(3);
    show.Kill();
    // The second kill must not release again, or the count would fall below the holds really
    // taken.
    show.Kill();
    EXPECT_EQ(PopUp::BlockCount(), 0);
    EXPECT_TRUE(EventSystem::Enabled());

    // The panel dies mid-show while the shop's hide holds input too: only the panel's hold goes.
    PopUp::Show(panel);
    Frames(3);
    PopUp::Hide(shop);
    Engine::Tweens::Kill(shop);
    PopUp::Show(shop);
    PopUp::Hide(shop);
    // One hold is the panel's show, the other the shop's last hide. The killed hide and the show
    // completed by that last hide have given theirs back.
    EXPECT_EQ(PopUp::BlockCount(), 2);
    Scene::Destroy(panel);
    Frames(2);
    EXPECT_EQ(PopUp::BlockCount(), 0);
    EXPECT_TRUE(EventSystem::Enabled());

    // And mid-hide.
    EXPECT_EQ(PopUp::GetDefault<Panel>(), nullptr) << "the entry of a destroyed popup stays, empty";
    // Clears the empty entry; otherwise the next Popup() would find null instead of building a new
    // panel.
    PopUp::HideDestroy(Panel::PATH);
    Object& fresh = Popup();
    PopUp::Show(fresh);
    Seconds(0.5f);
    PopUp::Hide(fresh);
    Frames(3);
    Scene::Destroy(fresh);
    Frames(2);
    EXPECT_EQ(PopUp::BlockCount(), 0);
    EXPECT_TRUE(EventSystem::Enabled());
}

TEST_F(PopUpTest, APopupThatIgnoresTheBlockLeavesInputAloneAndOutlivesTheScene) {
    Offline* offline = PopUp::GetDefault<Offline>(true);
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(offline->GetGameObject().ActiveSelf());
    PopUp::Show(offline->GetGameObject(), 999);
    EXPECT_TRUE(EventSystem::Enabled());
    EXPECT_EQ(PopUp::BlockCount(), 0);
    Frames(1);
    EXPECT_EQ(Layer(offline->GetGameObject()), 999);
    EXPECT_EQ(HUD::TopLayer(), 10) << "a fixed layer stays off the stack";

    Object& panel = Popup();
    PopUp::Show(panel);
    Seconds(0.4f);
    // Had 999 joined the stack, the panel would be at 1002.
    EXPECT_EQ(Layer(panel), 13);
    UnloadScene();
    EXPECT_EQ(PopUp::GetDefault<Offline>(), offline);
    EXPECT_FALSE(offline->Destroyed());
    EXPECT_EQ(HUD::TopLayer(), 10) << "the stack empties at an unload";
    Object& next = Popup();
    // Just the address of the old panel is compared; its object went with the scene and must not
    // be read.
    EXPECT_NE(&next, &panel);
    PopUp::Show(next);
    Frames(1);
    EXPECT_EQ(Layer(next), 13);
}

TEST_F(PopUpTest, GetBuildsOncePerKeyAndAnswersEmptyWhenItCannot) {
    Shop* shop = PopUp::GetDefault<Shop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(PopUp::GetDefault<Shop>(), shop);
    EXPECT_EQ(PopUp::Get<Panel>(Shop::PATH), nullptr) << "the key holds a shop";
    EXPECT_EQ(PopUp::Path<BigShop>(), "test-shop");

    // A template without the class is cached empty until the scene unloads.
    EXPECT_EQ(PopUp::Get<Panel>("test-empty"), nullptr);
    const size_t roots = Scene::Roots().size();
    EXPECT_EQ(PopUp::Get<Panel>("test-empty"), nullptr);
    // The answer is null whether or not the template is built again, so the number of scene roots
    // is what gives a rebuild away.
    EXPECT_EQ(Scene::Roots().size(), roots) << "no second build";

    // A missing template is not cached: once it exists, it is built.
    EXPECT_EQ(PopUp::Get<Panel>("test-late"), nullptr);
    WriteTemplate("test-late", PANEL);
    IndexAssets();
    EXPECT_NE(PopUp::Get<Panel>("test-late"), nullptr);

    // A popup reaches its game object through being a component, so this one has to fail with an
    // error that names its class.
    EXPECT_THAT([] { Floating().GetGameObject(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Floating is not Engine::Component")));
}

}  // namespace
}  // namespace Brackwell::Runtime
