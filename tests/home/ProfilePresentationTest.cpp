/*
 * Checks how the parts of a profile row borrow presenters from shared pools, dress them for a
 * profile and give them back. SetUp builds the row from an inline template; the tests then call
 * Show on a part and look at the children of its container, at the presenter it holds and at what
 * waits in the pool. Presenters are used again by other parts, so a size or colour left on one
 * could turn up elsewhere, and several tests guard against that.
 */
#include "HomeFixture.h"
#include "engine/records/Json.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "home/profile/FramePresenter.h"
#include "home/profile/NamePresenter.h"
#include "home/profile/ProfilePreview.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Tavimo::Runtime::UI::ProfilePresent {
namespace {

// Values of PlayerProfile::fontId: 0 is drawn by the normal name presenter and 1 by the golden
// one.
constexpr int NORMAL_NAME = 0;
constexpr int GOLDEN_NAME = 1;
const Engine::Color GOLD = Engine::Color::Hex(0xFFD84A);
// The same colour as "textColor" of the Inked part in the template below; the two have to change
// together.
const Engine::Color INK = Engine::Color::Hex(0x27306B);

/// A row with the parts of a profile on the shipped pools: frame, name, and a name in the row's own ink.
class ProfilePresentationTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The preview lists Frame and Name but not Inked, which is shown only by the test of the
        // fixed colour. The 160 by 160 size of Frame is what the frame test expects its picture to
        // fill.
        row = &Engine::Templates::Instantiate(Engine::Json::Parse(R"({
            "name": "Row", "rect": {"sizeDelta": {"x": 600, "y": 200}}, "components": [{"$type": "Canvas"},
                {"$type": "ProfilePreview", "visualProfiles": ["Frame", "Name"]}],
            "children": [
                {"name": "Frame", "rect": {"anchors": "left", "sizeDelta": {"x": 160, "y": 160}},
                 "components": [{"$type": "FrameProfile", "container": "Frame"}]},
                {"name": "Name", "rect": {"sizeDelta": {"x": 300, "y": 60}},
                 "components": [{"$type": "NameProfile", "container": "Name", "minSize": 20, "maxSize": 40}]},
                {"name": "Inked", "rect": {"sizeDelta": {"x": 300, "y": 60}},
                 "components": [{"$type": "ColorNameProfile", "container": "Inked", "textColor": "#27306B"}]}]
        })"));
        Frames(1);
        frame = row->Find("Frame")->GetComponent<FrameProfile>();
        name = row->Find("Name")->GetComponent<NameProfile>();
        inked = row->Find("Inked")->GetComponent<ColorNameProfile>();
    }

    // A new PlayerProfile draws its frame at random, so the frame is set here even for tests that
    // look only at the name.
    static PlayerProfile Profile(const char* playerName, int style, int frameId = 1) {
        PlayerProfile profile;
        profile.playerName = playerName;
        profile.fontId = style;
        profile.frameId = frameId;
        return profile;
    }

    /// Labels shown under `container`: what a player sees of the name there.
    static std::vector<Engine::UI::Label*> Shown(const Engine::Object& container) {
        std::vector<Engine::UI::Label*> shown;
        for (size_t i = 0; i < container.ChildCount(); ++i) {
            const Engine::Object& child = container.Child(i);
            // Looks only at direct children with a label on the child itself, and skips those that
            // are inactive or lie under an inactive parent.
            if (auto* label = child.GetComponent<Engine::UI::Label>(); label && child.ActiveInHierarchy()) {
                shown.push_back(label);
            }
        }
        return shown;
    }

    static size_t ActiveChildren(const Engine::Object& container) {
        size_t active = 0;
        for (size_t i = 0; i < container.ChildCount(); ++i) {
            // Each active child adds 1. Unlike Shown, this counts children without a label and
            // ignores whether a parent is hidden.
            active += container.Child(i).ActiveSelf();
        }
        return active;
    }

    Engine::Object* row = nullptr;
    FrameProfile* frame = nullptr;
    NameProfile* name = nullptr;
    ColorNameProfile* inked = nullptr;
};

TEST_F(ProfilePresentationTest, APartHoldsOnePresenterOfTheShownStyleAndGivesTheLastOneBack) {
    const Engine::Object& container = *row->Find("Name");
    name->Show(Profile("Rowan", NORMAL_NAME));
    // The second Show gives one presenter back and takes one, so one is in use and none waits. The
    // golden Show later returns the normal one without taking another of its kind, and the count
    // becomes 1.
    name->Show(Profile("Rowan", NORMAL_NAME));
    ASSERT_EQ(ActiveChildren(container), 1u) << "showing twice leaves one presenter";
    EXPECT_EQ(Shown(container).at(0)->GetText(), "Rowan");
    NameProfilePool& pool = *NameProfilePool::Instance();
    EXPECT_EQ(pool.Waiting(typeid(NormalNameData)), 0u) << "the one given back was taken again";

    name->Show(Profile("Rowan", GOLDEN_NAME));
    ASSERT_EQ(ActiveChildren(container), 1u);
    EXPECT_TRUE(dynamic_cast<GoldenNamePresenter*>(name->Presenter()));
    EXPECT_EQ(Shown(container).at(0)->GetColor(), GOLD);
    EXPECT_EQ(pool.Waiting(typeid(NormalNameData)), 1u) << "the normal one went back";

    // Frames alike, each style by its own presenter, filling the container.
    const struct {
        int frameId;
        const std::type_info& presenter;
    } frames[] = {{1, typeid(NormalFramePresenter)},
                  {7, typeid(ShinyFramePresenter)},
                  {8, typeid(RainbowFramePresenter)},
                  {9, typeid(HalloweenFramePresenter)},
                  {9, typeid(HalloweenFramePresenter)}};
    // Frame 9 comes twice in a row, so showing the same style again is covered for frames too:
    // still one child, still the same presenter type.
    for (const auto& shown : frames) {
        SCOPED_TRACE(shown.frameId);
        frame->Show(Profile("Rowan", NORMAL_NAME, shown.frameId));
        IFramePresenter* presenter = frame->Presenter();
        ASSERT_TRUE(presenter);
        // typeid of the dereferenced pointer gives the exact type of the object. A dynamic_cast
        // would also accept a class derived from the expected one.
        EXPECT_EQ(typeid(*presenter), shown.presenter);
        EXPECT_EQ(ActiveChildren(*row->Find("Frame")), 1u);
        EXPECT_EQ(presenter->Image()->GetSprite(), Engine::UI::Sprite::Get(fmt::format("frame-{}", shown.frameId)));
        // A frame passes before the size is read, so the picture has been laid out in its
        // container.
        Frames(1);
        EXPECT_EQ(Engine::UI::RectTransform::Of(*presenter->Image()).Size(), Engine::Vector2(160, 160));
    }

    // A released preview leaves its containers empty and its presenters in their pools.
    row->GetComponent<ProfilePreview>()->Release();
    EXPECT_EQ(ActiveChildren(container), 0u);
    EXPECT_EQ(ActiveChildren(*row->Find("Frame")), 0u);
    EXPECT_EQ(name->Presenter(), nullptr);
}

TEST_F(ProfilePresentationTest, TheNamesSizeStaysBetweenThePartsBoundsAndTheShineWidensWithTheLargest) {
    // The reference form of dynamic_cast throws if the strategy returns another kind of pool, so
    // the test stops here instead of going on with a wrong one.
    NameProfilePool& pool = dynamic_cast<NameProfilePool&>(*NormalNamePoolStrategy().Pool());
    Engine::Object& target = Engine::Scene::Create<Engine::UI::RectTransform>("Target", row);
    auto& container = Engine::UI::RectTransform::Of(target.AddComponent<Engine::UI::Image>());
    const struct {
        int maxSize;
        int minSize;
        float before;
        float after;
    } sizes[] = {{30, 5, 50, 30}, {45, 5, 3, 5}, {45, 5, 20, 20}};
    // With bounds 5 to 30, a size of 50 comes down to 30. With bounds 5 to 45, a size of 3 goes up
    // to 5 and a size of 20 stays. SetName takes the largest size before the smallest.
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.before);
        auto& presenter = dynamic_cast<NormalNamePresenter&>(pool.Get(typeid(NormalNameData)));
        // A pooled presenter may still have the size of its last use, so the starting size is set
        // on every turn.
        presenter.NameText()->SetFontSize(size.before);
        presenter.SetName("Rowan", size.maxSize, size.minSize, container, 1);
        EXPECT_EQ(presenter.NameText()->FontSize(), size.after);
        EXPECT_EQ(presenter.GetObject().Parent(), &target);
        presenter.Release(&pool);
    }

    const struct {
        int maxSize;
        float width;
    } shines[] = {{45, 0.18f}, {90, 0.36f}};
    // The width grows in proportion to the largest size, by 0.004 for each unit: 45 gives 0.18 and
    // 90 gives 0.36.
    for (const auto& shine : shines) {
        SCOPED_TRACE(shine.maxSize);
        INamePresenter& presenter = pool.Get(typeid(GoldenNameData));
        presenter.SetName("Rowan", shine.maxSize, 5, container, 1);
        // INamePresenter gives no access to components, so the presenter is cast across to the
        // Component it also is to find the Shine beside it.
        const auto* effect = dynamic_cast<Engine::Component&>(presenter).GetComponent<Engine::UI::Shine>();
        ASSERT_TRUE(effect);
        EXPECT_FLOAT_EQ(effect->Width(), shine.width);
        presenter.Release(&pool);
    }
}

TEST_F(ProfilePresentationTest, AFixedColourNameKeepsTheGoldenOneAndHandsItsPresenterBackInItsOwnColour) {
    const Engine::Object& container = *row->Find("Inked");
    // The normal presenter's own colour, which must be back whenever the ink is taken off.
    const Engine::Color white = Engine::Color::Hex(0xFFFFFF);
    inked->Show(Profile("Rowan", GOLDEN_NAME));
    EXPECT_EQ(Shown(container).at(0)->GetColor(), GOLD) << "a golden name keeps its colour";
    inked->Show(Profile("Rowan", NORMAL_NAME));
    EXPECT_EQ(Shown(container).at(0)->GetColor(), INK);

    // The next style gives the ink presenter back in its own colour, so the next part that takes it shows its style.
    inked->Show(Profile("Rowan", GOLDEN_NAME));
    // The golden Show above returned the inked presenter to the pool, and this part now takes a
    // normal one from there. Had the ink stayed on it, this name would be drawn in INK.
    name->Show(Profile("Bryn", NORMAL_NAME));
    ASSERT_EQ(Shown(*row->Find("Name")).size(), 1u);
    EXPECT_EQ(Shown(*row->Find("Name")).at(0)->GetColor(), white);

    // Disabled, the part keeps its presenter and puts the presenter's colour back.
    inked->Show(Profile("Rowan", NORMAL_NAME));
    INamePresenter* held = inked->Presenter();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->GetColor(), INK);
    // Disabling must undo the colour without giving the presenter back, so the same pointer is
    // compared before and after.
    inked->SetEnabled(false);
    EXPECT_EQ(inked->Presenter(), held);
    EXPECT_EQ(held->GetColor(), white);
}

TEST_F(ProfilePresentationTest, EveryScreenTakesItsPresentersFromOnePoolKeptForTheRun) {
    name->Show(Profile("Rowan", NORMAL_NAME));
    frame->Show(Profile("Rowan", NORMAL_NAME, 2));
    NameProfilePool* names = NameProfilePool::Instance();
    FrameProfilePool* frames = FrameProfilePool::Instance();
    ASSERT_TRUE(names);
    ASSERT_TRUE(frames);
    // An object kept across loads is not destroyed with its scene, so the next scene's screens can
    // go on using the same pool.
    EXPECT_TRUE(Engine::Scene::KeptAcrossLoads(names->GetObject()));
    EXPECT_TRUE(Engine::Scene::KeptAcrossLoads(frames->GetObject()));

    // A second screen finds the same pools, and a destroyed one leaves them whole.
    Engine::Object& other = Engine::Templates::Instantiate(std::string_view("MainProfileBadge"), row);
    Frames(1);
    EXPECT_EQ(NameProfilePool::Instance(), names);
    EXPECT_EQ(FrameProfilePool::Instance(), frames);
    // The badge has parts of its own that draw from these pools. Showing a name after it is
    // destroyed proves that the pool can still supply a working presenter.
    Engine::Scene::Destroy(other);
    Frames(1);
    name->Show(Profile("Rowan", GOLDEN_NAME));
    EXPECT_EQ(Shown(*row->Find("Name")).at(0)->GetText(), "Rowan");
}

}  // namespace
}  // namespace Tavimo::Runtime::UI::ProfilePresent
