/*
 * Compares the rules of four singleton bases: which of two copies wins, what happens to the loser,
 * and when the instance becomes empty or is made on demand. Components are created in a small
 * scene, and the instance is then compared by address with the expected one. Creation handlers run
 * when an object becomes active, so some tests build under an inactive root to control that
 * moment.
 */
#include "framework/singletons/Singleton.h"

#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "framework/singletons/MonoSingleton.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <gtest/gtest.h>

namespace {

using Engine::Object;
using Engine::Scene;

class Manager : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<Manager> {};
class Effects : public Pennick::MonoSingleton<Effects> {};

/// Counts how often its own creation work ran, duplicates included.
class Connection : public Singleton<Connection> {
public:
    // Kept for the whole process and never reset. The test that expects 2 therefore has to run
    // before any other test creates a Connection.
    static inline int created = 0;
    int state = 0;

protected:
    void OnCreate() override {
        // The base call settles which copy stays. Control returns here even for the loser, so the
        // count rises for it as well.
        Singleton<Connection>::OnCreate();
        ++created;
    }
};

class Player : public SingletonDontDestroy<Player> {
public:
    int state = 0;
};

/// Reads `Connection` from its own creation handler.
class Reader : public Engine::Component {
public:
    // Static, so the test can read it without holding on to the reader component.
    static inline Connection* seen = nullptr;

protected:
    void OnCreate() override { seen = &Connection::Instance(); }
};

class SingletonTest : public testing::Test {
protected:
    void TearDown() override { Scene::Clear(); }
};

TEST_F(SingletonTest, TheFirstSerializedSingletonWinsAndOnlyItsDestructionEmptiesIt) {
    Manager& first = Scene::Create("first").AddComponent<Manager>();
    Object& secondObject = Scene::Create("second");
    Manager& second = secondObject.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_FALSE(second.Destroyed());
    // The second copy was never the instance, so its end must leave the first in place.
    Scene::DestroyImmediate(secondObject);
    EXPECT_EQ(Manager::Instance(), &first);
    Scene::DestroyImmediate(first.GetObject());
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, TheLastMonoSingletonWinsAndAnyDestructionEmptiesIt) {
    Effects& first = Scene::Create("first").AddComponent<Effects>();
    Effects& second = Scene::Create("second").AddComponent<Effects>();
    EXPECT_EQ(Effects::Instance, &second);
    // The instance is the second one here, yet destroying the first still empties it.
    Scene::DestroyImmediate(first.GetObject());
    EXPECT_FALSE(Effects::Instance);
}

TEST_F(SingletonTest, ASecondSingletonLosesItsComponentAtOnceButRunsItsOwnCreationWork) {
    Connection& first = Scene::Create("first").AddComponent<Connection>();
    Object& secondObject = Scene::Create("second");
    Connection& second = secondObject.AddComponent<Connection>();
    EXPECT_TRUE(second.Destroyed());
    // Only the component is lost; the object that carried it stays.
    EXPECT_FALSE(secondObject.Destroyed());
    EXPECT_EQ(Connection::created, 2);
    EXPECT_EQ(&Connection::Instance(), &first);
}

TEST_F(SingletonTest, AMissingSingletonIsMadeBareAndIsNullNeverMakesOne) {
    EXPECT_TRUE(Connection::IsNull());
    // An empty scene after IsNull shows that asking did not create anything.
    EXPECT_TRUE(Scene::Roots().empty());
    Connection& made = Connection::Instance();
    EXPECT_FALSE(Connection::IsNull());
    EXPECT_EQ(&Connection::Instance(), &made);
    EXPECT_EQ(Scene::Roots().size(), 1u);
}

TEST_F(SingletonTest, ASingletonReadBeforeItsOwnCreationIsFoundInTheSceneNotMade) {
    // With the root inactive, no creation handler runs while the scene is being put together.
    Object& root = Scene::Create("scene", nullptr, false);
    Scene::Create("reader", &root).AddComponent<Reader>();
    Connection& placed = Scene::Create("connection", &root).AddComponent<Connection>();
    // Activation reaches the reader, which was added first, before the connection has run its own
    // creation. Instance must then search the scene, or a second Connection would appear beside
    // the placed one.
    root.SetActive(true);
    EXPECT_EQ(Reader::seen, &placed);
    EXPECT_EQ(&Connection::Instance(), &placed);
    EXPECT_EQ(Scene::FindAll<Connection>().size(), 1u);
}

TEST_F(SingletonTest, AKeptSingletonOutlivesTheSceneAndItsLaterCopyDestroysItsObject) {
    Player& first = Scene::Create("boot").AddComponent<Player>();
    first.state = 7;
    // Stands in for loading a scene file: the new scene brings its own Player, as happens when a
    // scene containing the singleton is entered again.
    Scene::SetLoader([](const std::string&) { Scene::Create("home copy").AddComponent<Player>(); });
    Scene::Load("Home");
    Engine::Loop::Step(1.0f / 60);
    const auto players = Scene::FindAll<Player>();
    // An assertion and not an expectation, because the next line indexes the list.
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0], &first);
    EXPECT_EQ(Player::Instance().state, 7);
    EXPECT_EQ(Scene::FindObject("home copy"), nullptr);
}

}  // namespace
