/*
 * Checks the life of objects and components: the order of their hooks, destruction, lookups,
 * transforms and scene loading. A probe component writes each hook it receives into one shared
 * journal, and the tests compare that journal with the expected sequence after acting on the scene
 * or stepping a frame. Callbacks on the probe let a test change the scene from inside a hook.
 * Setup empties the journal and teardown clears the scene, so a test starts without leftovers of
 * the one before.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Loop.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine {
namespace {

// Shared by all probes, so it shows the order of hooks across objects. Clearing the scene in
// TearDown may add entries, which SetUp drops before the next test.
std::vector<std::string> journal;

/// Writes each hook it receives, tagged with its object's name.
class Probe : public Component {
public:
    // Optional, and called after the hook is noted, so the entry is there even if the callback
    // deactivates or destroys the object.
    std::function<void(Probe&)> onCreate;
    std::function<void(Probe&)> onUpdate;

protected:
    void OnCreate() override {
        Note("create");
        if (onCreate) {
            onCreate(*this);
        }
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) {
            // The callback may have destroyed this object, so nothing here may use it afterwards.
            onUpdate(*this);
        }
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    // Gives entries such as "a.create".
    void Note(const char* hook) { journal.push_back(Name() + "." + hook); }
};

// A class, an interface beside it and two kinds that share the class: the interface sits at an offset in a ball.
class Shape : public Component {};
class Rolling {
public:
    // Makes the class polymorphic although it is not a Component, so a cast can reach it from
    // another base of the same object.
    virtual ~Rolling() = default;
    // Read through a looked-up pointer to show that the pointer leads to the right part of the
    // object.
    float speed = 1;
};
class Box : public Shape {};
// With two separate bases, the Rolling part has a different address from the Shape part. A lookup
// has to adjust the pointer rather than reinterpret it.
class Ball : public Shape, public Rolling {};

class SceneTest : public testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void TearDown() override { Scene::Clear(); }
    // One frame of 1/60 s, so a delay of 0.1 s spans about six of them.
    static void Frame() { Loop::Step(1.0f / 60); }
};

using Journal = std::vector<std::string>;

TEST_F(SceneTest, CreateAndEnableRunInsideAddAndStartBeforeTheFirstUpdate) {
    Object& object = Scene::Create("a");
    object.AddComponent<Probe>();
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable"}));
    Frame();
    Frame();
    // The start hook waits for the first frame and is not repeated in the second.
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "a.start", "a.update", "a.update"}));
}

TEST_F(SceneTest, AnObjectNeverActiveGetsNeitherCreateNorDestroy) {
    Object& object = Scene::Create("a", nullptr, false);
    object.AddComponent<Probe>();
    Scene::DestroyImmediate(object);
    // Destroying it leaves no entry either, since destroy is paired with a create that did not
    // happen.
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneTest, ActivatingAParentCreatesChildrenDepthFirstAndDestroyDisablesFirst) {
    Object& parent = Scene::Create("p", nullptr, false);
    parent.AddComponent<Probe>();
    Object& child = Scene::Create("c", &parent);
    child.AddComponent<Probe>();
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.create", "p.enable", "c.create", "c.enable"}));
    journal.clear();
    // A Ref notices that its object is gone, while the plain references `parent` and `child` must
    // not be used after the destruction.
    Ref<Object> childRef = child;
    Scene::DestroyImmediate(parent);
    // The whole tree is disabled before any of it is destroyed, so during its disable hook a
    // component can still count on the others.
    EXPECT_EQ(journal, (Journal{"p.disable", "c.disable", "p.destroy", "c.destroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_THROW(childRef->Name(), DeadReference);
}

TEST_F(SceneTest, AHookMayDestroyItsOwnObject) {
    Object& object = Scene::Create("a");
    object.AddComponent<Probe>().onUpdate = [](Probe& self) { Scene::DestroyImmediate(self.GetObject()); };
    Ref<Object> ref = object;
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.back(), "a.destroy");
    // A further frame shows that the loop does not trip over the entry of the destroyed probe.
    Frame();
}

TEST_F(SceneTest, AHookMayDeactivateItsObjectDuringCreate) {
    // Starts inactive because adding a component to an active object runs create at once, before
    // `onCreate` could be assigned.
    Object& object = Scene::Create("a", nullptr, false);
    object.AddComponent<Probe>().onCreate = [](Probe& self) { self.GetObject().SetActive(false); };
    object.SetActive(true);
    // Deactivating during create keeps enable from running, and there is no disable either because
    // nothing was enabled.
    EXPECT_EQ(journal, (Journal{"a.create"}));
    EXPECT_FALSE(object.ActiveInHierarchy());
}

TEST_F(SceneTest, EndOfFrameAndTimedDestroyWait) {
    Object& now = Scene::Create("now");
    Object& later = Scene::Create("later");
    Ref<Object> nowRef = now;
    Ref<Object> laterRef = later;
    Scene::Destroy(now);
    Scene::Destroy(later, 0.1f);
    // Destroy just marks the object; it is still alive until the frame runs.
    EXPECT_TRUE(nowRef);
    Frame();
    EXPECT_FALSE(nowRef);
    EXPECT_TRUE(laterRef);
    // With the frame above this makes 8 frames, about 0.13 s, which is past the delay of 0.1 s.
    // After the first frame just 0.017 s had passed.
    for (int i = 0; i < 7; ++i) {
        Frame();
    }
    EXPECT_FALSE(laterRef);
}

TEST_F(SceneTest, DisablingAComponentStopsItsUpdatesOnly) {
    Object& object = Scene::Create("a");
    Probe& probe = object.AddComponent<Probe>();
    Frame();
    probe.SetEnabled(false);
    Frame();
    probe.SetEnabled(true);
    // The second frame leaves no entry. The disable and enable hooks run inside SetEnabled,
    // without waiting for a frame.
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "a.start", "a.update", "a.disable", "a.enable"}));
}

TEST_F(SceneTest, UpdatesKeepCreationOrderWhileObjectsComeAndGo) {
    std::map<char, Object*> objects;
    auto make = [&](char name) {
        objects[name] = &Scene::Create(std::string(1, name));
        objects[name]->AddComponent<Probe>();
    };
    for (char name : std::string("abcdef")) {
        make(name);
    }
    Frame();
    // Before each frame: the objects switched off, then those switched on (again), and those made.
    struct Round {
        std::string off;
        std::string on;
        std::string made;
        std::string updated;
    };
    // In the second round d comes back between c and e, not at the end. In the fourth, f is
    // switched off and on again before the same frame and keeps its place, while the new g goes
    // last. The final round changes nothing and shows that the order holds.
    const std::vector<Round> rounds{
        {"bd", "", "", "acef"},      {"", "d", "", "acdef"},     {"a", "b", "", "bcdef"},  {"f", "af", "g", "abcdefg"},
        {"ceg", "ge", "", "abdefg"}, {"", "c", "h", "abcdefgh"}, {"", "", "", "abcdefgh"},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.off + "/" + round.on + "/" + round.made);
        for (char name : round.off) {
            objects[name]->SetActive(false);
        }
        for (char name : round.on) {
            objects[name]->SetActive(true);
        }
        for (char name : round.made) {
            make(name);
        }
        // Drops the create, enable and disable entries written while switching.
        journal.clear();
        Frame();
        std::string updated;
        for (const std::string& entry : journal) {
            // Objects in their first frame also write a start entry, so just the updates are
            // collected.
            if (entry.ends_with(".update")) {
                updated += entry.front();
            }
        }
        EXPECT_EQ(updated, round.updated);
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseWhenAsked) {
    Object& mover = Scene::Create("mover");
    mover.GetTransform().SetPosition({1, 2, 3});
    Object& parent = Scene::Create("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});

    // Keeps the world pose, so the local values have to make up for the parent's offset, quarter
    // turn and scale of 2.
    mover.SetParent(&parent, true);
    const Vector3 kept = mover.GetTransform().Position();
    EXPECT_NEAR(kept.x, 1, 1e-4);
    EXPECT_NEAR(kept.y, 2, 1e-4);
    EXPECT_NEAR(kept.z, 3, 1e-4);
    // A world scale of 1 under a parent of scale 2 means that the local scale became 0.5.
    EXPECT_NEAR(mover.GetTransform().LossyScale().x, 1, 1e-4);

    const Vector3 local = mover.GetTransform().LocalPosition();
    mover.SetParent(nullptr, false);
    // Without keeping the pose the local values stay as they are, and with no parent they are the
    // world values.
    EXPECT_NEAR(glm::distance(mover.GetTransform().Position(), local), 0, 1e-4);
}

TEST_F(SceneTest, SiblingOrderAndLookups) {
    Object& root = Scene::Create("root");
    Object& a = Scene::Create("a", &root);
    Object& b = Scene::Create("b", &root);
    Scene::Create("deep", &b, false).AddComponent<Probe>();
    // Moves b in front of a, so a goes from index 0 to 1.
    b.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_EQ(root.Find("b/deep")->Name(), "deep");
    // The object holding the probe is inactive, so the search skips it unless asked to include
    // such objects. Lookups by path and by name find it either way.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_EQ(Scene::FindObject("deep"), root.Find("b/deep"));
}

TEST_F(SceneTest, LookupsFindAComponentByItsClassItsBasesAndItsInterfaces) {
    Object& both = Scene::Create("both");
    Box& box = both.AddComponent<Box>();
    Ball& ball = both.AddComponent<Ball>();
    Object& boxOnly = Scene::Create("box only");
    boxOnly.AddComponent<Box>();
    // Twice each: the first lookup of a base learns where it lies in each kind, the second uses that.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Both components are shapes; the one added first is returned.
        EXPECT_EQ(both.GetComponent<Shape>(), &box);
        EXPECT_EQ(both.GetComponent<Ball>(), &ball);
        EXPECT_EQ(both.GetComponent<Rolling>(), static_cast<Rolling*>(&ball));
        EXPECT_EQ(both.GetComponent<Rolling>()->speed, 1);
        EXPECT_EQ(both.GetComponents<Shape>(), (std::vector<Shape*>{&box, &ball}));
        EXPECT_EQ(boxOnly.GetComponent<Rolling>(), nullptr);
        EXPECT_EQ(boxOnly.GetComponent<Ball>(), nullptr);
        EXPECT_EQ(both.GetComponent<Transform>(), &both.GetTransform());
        EXPECT_EQ(static_cast<const Component&>(ball).As<Rolling>(), static_cast<const Rolling*>(&ball));
        EXPECT_EQ(box.As<Transform>(), nullptr);
    }
    Scene::DestroyImmediate(box);
    // The lookup must move on to the ball and not hand back what it found before the box was
    // destroyed.
    EXPECT_EQ(both.GetComponent<Shape>(), &ball);
}

TEST_F(SceneTest, WorldValuesFollowEveryChangeAboveThem) {
    Object& top = Scene::Create("top");
    Object& middle = Scene::Create("middle", &top);
    Object& leaf = Scene::Create("leaf", &middle);
    Object& elsewhere = Scene::Create("elsewhere");
    leaf.GetTransform().SetLocalPosition({1, 0, 0});
    // Reads the world position after each change. If world values are cached, this fills the
    // cache, so the next change has to invalidate it.
    auto expectAt = [&](Vector3 expected) {
        const Vector3 at = leaf.GetTransform().Position();
        EXPECT_NEAR(glm::distance(at, expected), 0, 1e-4) << at.x << " " << at.y << " " << at.z;
    };
    expectAt({1, 0, 0});
    top.GetTransform().SetLocalPosition({0, 5, 0});
    expectAt({1, 5, 0});
    middle.GetTransform().SetLocalScale({3, 3, 3});
    expectAt({3, 5, 0});
    top.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // The quarter turn about z takes the offset (3, 0, 0) to (0, 3, 0), and the top adds 5 to y.
    expectAt({0, 8, 0});
    elsewhere.GetTransform().SetLocalPosition({0, 0, 7});
    middle.SetParent(&elsewhere, false);
    // Under its new parent, middle is free of the top's move and turn but keeps its scale of 3.
    expectAt({3, 0, 7});
    elsewhere.GetTransform().SetLocalPosition({0, 0, -7});
    expectAt({3, 0, -7});
    // The leaf's own world position has to come back as the origin of its local space.
    EXPECT_NEAR(glm::distance(leaf.GetTransform().InverseTransformPoint({3, 0, -7}), Vector3(0)), 0, 1e-4);
}

TEST_F(SceneTest, LoadingDestroysTheOldSceneBeforeBuildingTheNewOneAndKeepsMarkedRoots) {
    Object& kept = Scene::Create("kept");
    Scene::KeepAcrossLoads(kept);
    Ref<Object> old = Scene::Create("old");
    Scene::SetLoader([&](const std::string& name) {
        // Runs while the new scene is being built, the one moment that shows the old one went
        // first; after the load it would be gone in either order.
        EXPECT_FALSE(old);
        Scene::Create(name);
    });
    Scene::Load("next");
    // The load is checked after a frame has run, when the loader has built the scene.
    Frame();
    EXPECT_EQ(Scene::Name(), "next");
    EXPECT_NE(Scene::FindObject("kept"), nullptr);
    EXPECT_NE(Scene::FindObject("next"), nullptr);
}

}  // namespace
}  // namespace Engine
