#include "board/BoardFixture.h"
#include "board/level/LevelSource.h"
#include "engine/assets/Assets.h"
#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/world/Animation.h"
#include "engine/world/LineRenderer.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "platform/Preferences.h"
#include "session/tutorial/BeginnerTutorial.h"
#include "session/tutorial/LevelTutorial.h"
#include "session/tutorial/TutorialProvider.h"

#include <set>

namespace Tavimo::Runtime::Tutorials {
namespace {

using enum HexColor;

class TutorialsTest : public BoardFixture {};

TEST_F(TutorialsTest, TheFirstLevelScriptsItsFirstStacksOnlyAsABuiltInLevel) {
    auto level = LoadLevelAssetFromAddressable::LoadBuiltIn(1);
    ASSERT_NE(dynamic_cast<LevelTutorial*>(level.get()), nullptr);
    auto* spawn = dynamic_cast<SpawnTutorial*>(level->spawn.get());
    ASSERT_NE(spawn, nullptr);
    spawn->Initialize();
    EXPECT_EQ(spawn->Make(0), (std::vector<HexColor>{RED, RED, RED}));
    EXPECT_EQ(spawn->Make(0), (std::vector<HexColor>{BLUE, BLUE, BLUE, RED, RED}));
    for (size_t i = 2; i < spawn->tutorialSpawn.size(); ++i) {
        spawn->Make(0);
    }
    // Past the script the level's own draw takes over: red or blue runs.
    for (const HexColor color : spawn->Make(0)) {
        EXPECT_TRUE(color == RED || color == BLUE);
    }
    // The same file from the server is a plain level that still scripts its stacks.
    const auto path = Engine::Assets::Find("level 1", Engine::Assets::Kind::Level);
    ASSERT_TRUE(path);
    auto served = ReadLevelFile(Engine::Assets::ReadText(*path), "served");
    EXPECT_EQ(dynamic_cast<ScriptedLevel*>(served.get()), nullptr);
    EXPECT_NE(dynamic_cast<SpawnTutorial*>(served->spawn.get()), nullptr);
}

TEST_F(TutorialsTest, TheArcDrawsTwelvePointsAndLeavesItsEndOut) {
    Engine::Object& object = Engine::Scene::Create("Arc");
    auto& arc = object.AddComponent<BezierLineRenderer>();
    const Engine::Vector3 start(0, 0.2f, -4);
    const Engine::Vector3 end(1.5f, 0.2f, 1);
    const auto points = arc.Points(start, end);
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points.front(), start);
    EXPECT_GT(glm::distance(points.back(), end), 0.01f);
    // The control point rises to the height: the middle of the arc stands above both ends.
    EXPECT_GT(points[6].y, 0.5f);
}

TEST_F(TutorialsTest, TheHintGoesBesideTheMostMatchingStacks) {
    LevelManager& manager = MakeManager();
    // A row 0-1-2-3-4: red on 0 and 2 makes tile 1 the best place for red, the first of equals in board order.
    manager.LoadTestLevel(MakeLevel({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{1}, {0, 2}, {1, 3}, {2, 4}, {3}}));
    Stack(manager, 0, {RED});
    Stack(manager, 2, {RED});
    Stack(manager, 4, {BLUE});
    bool none = false;
    EXPECT_EQ(BeginnerTutorial::Target(*manager.GetBoardEntity(), RED, none), (*manager.GetBoardEntity())[1]);
    EXPECT_EQ(BeginnerTutorial::Target(*manager.GetBoardEntity(), BLUE, none), (*manager.GetBoardEntity())[3]);
    // A colour found only beside full tiles gives no hint; a colour on no tile a random free one.
    Stack(manager, 1, {GREEN});
    Stack(manager, 3, {GREEN});
    EXPECT_EQ(BeginnerTutorial::Target(*manager.GetBoardEntity(), RED, none), nullptr);
    EXPECT_TRUE(none);
}

// The hand floats at one fixed offset over every point of the arc, wherever the camera stands.
TEST_F(TutorialsTest, TheHandTravelsAtAFixedOffsetOverTheArc) {
    Database::SetLevel(1);
    Engine::Templates::Instantiate(std::string_view("InGame"));
    Frames(2);
    LevelManager::Instance()->LoadLevel(1);
    Engine::Object* hand = nullptr;
    for (int frame = 0; frame < 1200 && !(hand && hand->ActiveSelf()); ++frame) {
        Frames(1);
        hand = BeginnerTutorial::Instance ? BeginnerTutorial::Instance->GetObject().Find("Hand") : nullptr;
    }
    ASSERT_TRUE(hand && hand->ActiveSelf()) << "no hint was shown";
    const auto& arc = BeginnerTutorial::Instance->GetObject().Find("Arc")->GetComponent<Engine::World::LineRenderer>();
    ASSERT_FALSE(arc->points.empty());
    const Engine::Vector3 offset = hand->GetTransform().Position() - arc->points.front();
    EXPECT_NEAR(offset.x, 0, 1e-4f);
    EXPECT_NEAR(offset.y, 4, 1e-4f);
    EXPECT_NEAR(offset.z, -2.1f, 1e-4f);
}

TEST_F(TutorialsTest, KeysWaitForTheLevelAndAreRememberedOnlyWhenShown) {
    Engine::Object& object = Engine::Scene::Create("Tutorials");
    auto& provider = object.AddComponent<TutorialProvider>();
    auto& service = Brackwell::Runtime::Service<ITutorialProvider>::Impl();
    ASSERT_EQ(&service, static_cast<ITutorialProvider*>(&provider));
    service.QueueShowTutorial("TUT_NO_SUCH_KIND");
    service.QueueShowTutorial("TUT_RAINBOW_POWER_UP");
    Engine::Signals::Broadcast(LevelSignal{});
    Frames(60);
    auto& prefs = Platform::Preferences::Shared();
    EXPECT_FALSE(prefs.HasKey("TUT_RAINBOW_POWER_UP")) << "not before the wait after the level start";
    Frames(180);
    EXPECT_TRUE(prefs.HasKey("TUT_RAINBOW_POWER_UP"));
    EXPECT_FALSE(prefs.HasKey("TUT_NO_SUCH_KIND"));
    EXPECT_TRUE(provider.Queued().empty());
    Engine::Scene::DestroyImmediate(object);
    // Without a live provider keys are lost, and asked for again at the next level.
    Brackwell::Runtime::Service<ITutorialProvider>::Impl().QueueShowTutorial("TUT_GLASS_TILE");
    EXPECT_FALSE(prefs.HasKey("TUT_GLASS_TILE"));
}

// Every kind that asks for a first-time explanation has one: its entry builds its own icon in the popup and plays a
// clip the popup knows. A key without an entry would be dropped without a word.
TEST_F(TutorialsTest, EveryTileKindWithATutorialKeyHasItsExplanation) {
    std::vector<std::string> keys;
    for (const Engine::Types::Entry* entry : Engine::Types::All()) {
        if (!entry->addComponent || entry->createObject) {
            continue;
        }
        Engine::Object& holder = Engine::Scene::Create(entry->name, nullptr, false);
        if (const auto* kind = dynamic_cast<const IRequireTutorial*>(&entry->addComponent(holder))) {
            keys.push_back(kind->TutorialKey());
        }
        Engine::Scene::DestroyImmediate(holder);
    }
    ASSERT_NE(std::find(keys.begin(), keys.end(), "TUT_GLASS_TILE"), keys.end()) << "the kinds were not found";
    auto* popUp = Engine::Templates::Instantiate(std::string_view(ObjectiveTutorialPopup::PATH))
                      .GetComponent<ObjectiveTutorialPopup>();
    ASSERT_NE(popUp, nullptr);
    Engine::Object* icon = popUp->GetObject().Find("Body/Content/Icon");
    ASSERT_NE(icon, nullptr);
    auto* demo = icon->GetComponent<Engine::World::Animation>();
    ASSERT_NE(demo, nullptr);
    std::set<std::string> icons;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const TutorialConfig::Config* entry = TutorialConfig::LoadDefault().Get(key);
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->instruction.empty());
        ASSERT_TRUE(Engine::Assets::Find(entry->iconPrefab, Engine::Assets::Kind::Template));
        EXPECT_TRUE(icons.insert(entry->iconPrefab).second) << "another kind shows " << entry->iconPrefab;
        popUp->Setup(entry->iconPrefab, entry->instruction, entry->overrideClip);
        Frames(1);
        ASSERT_EQ(icon->ChildCount(), 1u);
        EXPECT_EQ(icon->Child(0).Name(), entry->iconPrefab);
        EXPECT_TRUE(demo->Find(entry->overrideClip)) << entry->overrideClip;
    }
}

}  // namespace
}  // namespace Tavimo::Runtime::Tutorials
