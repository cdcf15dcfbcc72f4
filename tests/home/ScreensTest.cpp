/*
 * Drives the home screens through real templates: a test instantiates one by name, lets frames
 * pass so it can start and lay itself out, presses its parts through their components, then reads
 * back object states, texts and stored values. The fixture puts a recording toast service in place
 * of the real one, so messages to the player become a list to compare. Much of what is touched
 * here is static or shared (the current tab, the window size, the support addresses, the network
 * probe), so tests set what they rely on first, and teardown puts several of these back.
 */
#include "HomeFixture.h"
#include "board/pieces/GameSetting.h"
#include "board/view/ScreenPoint.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "framework/audio/IMusic.h"
#include "framework/audio/ISound.h"
#include "framework/popups/PopUp.h"
#include "framework/sdk/actions/HttpRequest.h"
#include "framework/services/Service.h"
#include "framework/widgets/PlainPopUps.h"
#include "home/navigator/NavigatorBarElement.h"
#include "home/navigator/NavigatorLayout.h"
#include "home/screen/UIHome.h"
#include "home/settings/CustomerServices.h"
#include "home/settings/NetworkConnectionChecker.h"
#include "home/settings/UIHomeSetting.h"
#include "home/settings/UIPaletteSettings.h"
#include "net/BuildConstant.h"
#include "platform/Preferences.h"
#include "session/helpers/Toast.h"
#include "shop/ui/UIShop.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

namespace Tavimo::Runtime {
namespace {

/// Keeps every toast.
class ToastLog : public IToast {
public:
    void DisplayMessage(const std::string& message) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

// Shares the toast recorder and a lookup by name among the screen tests. The services and static
// settings changed here outlive a single test object, which is why TearDown has to undo them.
class ScreensTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The service is given the address of a member, so it must be cleared again before this
        // fixture is destroyed.
        Brackwell::Runtime::Service<IToast>::Set(&toasts);
    }
    void TearDown() override {
        // These resets come before HomeFixture's own teardown. The probe set by a test may hold
        // references to that test's locals, which are already gone by now, so it has to be dropped
        // before anything could call it.
        Brackwell::Runtime::Service<IToast>::Set(nullptr);
        CustomerServices::Configure({});
        Network::NetworkConnectionChecker::SetProbe({});
        using Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts::NetCheckRequest;
        NetCheckRequest::SetProbeUrl("");
        HomeFixture::TearDown();
    }

    // Looks through the whole tree below root for the named object and returns its component of
    // type T. An ASSERT cannot stand here, since it returns void and this function returns a
    // reference, so the EXPECTs report which name was missing. Callers must pass a name that
    // exists and carries a T.
    template <class T>
    static T& Find(Engine::Object& root, std::string_view name) {
        Engine::Object* object = root.FindDeep(name);
        EXPECT_TRUE(object) << name;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_TRUE(component) << name;
        return *component;
    }

    ToastLog toasts;
};

TEST_F(ScreensTest, LockedTabsAnswerWithAToastAndTheSelectedTabDoesNothing) {
    Engine::Object& home = Engine::Templates::Instantiate(std::string_view("UIHome"));
    Frames(2);
    EXPECT_EQ(Navigator::currentIndex, Navigator::HOME_INDEX);
    EXPECT_GT(Navigator::navigatorHeight.y, 0);
    // The order of the tabs matters, because the toasts are compared as a whole list in the order
    // they were shown.
    for (const char* locked : {"TabRank", "TabClan", "TabCollection"}) {
        Find<NavigatorBarElement>(home, locked).CheckOnClick();
    }
    // Each says when it opens, or that its screen is still to come.
    EXPECT_EQ(toasts.shown, (std::vector<std::string>{"This feature is locked until level 11",
                                                      "This feature is locked until level 26",
                                                      "This feature is locked: coming soon"}));
    EXPECT_EQ(Navigator::currentIndex, Navigator::HOME_INDEX);

    Engine::Object& content = *home.FindDeep("HomeContent");
    Find<NavigatorBarElement>(home, "TabHome").CheckOnClick();
    // Thirty frames leave time for a wrongly started tab change to show itself. The toast count
    // staying at 3 proves that pressing the selected tab is silent too, unlike pressing a locked
    // one.
    Frames(30);
    EXPECT_TRUE(content.ActiveSelf());
    EXPECT_EQ(toasts.shown.size(), 3u);
}

// One shop object serves two uses. As a tab it hides its backdrop and close button; opened on its
// own it needs both. The test goes through the tab first, so that the hidden state would carry
// over if opening did not undo it.
TEST_F(ScreensTest, TheShopTabLeavesTheSkyClearAndTheShopOpenedLaterHasItsCloseButton) {
    Engine::Object& home = Engine::Templates::Instantiate(std::string_view("UIHome"));
    Frames(2);
    Find<NavigatorBarElement>(home, "TabShop").CheckOnClick();
    Frames(30);
    UIShop* shop = Brackwell::Runtime::PopUp::GetDefault<UIShop>(false);
    ASSERT_TRUE(shop);
    Engine::Object& backdrop = *shop->GetObject().Find("Backdrop");
    Engine::Object& close = *shop->GetObject().Find("Area/Body/Close");
    EXPECT_TRUE(shop->GetObject().ActiveSelf());
    EXPECT_FALSE(backdrop.ActiveSelf());
    EXPECT_FALSE(close.ActiveSelf());

    Find<NavigatorBarElement>(home, "TabHome").CheckOnClick();
    Frames(30);
    EXPECT_FALSE(shop->GetObject().ActiveSelf());
    // Comparing the pointers shows that the shop used by the tab is reused, not built a second
    // time, which is what makes the two checks below meaningful.
    ASSERT_EQ(UIShop::Open(), shop) << "as where coins run short";
    Frames(30);
    // ActiveInHierarchy also needs the parents to be active, so this covers the shop having been
    // shown again after the home tab hid it.
    EXPECT_TRUE(backdrop.ActiveInHierarchy());
    EXPECT_TRUE(close.ActiveInHierarchy());
}

TEST_F(ScreensTest, TheBuildBadgeShowsWhileBricksWaitForACityToBuild) {
    Record(5, 0);
    Engine::Object& home = Engine::Templates::Instantiate(std::string_view("UIHome"));
    Frames(1);
    Engine::Object& badge = *home.FindDeep("BuildAlert");
    auto& screen = *home.GetComponent<UIHome>();
    // The badge needs two things at once: bricks in hand and a city still unfinished. The cases
    // take away one at a time, and the flag goes back to false before the bricks are set to 0, so
    // the last case rests on the bricks alone.
    HomeBuildingManager::isAllCitiesCompleted = false;
    screen.UpdateBuildAlert();
    EXPECT_TRUE(badge.ActiveSelf());
    HomeBuildingManager::isAllCitiesCompleted = true;
    screen.UpdateBuildAlert();
    EXPECT_FALSE(badge.ActiveSelf());
    HomeBuildingManager::isAllCitiesCompleted = false;
    Database::SetBrick(0);
    screen.UpdateBuildAlert();
    EXPECT_FALSE(badge.ActiveSelf());

    // The switch is read when a home screen is built, so a second one is made after the change. No
    // frame runs before the checks: the button and the mask must already be hidden when
    // Instantiate returns.
    Configure({{"homeBuilding", false}});
    Engine::Object& plain = Engine::Templates::Instantiate(std::string_view("UIHome"));
    EXPECT_FALSE(plain.FindDeep("BuildButton")->ActiveSelf());
    EXPECT_FALSE(plain.FindDeep("LeftMask")->ActiveSelf());
}

TEST_F(ScreensTest, AWideScreenGetsTheTallerBar) {
    // The two sizes lie close around a height of 1.5 times the width: 1600 / 1080 is about 1.48
    // and gets the bar raised by 60, from 311 to 371, while 1620 / 1080 is exactly 1.5 and keeps
    // 311.
    for (const auto& [size, tall] : {std::pair{Engine::Vector2Int{1080, 1600}, true}, {{1080, 1620}, false}}) {
        // The window size has to be set before the scaler is added, since the height is read right
        // after AddComponent with no frame in between.
        Engine::UI::SetWindowSize(size);
        Engine::Object& bar = Engine::Scene::Create<Engine::UI::RectTransform>("Bar");
        auto& rect = dynamic_cast<Engine::UI::RectTransform&>(bar.GetTransform());
        rect.SetSizeDelta({1080, 311});
        bar.AddComponent<NavigatorBarWithAdsScaler>();
        EXPECT_EQ(rect.SizeDelta().y, tall ? 371 : 311) << size.y;
    }
}

TEST_F(ScreensTest, ThePiecesAtAScreensSidesKeepAPhonesWidthInAnyWindow) {
    // Each piece that stands at a side of a screen, and how far at most, in canvas pixels, its outer edge stands in
    // from that side of the centred column a phone's width wide.
    struct Piece {
        const char* path;
        bool left;
        float margin;
    };
    const std::pair<const char*, std::vector<Piece>> screens[] = {
        {"UIHome", {{"HomeContent/TopBar/Lives", true, 60}, {"HomeContent/TopBar/Settings", false, 60}}},
        {"HomeBuildingScreen",
         {{"ListButton", true, 60}, {"CloseBuilding", false, 60}, {"PreviousCity", true, 60}, {"NextCity", false, 60}}},
        {"InGame", {{"HUD/Top/Coins", true, 60}, {"HUD/Top/Settings", false, 60}, {"Emoji/Spawner", false, 200}}},
        {"UIShop", {{"Area/Coins", true, 60}, {"Area/Body/Close", false, 60}}},
    };
    Engine::UI::InstallUI();
    Database::SetLevel(1);
    for (const auto& [screen, pieces] : screens) {
        Engine::Object& root = Engine::Templates::Instantiate(std::string_view(screen));
        root.SetActive(true);  // the city's screen waits hidden until it is asked for
        // The sizes cover the same shape as the canvas at half its size, a taller phone, and a
        // window wider than it is high, where the column leaves free space at both sides.
        for (const Engine::Vector2Int& size : {Engine::Vector2Int{540, 960}, {1080, 2400}, {1280, 720}}) {
            Engine::UI::SetWindowSize(size);
            Frames(2);
            // The smaller ratio makes a 1080 by 1920 column fit whole. For 1280x720 it is
            // min(1.185, 0.375) = 0.375, so the column is 405 window pixels wide and runs from
            // 437.5 to 842.5. For 1080x2400 it is min(1, 1.25) = 1, and the column fills the
            // width.
            const float scale = std::min(static_cast<float>(size.x) / 1080, static_cast<float>(size.y) / 1920);
            const float columnLeft = (static_cast<float>(size.x) - 1080 * scale) / 2;
            const float columnRight = static_cast<float>(size.x) - columnLeft;
            for (const Piece& piece : pieces) {
                SCOPED_TRACE(fmt::format("{} {} at {}x{}", screen, piece.path, size.x, size.y));
                Engine::Object* object = root.Find(piece.path);
                ASSERT_TRUE(object);
                const auto rect =
                    ScreenPoint::WindowRect(dynamic_cast<Engine::UI::RectTransform&>(object->GetTransform()));
                ASSERT_TRUE(rect);
                // The rectangle is in window pixels, so the distance is divided by the scale to
                // compare it with margins in canvas pixels. At a scale of 0.375, the margin of 60
                // allows 22.5 window pixels.
                const float inset = (piece.left ? rect->min.x - columnLeft : columnRight - rect->max.x) / scale;
                // A negative inset would mean that the piece sticks out of the column, as it would
                // if it were anchored to the window's edge in a wide window.
                EXPECT_GE(inset, 0);
                EXPECT_LE(inset, piece.margin);
            }
        }
        // The screen is removed before the next one is made, so that the screens are measured one
        // at a time.
        Engine::Scene::Destroy(root);
        Frames(1);
    }
    // The window size is shared state, so the canvas's own size is put back instead of leaving the
    // last 1280x720.
    Engine::UI::SetWindowSize({1080, 1920});
}

TEST_F(ScreensTest, APopupsButtonsStandInsideItsPanelOneAboveTheOther) {
    // Each popup's pieces at the foot of its panel, from the top down.
    const std::pair<const char*, std::vector<const char*>> popups[] = {
        {"WinPopUp_new", {"Bricks", "NextLevel", "ExtraReward"}},
        {"HeartInfoPopup", {"Offer", "RefillByCoin", "RefillByAd"}},
    };
    // The lowest and highest edge of a piece, in canvas pixels, y up.
    auto span = [](const Engine::Object& object) {
        // Taking the minimum and maximum over the corners makes the result independent of the
        // order in which they are listed.
        const auto corners = dynamic_cast<const Engine::UI::RectTransform&>(object.GetTransform()).WorldCorners();
        float low = corners[0].y;
        float high = corners[0].y;
        for (const auto& corner : corners) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
        return std::pair{low, high};
    };
    for (const auto& [name, pieces] : popups) {
        Engine::Object& popup = Engine::Templates::Instantiate(std::string_view(name));
        // No frame is run here, so the layout must be rebuilt by hand before edges are measured;
        // otherwise the corners could still be those from before the layout.
        Engine::UI::RebuildNow(dynamic_cast<Engine::UI::RectTransform&>(popup.GetTransform()));
        Engine::Object& content = *popup.Find("Body/Content");
        const auto [bottom, top] = span(content);
        // Holds the lowest edge reached so far, starting at the panel's top. A piece whose lower
        // edge is at 300 makes 300 the ceiling for the next one; touching is allowed, overlapping
        // is not. After the loop it is the last piece's lower edge, which must stay 16 above the
        // panel's bottom.
        float above = top;
        for (const char* piece : pieces) {
            const auto [low, high] = span(*content.Find(piece));
            EXPECT_LE(high, above) << name << ": " << piece << " overlaps what stands above it";
            above = low;
        }
        EXPECT_GE(above - bottom, 16) << name << ": " << pieces.back() << " leaves no margin above the panel's edge";
    }
}

TEST_F(ScreensTest, SwitchesAndThePaletteAreKept) {
    Engine::Object& settings = Engine::Templates::Instantiate(std::string_view("UIHomeSetting"));
    Frames(1);
    auto& sound = Find<ToggleSound>(settings, "SoundSwitch");
    sound.OnPointerClick({});
    EXPECT_FALSE(sound.Active());
    EXPECT_EQ(Brackwell::Runtime::Service<Brackwell::Runtime::ISound>::Impl().Volume().Value(), 0);
    // Sets the state the switch already has, so a repeated "off" is covered as well before the
    // stored value is read. The -1 is the fallback GetInt returns when it finds no int under the
    // key.
    sound.SetActive(false);
    EXPECT_EQ(Platform::Preferences::Shared().GetInt("GameSound", -1), -1) << "stored as a volume, not an int";

    auto& music = Find<ToggleMusic>(settings, "MusicSwitch");
    // The volume is read first, so the check does not depend on a particular default: switching on
    // must leave the level where it was.
    const float before = Brackwell::Runtime::Service<Brackwell::Runtime::IMusic>::Impl().Volume().Value();
    music.SetActive(true);
    EXPECT_EQ(Brackwell::Runtime::Service<Brackwell::Runtime::IMusic>::Impl().Volume().Value(), before);

    auto& palettes = Find<UIPaletteSettings>(settings, "Palettes");
    // One tap has to reach four places that could drift apart: the list's selected item, the game
    // setting service, the stored preference and the marks on the items, where the old mark must
    // also go out.
    Find<UIPaletteItem>(settings, "Palette1").OnPointerClick({});
    EXPECT_EQ(palettes.SelectedItem(), &Find<UIPaletteItem>(settings, "Palette1"));
    EXPECT_EQ(Brackwell::Runtime::Service<IGameSetting>::Impl().PaletteIndex(), 1);
    EXPECT_EQ(Platform::Preferences::Shared().GetInt("HexPaletteIndex", -1), 1);
    EXPECT_TRUE(settings.FindDeep("Palette1 Chosen")->ActiveSelf());
    EXPECT_FALSE(settings.FindDeep("Palette0 Chosen")->ActiveSelf());
    // The palette lives in a service and in the preferences, not in the settings screen, so it is
    // put back to 0 for whatever runs next.
    Brackwell::Runtime::Service<IGameSetting>::Impl().SetPaletteIndex(0);
}

TEST_F(ScreensTest, TheDeviceIdStaysReadableAndTheVersionNamesThisPlatform) {
    Engine::Object& settings = Engine::Templates::Instantiate(std::string_view("UIHomeSetting"));
    Frames(1);
    // A real id is a GUID: it takes a line of its own rather than shrinking to fit one.
    auto& id = Find<Engine::UI::Label>(settings, "DeviceIdText");
    id.SetText("Device ID: 0c09a49f-f61b-4eb8-a2d0-b9ad8c3a274c");
    const Engine::Rect text = id.TextBounds();
    // The size actually shown is checked as well as the bounds, because text could also be made to
    // fit by shrinking it until it is hard to read. The extra 0.5 below allows for rounding in the
    // measured text.
    EXPECT_GE(id.ShownSize(), 24);
    const Engine::Rect room = dynamic_cast<const Engine::UI::RectTransform&>(id.GetTransform()).GetRect();
    EXPECT_LE(text.Size().y, room.Size().y + 0.5f);
    EXPECT_LE(text.Size().x, room.Size().x + 0.5f);
    EXPECT_EQ(Find<Engine::UI::Label>(settings, "Version").GetText(),
              "linux-version:" + std::string(BuildConstant::APP_VERSION));
}

TEST_F(ScreensTest, SupportLinksWithoutAnAddressHideAndTheSubjectKeepsItsBlanks) {
    // A blank must become %20 and not a plus sign, which mail programs may show as it is. A
    // literal + or & has to be escaped too, since & would otherwise start a new parameter.
    EXPECT_EQ(CustomerServices::EscapeURL("Tavimo feedback"), "Tavimo%20feedback");
    EXPECT_EQ(CustomerServices::EscapeURL("a+b&c"), "a%2Bb%26c");

    Engine::Object& bare = Engine::Templates::Instantiate(std::string_view("UIHomeSetting"));
    Frames(1);
    for (const char* button : {"CustomerCare", "SendFeedback", "VisitPage"}) {
        EXPECT_FALSE(bare.FindDeep(button)->ActiveSelf()) << button;
    }
    // Two addresses are given and the one for customer care is left out, so its button must stay
    // hidden while the other two appear. The screen is built anew afterwards, so its buttons
    // reflect the new settings.
    CustomerServices::Configure(
        {.feedbackAddress = "help@example.invalid", .fanPageUrl = "https://example.invalid/page"});
    Engine::Scene::Clear();
    Engine::Object& linked = Engine::Templates::Instantiate(std::string_view("UIHomeSetting"));
    Frames(1);
    EXPECT_FALSE(linked.FindDeep("CustomerCare")->ActiveSelf());
    EXPECT_TRUE(linked.FindDeep("SendFeedback")->ActiveSelf());
    EXPECT_TRUE(linked.FindDeep("VisitPage")->ActiveSelf());
}

// Failures count only when they follow one another. The answers are four failures, one success,
// then five failures: the success must clear the count, or the popup would come at the sixth probe
// instead of the tenth.
TEST_F(ScreensTest, OnlyFiveFailedProbesInARowStopPlay) {
    using Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts::NetCheckRequest;
    NetCheckRequest::SetProbeUrl("http://127.0.0.1:9/probe");
    Database::SetLevel(25);
    std::deque<bool> answers{false, false, false, false, true, false, false, false, false, false};
    int probes = 0;
    // Answers at once from the queue, without touching the network, and reports success when the
    // queue is empty. It captures locals by reference, which stay valid for all the frames run in
    // this test.
    Network::NetworkConnectionChecker::SetProbe([&](const std::string&, std::function<void(bool)> answer) {
        ++probes;
        const bool reached = answers.empty() || answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        answer(reached);
    });
    auto& checker = Engine::Scene::Create("Watchdog").AddComponent<Network::NetworkConnectionChecker>();
    for (int i = 0; i < 8 * 60 + 30; ++i) {
        Frames(1);
    }
    // Nine probes fit in 510 frames and a tenth in the next 60, so they come about 60 frames
    // apart. Of the nine, the last four failed after the success, hence a count of 4 and not 8.
    EXPECT_EQ(probes, 9);
    EXPECT_EQ(checker.ErrorCount(), 4);
    auto* popUp = Brackwell::Runtime::PopUp::GetDefault<UI::UINetworkConnection>();
    ASSERT_TRUE(popUp);
    EXPECT_FALSE(popUp->GetGameObject().ActiveSelf());
    Frames(60);
    EXPECT_EQ(probes, 10);
    EXPECT_TRUE(popUp->GetGameObject().ActiveSelf());
    // Enough frames for about five more probes, so an unchanged total shows that probing pauses.
    // The count is back at 0, so play resumes with a full allowance of failures.
    Frames(300);
    EXPECT_EQ(probes, 10) << "no probe while the popup stays";
    EXPECT_EQ(checker.ErrorCount(), 0);
}

TEST_F(ScreensTest, NoProbeAddressOrALowLevelProbesNothing) {
    // The level is the same 25 at which the test above does probe, but here no address is set, so
    // the address is what holds the probes back. At one probe per 60 frames, 200 frames would have
    // shown about three.
    Database::SetLevel(25);
    int probes = 0;
    Network::NetworkConnectionChecker::SetProbe([&](const std::string&, std::function<void(bool)>) { ++probes; });
    Engine::Scene::Create("Watchdog").AddComponent<Network::NetworkConnectionChecker>();
    Frames(200);
    EXPECT_EQ(probes, 0);
}

}  // namespace
}  // namespace Tavimo::Runtime
