/*
 * Builds object trees from JSON templates and checks the fields, references, actions and error
 * messages that result. The component classes list their settable members with `DESCRIBE`, and the
 * suite's setup registers them under the names that `$type` uses. Setup also writes two small
 * templates to a temporary folder and indexes it, so that tests can extend `Plain` or read
 * `nested`. Tests instantiate inline JSON through `Make`, or catch its failure as text through
 * `ErrorOf`.
 */
#include "engine/templates/Template.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Loop.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

class Counter : public Component {
public:
    int count = 0;
    // Copies `count` as it stood when `OnCreate` ran. The -1 tells a component that was never
    // created from one created with a count of 0.
    int countAtCreate = -1;
    Ref<Object> partner;
    Ref<Counter> other;
    std::vector<Action> onClick;

    void Add() { ++count; }

protected:
    void OnCreate() override { countAtCreate = count; }

    // Only members named here can be reached from a template. `Add` is listed beside the fields so
    // that an action can call it, while `countAtCreate` is left out because only `OnCreate` writes
    // it.
    DESCRIBE(Counter, (), (count, partner, other, onClick, Add))
};

/// A counter of a kind of its own, as a tile kind's entity is of the plain tile's.
class Tally : public Counter {
public:
    int step = 1;

    // Naming `Counter` as the base lets a `Tally` take `count` and `partner` from a template as
    // well as its own `step`.
    DESCRIBE(Tally, (Counter), (step))
};

/// Unrelated to `Counter`, with a field of the same name.
class Gauge : public Component {
public:
    int count = 0;

    DESCRIBE(Gauge, (), (count))
};

class TemplateTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registration has to come before any template is instantiated, since `$type` is looked up
        // by these names.
        Types::Component<Counter>("Counter");
        Types::Component<Tally>("Tally");
        Types::Component<Gauge>("Gauge");
        // One folder per process: CTest runs the tests side by side.
        const auto folder = std::filesystem::temp_directory_path() / fmt::format("tavimo-templates-{}", getpid());
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the folder is indexed.
        std::ofstream(folder / "plain.json")
            << R"({"name": "Plain", "components": [{"$type": "Counter", "count": 4, "partner": "Face"}],
                   "children": [{"name": "Face"}]})";
        // Overlays `Plain`: the root's count of 7 replaces 4 while its partner is inherited. The
        // child `Inner` brings a second `Counter` behind a `Gauge`, which gives the `ComponentsOf`
        // test something to skip.
        std::ofstream(folder / "nested.json")
            << R"({"extends": "Plain", "components": [{"$type": "Counter", "count": 7}],
                   "children": [{"name": "Inner", "components": [{"$type": "Gauge"}, {"$type": "Counter", "count": 9}]}]})";
        Assets::Index({folder});
    }
    void TearDown() override { Scene::Clear(); }

    static Object& Make(std::string_view text) { return Templates::Instantiate(Json::Parse(text), nullptr, "t.json"); }
    // Returns the message of the failure, or "no error" when the template loads, so an unexpected
    // success shows up as a plain mismatch. Exceptions of other types pass through and fail the
    // test.
    static std::string ErrorOf(std::string_view text) {
        try {
            Make(text);
        } catch (const Json::Error& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(TemplateTest, FieldsAndReferencesAreSetBeforeCreate) {
    Object& root = Make(R"({
        "name": "Root",
        "components": [{"$type": "Counter", "count": 3, "partner": "Body/Leaf", "other": "Leaf"}],
        "children": [{"name": "Body", "position": {"x": 1, "y": 2, "z": 3},
                      "children": [{"name": "Leaf", "active": false, "components": [{"$type": "Counter"}]}]}]
    })");
    auto* counter = root.GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->countAtCreate, 3);
    // The references name an object that appears later in the same template. `partner` uses a path
    // and `other` a bare name, which is found two levels down; since `other` refers to a
    // `Counter`, it resolves to the component on `Leaf` and not to the object.
    EXPECT_EQ(counter->partner.Get(), root.Find("Body/Leaf"));
    EXPECT_EQ(counter->other.Get(), root.Find("Body/Leaf")->GetComponent<Counter>());
    EXPECT_EQ(root.Find("Body")->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(root.Find("Body/Leaf")->ActiveSelf());
}

TEST_F(TemplateTest, ActionsCallDescribedMethods) {
    Object& root = Make(R"({"components": [{"$type": "Counter", "onClick": ["Counter.Add", "Child:Counter.Add"]}],
                            "children": [{"name": "Child", "components": [{"$type": "Counter"}]}]})");
    // The entry without a prefix calls the method on the object that holds the action, and
    // "Child:" picks another one. Each count ends at 1, so neither action ran on the wrong object
    // or twice.
    for (const Action& action : root.GetComponent<Counter>()->onClick) {
        action();
    }
    EXPECT_EQ(root.GetComponent<Counter>()->count, 1);
    EXPECT_EQ(root.Find("Child")->GetComponent<Counter>()->count, 1);
}

TEST_F(TemplateTest, MistakesNameTheFileAndTheField) {
    EXPECT_EQ(ErrorOf(R"({"components": [{"$type": "Counter", "cuont": 1}]})"),
              "t.json, field Counter.cuont: there is no such field");
    EXPECT_EQ(ErrorOf(R"({"components": [{"$type": "Counter", "partner": "Nobody"}]})"),
              R"(t.json, field Counter.partner: nothing is named "Nobody")");
    EXPECT_EQ(ErrorOf(R"({"components": [{"$type": "Nothing"}]})"), R"(t.json: "Nothing" is not a component class)");
    // A mistake inside a list is reported with its index, here `onClick.0`.
    EXPECT_EQ(ErrorOf(R"({"components": [{"$type": "Counter", "onClick": ["Counter.Missing"]}]})"),
              R"(t.json, field Counter.onClick.0: "Counter.Missing" names no method that can be called)");
    EXPECT_EQ(ErrorOf(R"({"extends": "NoSuchTemplate"})"), R"(there is no template "NoSuchTemplate")");
    EXPECT_EQ(ErrorOf(R"({"colour": 1})"), R"(t.json: "colour" is not a field of a template node)");
    // None of the failed attempts above may leave a half-built tree in the scene.
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(TemplateTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Object& outside = Scene::Create("Outside");
    Object& original = Make(R"({"name": "Card", "components": [{"$type": "Counter", "count": 2, "partner": "Face"}],
                                "children": [{"name": "Face", "components": [{"$type": "Counter", "enabled": false}]}]})");
    // Set from code because `Outside` is not part of the template. It gives the clone one
    // reference that leaves the copied tree, beside the root's `partner`, which stays within it.
    original.Find("Face")->GetComponent<Counter>()->partner = outside;

    Object& copy = Templates::Clone(original);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.GetComponent<Counter>()->count, 2);
    EXPECT_EQ(copy.GetComponent<Counter>()->partner.Get(), copy.Find("Face"));
    EXPECT_EQ(copy.Find("Face")->GetComponent<Counter>()->partner.Get(), &outside);
    EXPECT_FALSE(copy.Find("Face")->GetComponent<Counter>()->Enabled());
}

TEST_F(TemplateTest, AnOverlaysDerivedComponentTakesOverItsBasesSlotAndFields) {
    // `Plain` has a `Counter` with count 4 and partner "Face". The overlay's `Tally` derives from
    // it, so it replaces that component and inherits both values instead of standing beside it.
    Object& tally = Make(R"({"extends": "Plain", "components": [{"$type": "Tally", "step": 2}]})");
    EXPECT_EQ(tally.GetComponents<Counter>().size(), 1u) << "one component, of the derived kind";
    auto* own = tally.GetComponent<Tally>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->count, 4);
    EXPECT_EQ(own->partner.Get(), tally.Find("Face"));
    EXPECT_EQ(own->step, 2);

    // A class that does not derive from the base's is added beside it, and a plain one still merges with its own.
    Object& both = Make(R"({"extends": "Plain", "components": [{"$type": "Gauge", "count": 1}, {"$type": "Counter",
                           "count": 5}]})");
    // Both classes have a field called `count`, so fields must be merged by class: 5 belongs to
    // the `Counter` and 1 to the `Gauge`, with neither leaking into the other.
    EXPECT_EQ(both.GetComponent<Counter>()->count, 5);
    EXPECT_EQ(both.GetComponent<Gauge>()->count, 1);
    EXPECT_EQ(both.GetComponents<Counter>().size(), 1u);
}

TEST_F(TemplateTest, ComponentsOfReadsTheExpandedTreeInOrder) {
    // Returns JSON, not live components, with `extends` already applied. The root's entry comes
    // before its child's, and the `Gauge` in between is passed over.
    const std::vector<boost::json::object> counters = Templates::ComponentsOf("nested", "Counter");
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(counters[0].at("count").to_number<int>(), 7) << "the overlay's field over the base's";
    EXPECT_EQ(counters[0].at("partner").as_string(), "Face") << "and the base's other fields with it";
    EXPECT_EQ(counters[1].at("count").to_number<int>(), 9);
    EXPECT_TRUE(Templates::ComponentsOf("nested", "Tally").empty());
}

}  // namespace
}  // namespace Engine
