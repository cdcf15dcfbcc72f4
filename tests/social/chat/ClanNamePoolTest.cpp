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
                 "components": [{"$type": "ClanHelpMessageNamePool", "presenters": ["Pool/Normal", "Pool/Golden"]}],
                 "children": [
                    {"name": "Normal", "components": [{"$type": "ClanNormalNamePresenter", "color": "#0000FF"}]},
                    {"name": "Golden", "components": [{"$type": "ClanGoldenNamePresenter", "color": "#00FF00"}]}]},
                {"name": "Name", "rect": {},
                 "components": [{"$type": "Label"},
                                {"$type": "NameProfile", "nameText": "Name",
                                 "namePoolStrategy": {"$type": "Tavimo.Runtime.Clan.Chat.ClanHelpNamePoolStrategy"}}]}]
        })"));
        Frames(1);
        part = root->Find("Name")->GetComponent<NameProfile>();
        label = root->Find("Name")->GetComponent<Engine::UI::Label>();
    }

    void Show(int style) {
        PlayerProfile profile;
        profile.playerName = "Rowan";
        profile.fontId = style;
        part->Show(profile);
    }

    Engine::Object* root = nullptr;
    NameProfile* part = nullptr;
    Engine::UI::Label* label = nullptr;
};

TEST_F(ClanNamePoolTest, EachStyleIsWrittenByItsClanPresenterOnThePartsOwnLabel) {
    ASSERT_NE(part, nullptr);
    Show(1);
    EXPECT_EQ(label->GetText(), "Rowan");
    EXPECT_EQ(label->GetColor(), Engine::Color::Hex(0x00FF00));
    Show(0);
    EXPECT_EQ(label->GetColor(), Engine::Color::Hex(0x0000FF));
}

TEST_F(ClanNamePoolTest, WithoutItsPoolInTheSceneANameKeepsThePartsOwnStyle) {
    ASSERT_NE(part, nullptr);
    Engine::Scene::Destroy(*root->Find("Pool"));
    Frames(1);
    Show(1);
    EXPECT_EQ(label->GetText(), "Rowan");
    EXPECT_EQ(label->GetColor(), Engine::Color::Hex(0xFFD84A));
}

}  // namespace
}  // namespace Tavimo::Runtime::Clan::Chat
