/*
 * Checks how pointer input finds its target on the canvases and which components then hear of it.
 * Each test builds a small tree of images, sends taps, drags or raw pointer events through the
 * fixture, and compares either the object that was hit or the lines the handlers wrote into a
 * shared journal. Points are mostly given in canvas units and turned into window units on the way
 * in. The event system is driven through static calls, so a test that switches it off or gives it
 * a camera undoes that before it ends.
 */
#include "engine/ui/EventSystem.h"

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::UI {
namespace {

// Shared by the handlers of every test, in the order the events arrived; it outlives a single
// test, so SetUp empties it.
std::vector<std::string> journal;

/// Writes every pointer event it takes, tagged with its object's name.
class Listener : public Component,
                 public IPointerDown,
                 public IPointerUp,
                 public IPointerClick,
                 public IBeginDrag,
                 public IDrag,
                 public IEndDrag {
public:
    void OnPointerDown(const PointerData& /*pointer*/) override { Note("down"); }
    void OnPointerUp(const PointerData& /*pointer*/) override { Note("up"); }
    void OnPointerClick(const PointerData& /*pointer*/) override { Note("click"); }
    void OnBeginDrag(const PointerData& /*pointer*/) override { Note("begin-drag"); }
    void OnDrag(const PointerData& /*pointer*/) override { Note("drag"); }
    void OnEndDrag(const PointerData& /*pointer*/) override { Note("end-drag"); }

private:
    // A press taken by the object "Row" becomes "Row.down", so one journal shows both the event
    // and who took it.
    void Note(const char* event) { journal.push_back(Name() + "." + event); }
};

/// Takes clicks only.
class Clickable : public Component, public IPointerClick {
public:
    void OnPointerClick(const PointerData& /*pointer*/) override { journal.push_back(Name() + ".click"); }
};

class EventSystemTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        journal.clear();
    }
    /// A white image of 200 x 200 centred at `centre`.
    static Object& Square(std::string name, Object& parent, Vector2 centre) {
        RectTransform& rect = MakeRect(std::move(name), parent, centre, {200, 200});
        rect.GetObject().AddComponent<Image>();
        return rect.GetObject();
    }
    // Gives a name even when nothing is hit, so a failed comparison prints two readable strings
    // and no null is followed.
    static std::string HitName(Vector2 canvasPoint) {
        Object* hit = HitTest(Window(canvasPoint));
        return hit ? hit->Name() : "nothing";
    }
};

TEST_F(EventSystemTest, TheHighestSortingOrderTakesTheHitThenTheLastDrawn) {
    Canvas& high = MakeCanvas("High", 5);
    Canvas& low = MakeCanvas("Low", 1);
    // Along x, Under covers 400 to 600, Over 450 to 650 and Popup 300 to 500, all at the same
    // height. The probes below pick points where one, two or none of them lie.
    Object& under = Square("Under", low.GetObject(), {500, 500});
    Square("Over", low.GetObject(), {550, 500});
    Square("Popup", high.GetObject(), {400, 500});
    EXPECT_EQ(HitName({320, 500}), "Popup") << "a later-made canvas of lower order stays below";
    EXPECT_EQ(HitName({520, 500}), "Over");
    // Both Under and Popup cover 420; Popup wins because its canvas has order 5 against 1.
    EXPECT_EQ(HitName({420, 500}), "Popup");
    EXPECT_EQ(HitName({900, 900}), "nothing");

    // A nested canvas that overrides sorting leaves its parent's order.
    Canvas& nested = under.AddComponent<Canvas>();
    nested.SetOverrideSorting(true);
    // Order 9 beats the 5 of the popup's canvas, so Under now wins at 420. With the override off,
    // the 9 no longer counts and Under falls back behind Popup.
    nested.SetSortingOrder(9);
    EXPECT_EQ(HitName({420, 500}), "Under");
    nested.SetOverrideSorting(false);
    EXPECT_EQ(HitName({420, 500}), "Popup");

    // Without its raycast target a graphic is not hit.
    high.GetObject().Find("Popup")->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitName({320, 500}), "nothing");
}

TEST_F(EventSystemTest, GroupsLetHitsThroughOrStopThem) {
    Canvas& canvas = MakeCanvas();
    Object& button = Square("Button", canvas.GetObject(), {500, 500});
    button.AddComponent<Clickable>();
    // Cover has a group but no graphic, so it cannot be hit itself. Its child Veil sits at (200,
    // 200) from Cover's lower left, which is exactly over Button.
    RectTransform& cover = MakeRect("Cover", canvas.GetObject(), {500, 500}, {400, 400});
    Object& veil = Square("Veil", cover.GetObject(), {200, 200});
    CanvasGroup& group = cover.GetObject().AddComponent<CanvasGroup>();

    EXPECT_EQ(HitName({500, 500}), "Veil");
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitName({500, 500}), "Button") << "hits pass through";
    Tap({500, 500});
    // Button takes clicks only, so the down and up of the tap leave no trace.
    EXPECT_EQ(journal, std::vector<std::string>{"Button.click"});

    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);
    journal.clear();
    // The veil gets a click handler of its own, so the empty journal below shows that the group
    // holds the click back, not that a handler was lacking.
    veil.AddComponent<Clickable>();
    Tap({500, 500});
    EXPECT_EQ(HitName({500, 500}), "nothing") << "a non-interactable group stops the tap";
    EXPECT_TRUE(journal.empty());
    ASSERT_TRUE(EventSystem::Raycast(Window({500, 500})));
    // Raycast and HitTest differ here: the raycast still reports the veil's graphic, which keeps
    // the tap from reaching Button underneath, while HitTest finds no object that would respond.
    EXPECT_EQ(&EventSystem::Raycast(Window({500, 500}))->graphic->GetObject(), &veil);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    Canvas& canvas = MakeCanvas();
    Object& row = Square("Row", canvas.GetObject(), {500, 500});
    row.AddComponent<Listener>();
    // Row, Middle and Icon cover the same 200 x 200 area. Only Row and Icon carry an image, so the
    // ray meets Icon and each event climbs from there.
    RectTransform& middle = MakeRect("Middle", row, {100, 100}, {200, 200});
    middle.GetObject().AddComponent<Clickable>();
    Object& icon = Square("Icon", middle.GetObject(), {100, 100});

    Tap({500, 500});
    // Each kind of event looks for its own handler: Middle takes no down or up, so those climb on
    // to Row, while the click stops at Middle.
    EXPECT_EQ(journal, (std::vector<std::string>{"Row.down", "Row.up", "Middle.click"}));
    // HitTest names the object that would take the click, not the icon whose graphic was met.
    EXPECT_EQ(HitName({500, 500}), "Middle");

    // A disabled handler is passed over.
    journal.clear();
    middle.GetObject().GetComponent<Clickable>()->SetEnabled(false);
    Tap({500, 500});
    EXPECT_EQ(journal, (std::vector<std::string>{"Row.down", "Row.up", "Row.click"}));
    EXPECT_EQ(HitName({500, 500}), "Row");
    EXPECT_TRUE(icon.GetComponent<Image>()->RaycastTarget());
}

TEST_F(EventSystemTest, ADragPastTheThresholdCancelsTheClick) {
    Canvas& canvas = MakeCanvas();
    Object& list = Square("List", canvas.GetObject(), {500, 500});
    list.AddComponent<Listener>();
    Object& item = Square("Item", list, {100, 100});
    item.AddComponent<Clickable>();

    // A wobble within the threshold is still a tap.
    Drag({500, 500}, {505, 506});
    EXPECT_EQ(journal, (std::vector<std::string>{"List.down", "List.up", "Item.click"}));

    journal.clear();
    Drag({500, 500}, {500, 560}, 3);
    // Item takes no drags, so they climb to List. The begin comes once, ahead of the first drag,
    // and the up comes before the end of the drag; Item gets no click.
    EXPECT_EQ(journal, (std::vector<std::string>{"List.down", "List.begin-drag", "List.drag", "List.drag", "List.drag",
                                                 "List.up", "List.end-drag"}));

    // A release elsewhere is no click either.
    journal.clear();
    Pointer({PointerEvent::Type::Down, 0, Window({500, 500})});
    // The up goes to List, which took the press, although the release point lies outside both
    // squares. No move is sent in between, so no drag begins.
    Pointer({PointerEvent::Type::Up, 0, Window({900, 1500})});
    EXPECT_EQ(journal, (std::vector<std::string>{"List.down", "List.up"}));
}

TEST_F(EventSystemTest, WorldCanvasesTakeHitsThroughTheCamera) {
    // A 4 x 2 canvas standing 10 ahead of a camera at the origin, turned a quarter about y.
    Object& object = Scene::Create<RectTransform>("Sign");
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetMode(Canvas::Mode::World);
    canvas.Rect().SetSizeDelta({4, 2});
    object.GetTransform().SetLocalPosition({0, 0, 10});
    // Anchored to the canvas centre, Left covers x from -2 to 0 and y from -1 to 1, the left half
    // of the sign.
    Object& left = MakeRect("Left", object, {-1, 0}, {2, 2}, {0.5f, 0.5f}).GetObject();
    left.AddComponent<Image>();
    const Matrix viewProjection = glm::perspectiveLH_NO(glm::radians(60.0f), 1080.0f / 1920, 0.1f, 100.0f) *
                                  glm::lookAtLH(Vector3(0, 0, 0), Vector3(0, 0, 1), UP);

    const auto centre = WindowToCanvas(canvas, {540, 960}, WINDOW, viewProjection);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 0, 1e-3f);
    EXPECT_NEAR(centre->y, 0, 1e-3f);
    // 810 is halfway from the window's centre to its right edge. At distance 10 the view is about
    // 3.25 wide to each side, so the ray meets the canvas near x = 1.6.
    const auto right = WindowToCanvas(canvas, {810, 960}, WINDOW, viewProjection);
    ASSERT_TRUE(right);
    EXPECT_GT(right->x, 0.5f) << "right in the window is right on the canvas";
    object.GetTransform().SetLocalEulerAngles({0, 90, 0});
    // After the quarter turn the ray through the window's centre runs within the canvas plane, so
    // there is no single point to return.
    EXPECT_FALSE(WindowToCanvas(canvas, {540, 960}, WINDOW, viewProjection)) << "seen edge on";
    object.GetTransform().SetLocalEulerAngles({0, 0, 0});

    EXPECT_EQ(HitTest({400, 960}), nullptr) << "no camera, no world hits";
    EventSystem::SetWorldCamera(viewProjection);
    // These points are window units already, so they skip the conversion. 400 meets the canvas
    // near x = -0.84, inside Left; 700 meets it near 0.96, on the canvas but beside Left.
    EXPECT_EQ(HitTest({400, 960}), &left);
    EXPECT_EQ(HitTest({700, 960}), nullptr);
    EventSystem::SetWorldCamera(std::nullopt);
}

TEST_F(EventSystemTest, SwitchingInputOffReleasesAndDropsPointers) {
    Canvas& canvas = MakeCanvas();
    Object& square = Square("Square", canvas.GetObject(), {500, 500});
    square.AddComponent<Listener>();
    Pointer({PointerEvent::Type::Down, 0, Window({500, 500})});
    EventSystem::SetEnabled(false);
    Pointer({PointerEvent::Type::Up, 0, Window({500, 500})});
    Tap({500, 500});
    // Exactly one up and no click: the press that was held is released, and the Up and Tap sent
    // while input is off add nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"Square.down", "Square.up"}));
    EXPECT_EQ(HitTest(Window({500, 500})), nullptr);
    EventSystem::SetEnabled(true);
    EXPECT_EQ(HitTest(Window({500, 500})), &square);
}

TEST_F(EventSystemTest, ButtonsRunTheirActionsAndTellListeners) {
    Canvas& canvas = MakeCanvas();
    Object& root = Templates::Instantiate(Json::Parse(R"({"name": "Popup", "rect": {"sizeDelta": {"x": 400, "y": 400}},
        "components": [{"$type": "Recorder"}],
        "children": [{"name": "Ok", "rect": {"sizeDelta": {"x": 200, "y": 100}},
                      "components": [{"$type": "Image"},
                                     {"$type": "Button", "pressedColor": "#808080", "onClick": ["Popup:Recorder.Call"]}]}]
    })"),
                                          &canvas.GetObject(), "popup.json");
    Object& listener = Scene::Create("Audio");
    int sounds = 0;
    // The event is static while the counter is a local captured by reference, so the subscription
    // must not outlive this test; it is bound to the Audio object, which is destroyed below.
    Button::Clicked.Subscribe(listener, [&](Button&) { ++sounds; });
    auto& recorder = *root.GetComponent<Recorder>();
    auto& image = *root.Find("Ok")->GetComponent<Image>();

    const Vector2 centre{540, 960};
    Pointer({PointerEvent::Type::Down, 0, Window(centre)});
    // The button tints the image through its state colour, which goes back to white on release.
    EXPECT_EQ(image.StateColor(), Color::Hex(0x808080)) << "held, it shows pressed";
    Pointer({PointerEvent::Type::Up, 0, Window(centre)});
    EXPECT_EQ(image.StateColor(), WHITE);
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_EQ(sounds, 1);

    root.Find("Ok")->GetComponent<Button>()->SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(recorder.calls, 1);

    // A listener goes with its owner.
    root.Find("Ok")->GetComponent<Button>()->SetInteractable(true);
    Scene::DestroyImmediate(listener);
    Tap(centre);
    EXPECT_EQ(recorder.calls, 2);
    // The last tap still runs the button's own action, but the count stays at the 1 of the first
    // tap.
    EXPECT_EQ(sounds, 1);
}

}  // namespace
}  // namespace Engine::UI
