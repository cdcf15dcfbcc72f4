/*
 * Checks how a NameProfile gets a player's name written: it asks the clan help pool for a
 * presenter that fits the name style, and the presenter is laid into the part until another style
 * is shown. The pool's two presenters have a colour each, blue for normal and green for golden, so
 * the colour of the visible label tells which one wrote the name.
 */
#include "social/chat/ClanNamePool.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "home/profile/ProfilePreview.h"
#include "rewards/RewardsFixture.h"

#include <gtest/gtest.h>

namespace Tavimo::Runtime::Clan::Chat {
namespace {

using UI::ProfilePresent::NameProfile;

/// A name part on the help pool, whose presenters have colours of their own, so that what writes a name shows.
class ClanNamePoolTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        root = &Engine::Templates::Instantiate(Engine::Json::Parse(R"({
            "name": "Root", "rect": {}, "components": [{"$type": "Canvas"}],
            "children": [
                {"name": "Pool",
                 "components": [{"$type": "ClanHelpMessageNamePool", "RewardPresenters": ["Pool/Normal", "Pool/Golden"]}],
                 "children": [
                    {"name": "Normal", "rect": {},
                     "components": [{"$type": "Label", "color": "#0000FF"},
                                    {"$type": "ClanNormalNamePresenter", "nameText": "Pool/Normal"}]},
                    {"name": "Golden", "rect": {},
                     "components": [{"$type": "Label", "color": "#00FF00"},
                                    {"$type": "ClanGoldenNamePresenter", "nameText": "Pool/Golden"}]}]},
                {"name": "Name", "rect": {"sizeDelta": {"x": 300, "y": 50}},
                 "components": [{"$type": "NameProfile", "container": "Name",
                                 "namePoolStrategy": {"$type": "Tavimo.Runtime.Clan.Chat.ClanHelpNamePoolStrategy"}}]}]
        })"));
        // One frame lets the pool and the part start up before anything is shown.
        Frames(1);
        part = root->Find("Name")->GetComponent<NameProfile>();
    }

    void Show(int style) {
        PlayerProfile profile;
        profile.playerName = "Rowan";
        // The style travels as fontId: 1 picks the golden presenter and 0 the normal one.
        profile.fontId = style;
        part->Show(profile);
    }

    // Searches under the part, not the pool, so a label is found only once a presenter has been
    // moved there.
    Engine::UI::Label* Shown() const { return root->Find("Name")->GetComponentInChildren<Engine::UI::Label>(); }

    Engine::Object* root = nullptr;
    NameProfile* part = nullptr;
};

TEST_F(ClanNamePoolTest, EachStyleIsWrittenByItsClanPresenterLaidIntoThePart) {
    ASSERT_NE(part, nullptr);
    Show(1);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(dynamic_cast<ClanGoldenNamePresenter*>(part->Presenter()));
    EXPECT_EQ(Shown()->GetText(), "Rowan");
    EXPECT_EQ(Shown()->GetColor(), Engine::Color::Hex(0x00FF00));
    Show(0);
    EXPECT_TRUE(dynamic_cast<ClanNormalNamePresenter*>(part->Presenter()));
    EXPECT_EQ(Shown()->GetColor(), Engine::Color::Hex(0x0000FF));
    // Switching to style 0 gave the golden presenter back, so one waits in the pool again.
    EXPECT_EQ(ClanHelpMessageNamePool::Instance()->Waiting(typeid(UI::ProfilePresent::GoldenNameData)), 1u);
}

TEST_F(ClanNamePoolTest, WithoutItsPoolInTheSceneANameShowsNothingAndNothingBreaks) {
    ASSERT_NE(part, nullptr);
    // The presenters are children of the pool and go with it, so the part has nothing to borrow.
    Engine::Scene::Destroy(*root->Find("Pool"));
    Frames(1);
    Show(1);
    EXPECT_EQ(part->Presenter(), nullptr);
    EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
}  // namespace Tavimo::Runtime::Clan::Chat
