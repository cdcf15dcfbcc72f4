/*
 * Checks city building on the home screen, from the cost table up to the widgets. City, building
 * and fill are all worked out from one stored number, the bricks ever built, so the manager tests
 * write a record first and then create or initialize the manager from it. Presses change the
 * manager's own counts, and the record follows when it saves. Browsing changes the city shown but
 * not the one under construction. Frames run between steps because tweens and screen changes take
 * time to finish.
 */
#include "HomeFixture.h"
#include "engine/ui/Canvas.h"
#include "home/buildings/BuildingController.h"
#include "home/buildings/HoldClickableButton.h"
#include "home/buildings/RemainBrickLabel.h"
#include "home/collection/CitiesCollection.h"
#include "net/config/GameConfigs.h"

namespace Tavimo::Runtime {
namespace {

using CitiesTest = HomeFixture;

TEST(BuildingCostsTest, TheBricksEverBuiltGiveTheCityTheBuildingAndItsFill) {
    const HomeBuildingConfig config;
    struct Case {
        int total, city, building, bricks;
    };
    // The total is used up building by building: 500 less 200 for the first leaves 300, and less
    // 230 for the second leaves 70 in building 2. A total that exactly pays for a building belongs
    // to the next one, so 200 opens building 1 with 0 bricks and 1650 opens city 1. At 26910
    // nothing is left to build: the city stays 5, the building index is one past the last and the
    // bricks are -1.
    for (const Case c : {Case{0, 0, 0, 0},
                         {199, 0, 0, 199},
                         {200, 0, 1, 0},
                         {500, 0, 2, 70},
                         {1650, 1, 0, 0},
                         {26909, 5, 5, 1339},
                         {26910, 5, 6, -1}}) {
        // Neither output can be -9 as an answer, so one left unwritten shows up.
        int city = -9;
        int building = -9;
        EXPECT_EQ(config.GetCurrentBuildingBrick(c.total, city, building), c.bricks) << c.total;
        EXPECT_EQ(city, c.city) << c.total;
        EXPECT_EQ(building, c.building) << c.total;
    }
    EXPECT_EQ(config.GetCurrentCityIndex(4379), 1);
    EXPECT_EQ(config.GetCurrentCityIndex(4380), 2);
    EXPECT_EQ(config.GetCurrentCityIndex(26910), 5) << "all complete answers the last city";
    // The percentage is of the whole city, finished buildings included: 200 + 230 + 70 is 500 of
    // 1650 bricks, or 30.3, given as 30.
    EXPECT_EQ(config.GetCurrentCityCompletedPercent(0, 2, 70), 30);
    // A city past the last and a negative building both cost 0.
    EXPECT_EQ(config.GetBuildingCost(6, 0), 0);
    EXPECT_EQ(config.GetBuildingCost(0, -1), 0);

    HomeBuildingConfig broken;
    broken.buildingsCost = "not a table";
    int city = 0;
    int building = 0;
    // An unreadable table gives -1, the same answer as when every city is complete, so -1 alone
    // does not tell the two apart.
    EXPECT_EQ(broken.GetCurrentBuildingBrick(10, city, building), -1);
    EXPECT_EQ(broken.GetBuildingCost(0, 0), 0);
}

TEST_F(CitiesTest, EachPressUsesAtMostTheBricksOwnedAndWhatTheBuildingStillMisses) {
    // The first number is the bricks owned, the second the bricks ever built.
    Record(3, 0);
    HomeBuildingManager& manager = MakeCity();
    Frames(2);
    bool completed = false;
    // With 3 bricks owned, the first press takes 2 and the second only the 1 that is left. The
    // third finds none and changes nothing.
    manager.ProcessFillBuilding(2, completed);
    manager.ProcessFillBuilding(2, completed);
    EXPECT_EQ(manager.Brick(), 0);
    EXPECT_EQ(manager.CurrentBuildingBrick(), 3);
    manager.ProcessFillBuilding(2, completed);
    EXPECT_EQ(manager.CurrentBuildingBrick(), 3);
    EXPECT_EQ(Database::BuildingBrick(), 0) << "bricks reach the record only when the manager saves";
    manager.SaveData();
    EXPECT_EQ(Database::BuildingBrick(), 3);
    EXPECT_EQ(Database::Brick(), 0);

    Record(5, 199);
    // The manager still holds the counts of the first part, so it has to read the new record
    // before the next press.
    manager.Initialize(false);
    BuildingController* first = manager.CurrentBuilding();
    manager.ProcessFillBuilding(2, completed);
    // The flag reports a finished city. Finishing a building, as here, leaves it false.
    EXPECT_FALSE(completed);
    EXPECT_EQ(manager.Brick(), 4) << "a building missing one brick takes one";
    EXPECT_NE(manager.CurrentBuilding(), first);
    EXPECT_EQ(manager.CurrentBuildingBrick(), 0);
    EXPECT_EQ(Database::BuildingBrick(), 200) << "a finished building saves";
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetObject().ActiveSelf());
}

TEST_F(CitiesTest, TheLastBrickOfACityGrantsItsGiftAndTheNextCityTakesItsPlace) {
    // The first city takes 1650 bricks, so one is missing, and a press of 2 spends 1 of the 10.
    Record(10, 1649);
    // The amounts before the press are noted because the checks below compare what was gained, not
    // totals.
    const int coins = Database::Coin();
    const int hearts = Database::HeartData().heartCount;
    const int swaps = Database::SwapAmount();
    const int hammers = Database::HammerAmount();
    const int undos = Database::UndoAmount();
    HomeBuildingManager& manager = MakeCity();
    Frames(2);
    CityController* newYork = manager.CurrentCity();
    ASSERT_TRUE(newYork);
    EXPECT_EQ(newYork->cityName, "New York");
    bool completed = false;
    manager.ProcessFillBuilding(2, completed);
    EXPECT_TRUE(completed);
    ASSERT_TRUE(manager.CurrentCity());
    EXPECT_EQ(manager.CurrentCity()->cityName, "San Francisco");
    EXPECT_EQ(HomeBuildingManager::currentCityCompletedPercent, 0);
    EXPECT_EQ(manager.Brick(), 9);
    EXPECT_EQ(Database::BuildingBrick(), 1650) << "bricks ever built count on across cities";
    EXPECT_EQ(Database::Coin(), coins + 300);
    EXPECT_EQ(Database::SwapAmount(), swaps + 1);
    EXPECT_EQ(Database::HammerAmount(), hammers + 1);
    EXPECT_EQ(Database::UndoAmount(), undos + 1);
    EXPECT_GE(Database::HeartData().heartCount, hearts);
    // The next city is current at once, while the old one is given time to leave before it is
    // expected to be hidden.
    Frames(30);
    EXPECT_FALSE(newYork->GetObject().ActiveSelf());
}

TEST_F(CitiesTest, EveryCityCompleteStopsBuildingAndShowsTheContinueButton) {
    // 26910 is the sum of all costs. The last city stays current so there is something to show,
    // but there is no current building, and code that asks for one has to expect null.
    Record(40, 26910);
    HomeBuildingManager& manager = MakeCity();
    Frames(2);
    EXPECT_TRUE(HomeBuildingManager::isAllCitiesCompleted);
    EXPECT_EQ(manager.CurrentBuilding(), nullptr);
    ASSERT_TRUE(manager.CurrentCity());
    EXPECT_EQ(manager.CurrentCity()->cityName, "London");
    screen->Show();
    bool completed = false;
    manager.ProcessFillBuilding(2, completed);
    // A press with nothing left to build must not use up bricks the player still owns.
    EXPECT_EQ(manager.Brick(), 40);
    EXPECT_EQ(Database::BuildingBrick(), 26910);
    EXPECT_FALSE(screen->GetObject().FindDeep("BuildHold")->ActiveSelf());
    EXPECT_TRUE(screen->GetObject().FindDeep("ContinueButton")->ActiveSelf());
}

TEST_F(CitiesTest, BrowsingReachesTheFinishedCitiesAndTheOneUnderConstructionOnly) {
    // 8195 bricks put the construction in city 3, which leaves cities 0 to 2 finished and 4 and 5
    // locked.
    Record(0, 8190 + 5);
    HomeBuildingManager& manager = MakeCity();
    Frames(2);
    screen->Show();
    Frames(2);
    auto& cities = *CityCollection::CitiesCollection::Instance;
    EXPECT_EQ(cities.ActiveCityIndex(), 3);
    Engine::Object& controls = *screen->GetObject().FindDeep("BuildControls");
    // The repeated 0 is a step back from the first city, which stays where it is. The 40 frames
    // let each change of city end before the next begins.
    for (int expected : {2, 1, 0, 0}) {
        cities.OnShowPreviousCity();
        Frames(40);
        EXPECT_EQ(cities.ActiveCityIndex(), expected);
        EXPECT_FALSE(controls.ActiveSelf());
    }
    EXPECT_EQ(manager.CurrentShowCity()->cityName, "New York");
    cities.ShowCityByIndex(5);
    EXPECT_EQ(cities.ActiveCityIndex(), 0) << "a locked city cannot be shown";
    // Stepping forward stops at the city under construction, hence the second 3. The build
    // controls come back there, as they belong to the city that can still take bricks.
    for (int expected : {1, 2, 3, 3}) {
        cities.OnShowNextCity();
        Frames(40);
        EXPECT_EQ(cities.ActiveCityIndex(), expected);
    }
    EXPECT_TRUE(controls.ActiveSelf());
    EXPECT_EQ(manager.CurrentShowCity(), manager.CurrentCity());

    // The screen is closed while it shows a finished city, so the return to the current one is the
    // work of closing.
    cities.ShowCityByIndex(1);
    Frames(40);
    screen->Close();
    Frames(40);
    EXPECT_EQ(manager.CurrentShowCity(), manager.CurrentCity()) << "leaving the screen brings the city back";
    EXPECT_EQ(cities.ActiveCityIndex(), 3);
}

TEST_F(CitiesTest, ALockedRowShakesAndChangesNothing) {
    // 4380 bricks open city 2, so row 5 is locked and row 0 can be chosen.
    Record(0, 4380);
    MakeCity();
    Frames(2);
    screen->Show();
    // The list shows the rows its window holds: the screen takes a phone's window.
    Engine::UI::FitCanvases({1080, 1920});
    Engine::Object& list = *screen->GetObject().FindDeep("CityList");
    list.SetActive(true);
    Frames(2);
    auto* view = list.GetComponentInChildren<CityCollection::CitiesCollectionListView>();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Items().size(), 6u);
    CityCollection::CitiesCollectionItem& locked = *view->Items()[5];
    EXPECT_FALSE(locked.IsUnlocked());
    locked.OnPointerClick({});
    Frames(2);
    EXPECT_TRUE(Engine::Tweens::IsTweening(locked.GetObject().FindDeep("RowLock")->GetTransform()));
    EXPECT_EQ(CityCollection::CitiesCollection::Instance->ActiveCityIndex(), 2);
    // The same click on an unlocked row does change the city, which shows that the lock stopped
    // the first one.
    view->Items()[0]->OnPointerClick({});
    EXPECT_EQ(CityCollection::CitiesCollection::Instance->ActiveCityIndex(), 0);
}

TEST_F(CitiesTest, HoldingBuildsAfterTheDelayThenRepeatsAndTheShortDelayStays) {
    HoldClickableButton& button = Engine::Scene::Create("Hold").AddComponent<HoldClickableButton>();
    int clicks = 0;
    int holds = 0;
    Engine::Tracked owner;
    button.OnClicked.Subscribe(owner, [&] { ++clicks; });
    button.OnHoldClicked.Subscribe(owner, [&] { ++holds; });
    button.OnPointerDown({});
    // At 60 frames a second, 44 frames are about 0.73 s, just short of the first delay. The next
    // 60 carry the hold past it and leave nearly a second for repeats.
    Frames(44);
    EXPECT_EQ(holds, 0) << "nothing before 0.75 s";
    Frames(60);
    EXPECT_GE(holds, 20);
    button.OnPointerUp({});
    EXPECT_EQ(clicks, 1) << "the release builds once more";
    const int before = holds;
    button.OnPointerDown({});
    // Six frames are 0.1 s, far less than the first delay. Holds counted here can only come from
    // the short repeat delay, which is kept from the press before.
    Frames(6);
    button.OnPointerUp({});
    EXPECT_GE(holds - before, 2) << "the repeat delay is never set back";
    EXPECT_EQ(clicks, 2);
}

TEST_F(CitiesTest, TheMissingBricksLabelClimbsInSteps) {
    Engine::Object& object =
        Engine::Templates::Instantiate(boost::json::parse(R"({"name": "L", "components": [{"$type": "RemainBrickLabel",
                              "labelPositions": [0, 10, 20, 30, 40]}]})"));
    auto& label = *object.GetComponent<RemainBrickLabel>();
    // A fill of 0.4 picks entry 2 of the five positions, so the label ends at 20. The state is set
    // at once, while the height is read after the label has had time to move.
    label.UpdateLabelPosition(0.4f);
    EXPECT_EQ(label.CurrentState(), 2);
    Frames(60);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 20);
    // A fill above 1 is held to the last position instead of reading past the list.
    label.UpdateLabelPosition(1.5f);
    Frames(60);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 40);
}

}  // namespace
}  // namespace Tavimo::Runtime
