/*
 * Checks how a remote theme name changes the look of pass elements. SetTheme stores the name, and
 * the theme components look it up in their own entries when they are enabled, so a test sets a
 * theme and then switches the object off and on. Of two equal entries the colour component takes
 * the first, whereas the profile frame takes the last. Without a matching entry the template's
 * look stays.
 */
#include "../rewards/RewardsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/profile/ProfilePreview.h"
#include "net/config/ConfigResponse.h"
#include "net/data/Database.h"
#include "shop/pass/TavimoPassTheme.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Tavimo::Runtime::Iap {
namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::ConfigResponse;
using Veltra::VeltraCore::Scripts::RemoteConfig::VConfigRepo;

/// A badge dressed by every kind of theme component: gold in "Normal" (entered twice, the second to be ignored),
/// violet in "Night", and nothing at all for "Plain".
constexpr const char* THEMED = R"({
  "name": "Badge", "rect": {"sizeDelta": {"x": 100, "y": 100}},
  "components": [
    {"$type": "Image", "color": "#FFFFFF"},
    {"$type": "TavimoPassThemeChangeColor", "objectImage": "Badge", "themeDatas": [
      {"themeName": "Normal", "themeColor": "#FFC93C"}, {"themeName": "Normal", "themeColor": "#F5515F"},
      {"themeName": "Night", "themeColor": "#A566F0"}]}],
  "children": [
    {"name": "Icon", "rect": {"sizeDelta": {"x": 50, "y": 50}}, "components": [{"$type": "Image", "sprite": "coin-pile"},
      {"$type": "TavimoPassThemeChangeLevelIcon", "objectImage": "Icon", "text": "Number", "themeDatas": [
        {"themeName": "Night", "themeSprite": "frame-7", "rectSize": {"x": 120, "y": 90},
         "textPosition": {"x": 4, "y": -6}}]}]},
    {"name": "Number", "rect": {}, "components": [{"$type": "Label", "text": "1", "color": "#FFFFFF"}]},
    {"name": "Title", "rect": {}, "components": [{"$type": "Label", "text": "PASS", "color": "#FFFFFF"},
      {"$type": "TavimoPassThemeChangeText", "objectText": "Title", "themeDatas": [
        {"themeName": "Night", "content": "NIGHT PASS", "textColor": "#35D6E0"}]}]}]
})";

class PassThemeTest : public RewardsFixture {
protected:
    // Doubled braces are fmt's way to write a literal brace; the single pair receives the name.
    // The name goes into the JSON as it is, so it must be plain text without quotes or
    // backslashes.
    static void SetTheme(const std::string& theme) {
        VConfigRepo::Save(ConfigResponse::Parse(fmt::format(R"({{"configs": {{"Theme": "{}"}}}})", theme)));
    }
    // Saves an empty configuration, so that a theme set by one test does not reach the next.
    void TearDown() override {
        VConfigRepo::Save(ConfigResponse::Parse(R"({"configs": {}})"));
        RewardsFixture::TearDown();
    }
    static Engine::Object& Make() {
        return Engine::Templates::Instantiate(boost::json::parse(THEMED), nullptr, "test");
    }
    static Engine::Object& Child(Engine::Object& root, std::string_view name) { return *root.Find(name); }
};

TEST_F(PassThemeTest, EachEnablingAppliesTheFirstEntryOfTheRemoteTheme) {
    Engine::Object& badge = Make();
    Frames(1);
    auto& image = *badge.GetComponent<Engine::UI::Image>();
    auto& title = *Child(badge, "Title").GetComponent<Engine::UI::Label>();
    // The default theme: the first of the two "Normal" entries; the text has no "Normal" entry and keeps its own.
    EXPECT_EQ(image.GetColor(), Engine::Color::Hex(0xFFC93C));
    EXPECT_EQ(title.GetText(), "PASS");

    SetTheme("Night");
    EXPECT_EQ(image.GetColor(), Engine::Color::Hex(0xFFC93C)) << "a shown element changes only when enabled again";
    // Switching the parent is enough for the children: their theme components are enabled again
    // along with it.
    badge.SetActive(false);
    badge.SetActive(true);
    EXPECT_EQ(image.GetColor(), Engine::Color::Hex(0xA566F0));
    EXPECT_EQ(title.GetText(), "NIGHT PASS");
    EXPECT_EQ(title.GetColor(), Engine::Color::Hex(0x35D6E0));
    auto& icon = *Child(badge, "Icon").GetComponent<Engine::UI::Image>();
    EXPECT_EQ(icon.GetSprite(), Engine::UI::Sprite::Get("frame-7"));
    EXPECT_EQ(icon.Rect().SizeDelta(), Engine::Vector2(120, 90));
    // The icon's theme entry also moves the label named in its text field, which is a sibling and
    // has no theme component of its own.
    EXPECT_EQ(Child(badge, "Number").GetComponent<Engine::UI::RectTransform>()->AnchoredPosition(),
              Engine::Vector2(4, -6));
}

TEST_F(PassThemeTest, AThemeWithoutEntriesLeavesTheTemplatesLook) {
    // Set before the badge is made, so its first enabling already looks for Plain and finds no
    // entry.
    SetTheme("Plain");
    Engine::Object& badge = Make();
    Frames(1);
    EXPECT_EQ(badge.GetComponent<Engine::UI::Image>()->GetColor(), Engine::Color::Hex(0xFFFFFF));
    auto& icon = *Child(badge, "Icon").GetComponent<Engine::UI::Image>();
    EXPECT_EQ(icon.Rect().SizeDelta(), Engine::Vector2(50, 50));
    EXPECT_EQ(Child(badge, "Title").GetComponent<Engine::UI::Label>()->GetText(), "PASS");
}

TEST_F(PassThemeTest, ThePassOffersPreviewWearsTheThemesFrameOnThePlayersOwnAvatar) {
    PlayerProfile profile = Database::Profile();
    // The player's frame is 2 and the template's is 3, so the result tells which of the two was
    // used. The template names no avatar, so a 5 in the preview comes from the player.
    profile.avatarId = 5;
    profile.frameId = 2;
    Database::SetProfile(profile);
    const std::string ownFrame = R"({"name": "Look", "rect": {}, "components": [
        {"$type": "MainProfileCustomPreview", "playerProfile": {"frameId": 3}, "getMainAvatar": true,
         "getThemeFrame": true, "frameThemeDatas": [{"themeName": "Night", "frameId": 8},
                                                    {"themeName": "Night", "frameId": 9}]}]})";
    using UI::ProfilePresent::MainProfileCustomPreview;
    Engine::Object& look = Engine::Templates::Instantiate(boost::json::parse(ownFrame), nullptr, "test");
    Frames(1);
    const auto& preview = *look.GetComponent<MainProfileCustomPreview>();
    // No entry for the default theme: the template's frame stays; the avatar is the player's.
    EXPECT_EQ(preview.CustomProfile().frameId, 3);
    EXPECT_EQ(preview.CustomProfile().avatarId, 5);
    EXPECT_TRUE(preview.CustomProfile().IsMainPlayer());
    SetTheme("Night");
    look.SetActive(false);
    look.SetActive(true);
    // Night has two entries, 8 and 9, and the later one wins. It is read through the reference
    // taken earlier, since the component updates its profile in place.
    EXPECT_EQ(preview.CustomProfile().frameId, 9);

    // The pass's offer shows the frame that buying it gives.
    SetTheme("Normal");
    // Made after the theme is back to Normal, so the first enabling does not pick a Night frame
    // left from the steps above.
    Engine::Object& offer = Engine::Templates::Instantiate(std::string_view("tavimo-pass-active-pop-up"));
    offer.SetActive(true);
    Frames(1);
    const auto* shown = offer.GetComponentInChildren<MainProfileCustomPreview>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->CustomProfile().frameId, 7);
    EXPECT_EQ(shown->CustomProfile().avatarId, 5);
}

TEST_F(PassThemeTest, AThemesFrameIsItsLastEntry) {
    using UI::ProfilePresent::FrameThemeData;
    // Normal stands first and last: the answer 9 shows that a later entry overrides an earlier
    // one, and 8 that an entry of another theme behind it does not. The lower-case name matches
    // nothing, so the comparison heeds case and the result is an empty optional.
    const std::vector<FrameThemeData> entries{{{"Normal"}, 7}, {{"Night"}, 8}, {{"Normal"}, 9}};
    EXPECT_EQ(UI::ProfilePresent::ThemeFrame(entries, "Normal"), 9);
    EXPECT_EQ(UI::ProfilePresent::ThemeFrame(entries, "Night"), 8);
    EXPECT_EQ(UI::ProfilePresent::ThemeFrame(entries, "normal"), std::nullopt);
}

}  // namespace
}  // namespace Tavimo::Runtime::Iap
