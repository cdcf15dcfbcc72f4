/*
 * Checks which implementation answers for an interface: a registered component, or the default
 * named by the interface's DefaultService. Components answer with their object's name and the
 * default with "offline", so the greeting shows who is in charge. The default's build count is
 * shared by the whole process, and the scene is cleared after each test.
 */
#include "framework/services/Service.h"

#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "framework/services/MonoService.h"
#include "framework/services/ServiceManager.h"

#include <gtest/gtest.h>

namespace Brackwell::Runtime {
namespace {

// No test resets this, so the zero expected below holds only while nothing in the process has
// asked for the default before.
int defaultsBuilt = 0;

// Declared early because the interface names its default, while the default derives from the
// interface.
class DummyGreeter;

class IGreeter {
public:
    using DefaultService = DummyGreeter;
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class DummyGreeter : public IGreeter {
public:
    DummyGreeter() { ++defaultsBuilt; }
    std::string Greet() const override { return "offline"; }
};

class LiveGreeter : public Tavimo::Runtime::MonoService<IGreeter>, public IGreeter {
public:
    std::string Greet() const override { return Name(); }
};

class ManagedGreeter : public Engine::Component, public IService<IGreeter>, public IGreeter {
public:
    std::string Greet() const override { return Name(); }
};

class ServiceTest : public testing::Test {
protected:
    void TearDown() override { Scene::Clear(); }
    using Scene = Engine::Scene;
};

TEST_F(ServiceTest, TheDefaultIsBuiltOnceAtFirstUseEvenWhenThatIsAnUnregistration) {
    EXPECT_EQ(defaultsBuilt, 0);
    Service<IGreeter>::Set(nullptr);
    EXPECT_EQ(defaultsBuilt, 1);
    EXPECT_EQ(Service<IGreeter>::Impl().Greet(), "offline");
    Scene::Create("live").AddComponent<LiveGreeter>();
    EXPECT_EQ(Service<IGreeter>::Impl().Greet(), "live");
    // The live object still exists here, so clearing the registration is enough to bring the
    // default back.
    Service<IGreeter>::Set(nullptr);
    EXPECT_EQ(Service<IGreeter>::Impl().Greet(), "offline");
    EXPECT_EQ(defaultsBuilt, 1);
}

TEST_F(ServiceTest, OfTwoLiveServicesTheLastWinsAndDestroyingEitherLetsTheDefaultAnswer) {
    for (const char* destroyed : {"first", "second"}) {
        Engine::Object& first = Scene::Create("first");
        first.AddComponent<LiveGreeter>();
        Engine::Object& second = Scene::Create("second");
        second.AddComponent<LiveGreeter>();
        EXPECT_EQ(Service<IGreeter>::Impl().Greet(), "second");

        // The string_view makes this compare text, not pointers. Destroying "first" clears the
        // registration too, although "second" was the one answering.
        Scene::DestroyImmediate(std::string_view(destroyed) == "first" ? first : second);
        EXPECT_FALSE(Service<IGreeter>::Registered()) << destroyed;
        EXPECT_EQ(Service<IGreeter>::Impl().Greet(), "offline") << destroyed;
        // TearDown runs only after both passes, so the survivor of this pass has to go here.
        Scene::Clear();
    }
}

TEST_F(ServiceTest, AManagerRegistersInactiveChildrenAndUnregistersThemWhenDestroyed) {
    Engine::Object& root = Scene::Create("services", nullptr, false);
    Engine::Object& child = Scene::Create("managed", &root, false);
    child.AddComponent<ManagedGreeter>();
    root.AddComponent<ServiceManager>();
    // The child's own flag keeps it inactive, so its registration must come from the manager and
    // not from its own activation.
    root.SetActive(true);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(Service<IGreeter>::Impl().Greet(), "managed");

    Scene::DestroyImmediate(root);
    EXPECT_EQ(Service<IGreeter>::Impl().Greet(), "offline");
}

TEST_F(ServiceTest, ARegisteredComponentDestroyedOnItsOwnNoLongerAnswers) {
    Engine::Object& root = Scene::Create("services");
    Engine::Object& child = Scene::Create("managed", &root, false);
    child.AddComponent<ManagedGreeter>();
    root.AddComponent<ServiceManager>();
    Scene::Destroy(child);
    // Destroy is followed by a frame before the result is read, unlike DestroyImmediate above.
    Engine::Loop::Step(1.0f / 60);
    EXPECT_EQ(Service<IGreeter>::Impl().Greet(), "offline");
}

}  // namespace
}  // namespace Brackwell::Runtime
