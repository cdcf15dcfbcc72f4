/*
 * Follows the player's profile from its first random values through the catalogue and the stored
 * record to the badge, the settings popup and downloaded avatar pictures. Database holds the one
 * record: tests write it directly with Store or through ProfileDataManager::Save, then check what
 * the views show or what was stored. The last test replaces the downloader's fetch with one that
 * holds its callbacks, and has to take it out again at the end.
 */
#include "HomeFixture.h"
#include "engine/assets/Assets.h"
#include "engine/records/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "home/profile/ProfileDataManager.h"
#include "home/profile/ProfilePreview.h"
#include "home/profile/ProfileSettingsPopUp.h"
#include "net/data/Database.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "platform/Workers.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tavimo::Runtime {
namespace {

class ProfileTest : public HomeFixture {
protected:
    /// The profile popup, shown and filled.
    UI::ProfileSettingsPopUp& OpenPopUp() {
        auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::ProfileSettingsPopUp>();
        EXPECT_NE(popup, nullptr);
        Brackwell::Runtime::PopUp::Show(popup->GetGameObject());
        // Frames pass so that the popup is up and filled when it is returned. The record has to be
        // stored before this call, since the popup starts from it.
        Frames(30);
        return *popup;
    }
    // Writes the record directly instead of through ProfileDataManager::Save, and leaves the owned
    // frames as they are, so a test can store a frame the player does not own.
    static void Store(int avatar, int frame, const char* name) {
        PlayerProfile profile = Database::Profile();
        profile.avatarId = avatar;
        profile.frameId = frame;
        profile.playerName = name;
        Database::SetProfile(profile);
    }
    static Engine::UI::InputField& NameField(UI::ProfileSettingsPopUp& popup) {
        return *popup.GetObject().Find("Body/Content/NameBar")->GetComponent<Engine::UI::InputField>();
    }
};

TEST_F(ProfileTest, NewProfileDrawsAnAvatarAndAnOwnedFrameAndOwnsTheSixFirstFrames) {
    std::set<int> avatars;
    std::set<int> frames;
    // If the six values are equally likely, the chance that one is missing after 300 draws is
    // about 6 × (5/6)^300, less than one in 10^22, so the sets below can be compared exactly.
    for (int draw = 0; draw < 300; ++draw) {
        PlayerProfile profile;
        ASSERT_EQ(profile.frameUnlocks, (std::vector<int>{1, 2, 3, 4, 5, 6}));
        ASSERT_FALSE(profile.playerName.has_value());
        ASSERT_EQ(profile.fontId, 0);
        ASSERT_TRUE(profile.avatarURL.empty());
        avatars.insert(profile.avatarId);
        frames.insert(profile.frameId);
    }
    // Every value of the range comes up, and none outside it: never the social avatar 0.
    EXPECT_EQ(avatars, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(frames, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ProfileTest, UnlockingAddsAtTheEndOnceAndLockingRemovesTheFirstOnly) {
    struct Case {
        std::vector<int> owned;
        bool unlock;
        int id;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{1, 2, 3}, true, 9, {1, 2, 3, 9}}, {{1, 2, 3}, true, 2, {1, 2, 3}}, {{5, 1}, true, 3, {5, 1, 3}},
        {{1, 2, 3}, false, 2, {1, 3}},      {{1, 2, 1}, false, 1, {2, 1}},   {{1, 2, 3}, false, 7, {1, 2, 3}},
    };
    // Unlocking does not sort: {5, 1} with 3 becomes {5, 1, 3}. Locking 1 in {1, 2, 1} leaves the
    // later 1, giving {2, 1}, and locking 7, which is not owned, changes nothing.
    for (const Case& c : cases) {
        PlayerProfile profile;
        profile.frameUnlocks = c.owned;
        c.unlock ? profile.UnlockFrame(c.id) : profile.LockFrame(c.id);
        EXPECT_EQ(profile.frameUnlocks, c.after) << (c.unlock ? "unlock " : "lock ") << c.id;
    }
}

TEST_F(ProfileTest, CatalogueHoldsEveryAvatarAndFrameWithItsPictureAndFallsBackToItsFirstItem) {
    const auto avatars = ProfileDataManager::GetAvatarCollection();
    // The loop below indexes 0 to 6, so a shorter list has to stop the test here. More avatars are
    // allowed.
    ASSERT_GE(avatars.size(), 7u);
    for (int id = 0; id <= 6; ++id) {
        // An avatar's place in the collection is also its id, at least for 0 to 6. Frames start at
        // 1 and are looked up by id instead.
        EXPECT_EQ(avatars[id]->Id(), id);
        EXPECT_TRUE(Engine::Assets::Find(avatars[id]->SpriteRef(), Engine::Assets::Kind::Image)) << "avatar " << id;
    }
    const auto frames = ProfileDataManager::GetFrameCollection();
    for (int id = 1; id <= 9; ++id) {
        const auto frame = ProfileDataManager::GetFrame(id);
        EXPECT_EQ(frame->Id(), id);
        EXPECT_TRUE(frame->FrameData) << "frame " << id;
        EXPECT_TRUE(Engine::Assets::Find(frame->SpriteRef(), Engine::Assets::Kind::Image)) << "frame " << id;
    }
    EXPECT_EQ(ProfileDataManager::GetFrame(12345), frames.front());
    // The first avatar is the social one, id 0, so an unknown avatar id falls back to that and not
    // to avatar 1.
    EXPECT_EQ(ProfileDataManager::GetAvatar(12345), avatars.front());
    EXPECT_EQ(ProfileDataManager::GetFont(12345), ProfileDataManager::GetFontCollection().front());
    EXPECT_EQ(ProfileDataManager::GetFont(1)->Id(), 1);

    // The social avatar has no picture of its own to show, and a player without a linked account shows avatar 1.
    EXPECT_EQ(ProfileDataManager::GetAvatar(0)->Id(), 0);
    // GetAvatar(0) gives the social item itself, while GetMyAvatar replaces it with the default
    // avatar, as no account is linked here.
    EXPECT_EQ(ProfileDataManager::GetMyAvatar(0)->Id(), ProfileDataManager::DefaultAvatarId);
    PlayerProfile social;
    social.avatarId = 0;
    // Given a whole profile, GetAvatar returns a picture reference instead of an item, and for the
    // social avatar that reference is empty.
    EXPECT_EQ(ProfileDataManager::GetAvatar(social), "");
    social.avatarId = 4;
    EXPECT_EQ(ProfileDataManager::GetAvatar(social), ProfileDataManager::GetAvatar(4)->SpriteRef());

    // The random choices must leave out the first item of each list, which for avatars is the
    // social one.
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_NE(ProfileDataManager::GetRandomAvatarId(), avatars.front()->Id());
        EXPECT_NE(ProfileDataManager::GetRandomFrameId(), frames.front()->Id());
    }
}

TEST_F(ProfileTest, OwnedFramesFollowTheRecordsOrderSkippingUnknownIds) {
    PlayerProfile profile = Database::Profile();
    // The repeated 1 stays twice and the unknown 99 is dropped, so {8, 1, 1, 99} gives {8, 1, 1},
    // unsorted.
    profile.frameUnlocks = {8, 1, 1, 99};
    Database::SetProfile(profile);
    std::vector<int> owned;
    for (const auto& frame : ProfileDataManager::GetOwnerFrames()) {
        owned.push_back(frame->Id());
    }
    EXPECT_EQ(owned, (std::vector<int>{8, 1, 1}));
}

TEST_F(ProfileTest, SaveStoresTheProfileAsAPlainRecordAndTellsTheViews) {
    Engine::Object& holder = Engine::Scene::Create("Listener");
    int notices = 0;
    auto subscription = ProfileDataManager::onMainProfileDataChange.Subscribe(holder, [&] { ++notices; });
    // This is a copy: the changes below reach the record only through Save.
    MainPlayerProfile profile = ProfileDataManager::MainPlayerProfile();
    EXPECT_TRUE(profile.IsMainPlayer());
    profile.playerName = "Nia";
    profile.avatarId = 5;
    profile.frameId = 3;
    ProfileDataManager::Save(profile);

    EXPECT_EQ(notices, 1);
    const PlayerProfile stored = Database::Profile();
    EXPECT_EQ(stored.playerName, "Nia");
    EXPECT_EQ(stored.avatarId, 5);
    EXPECT_EQ(stored.frameId, 3);
    // Stored and sent under the field names peers read, without a kind of its own.
    const auto json = boost::json::parse(Engine::Json::ToText(stored)).as_object();
    EXPECT_FALSE(json.contains("$type"));
    std::vector<std::string> keys;
    for (const auto& member : json) {
        keys.emplace_back(member.key());
    }
    // boost::json objects keep the order in which members were inserted, so this fails if a field
    // is renamed, added, removed or moved.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"playerName", "avatarId", "frameId", "fontId", "avatarURL", "frameUnlocks"}));
    // A copy handed out is the player's own, and changing it leaves the record as saved.
    MainPlayerProfile copy = ProfileDataManager::MainPlayerProfile();
    copy.UnlockFrame(9);
    EXPECT_EQ(Database::Profile().frameUnlocks, stored.frameUnlocks);
}

TEST_F(ProfileTest, BadgeFollowsTheStoredProfileHoweverItChanges) {
    Engine::Object& canvas = Engine::Scene::Create<Engine::UI::RectTransform>("Canvas");
    canvas.AddComponent<Engine::UI::Canvas>();
    Store(2, 3, "Bryn");
    Engine::Object& badge = Engine::Templates::Instantiate(std::string_view("MainProfileBadge"), &canvas);
    // The name and frame are drawn by presenters laid into the parts' containers.
    const auto name = [&] { return badge.Find("Name")->GetComponentInChildren<Engine::UI::Label>()->GetText(); };
    const auto frame = [&] {
        return badge.Find("Picture/Frame")->GetComponentInChildren<Engine::UI::Image>()->GetSprite();
    };
    EXPECT_EQ(name(), "Bryn");
    const auto frameThree = frame();
    // A write of the record that is no save of the profile, as when the server replaces the record.
    Store(2, 5, "Orla");
    // No frame passes between the write and this check, so the badge has to update during the
    // write itself. The same holds for the Save below.
    EXPECT_EQ(name(), "Orla");
    EXPECT_NE(frame(), frameThree);
    MainPlayerProfile saved = ProfileDataManager::MainPlayerProfile();
    saved.playerName = "Wren";
    ProfileDataManager::Save(saved);
    EXPECT_EQ(name(), "Wren");
}

TEST_F(ProfileTest, PopUpStartsFromTheRecordAndSavesOnlyWhatWasChosen) {
    struct Case {
        const char* name;
        int storedAvatar;
        int storedFrame;
        const char* typed;
        int savedAvatar;
        int savedFrame;
        const char* savedName;
    };
    // A social avatar becomes avatar 1 while no account is linked; a frame the player does not own is left as it
    // is; a name of blanks is refused for the stored one.
    const Case cases[] = {
        {"plain", 4, 2, "Orla", 4, 2, "Orla"},           {"social avatar", 0, 3, "Orla", 1, 3, "Orla"},
        {"frame not owned", 2, 9, "Orla", 2, 9, "Orla"}, {"blank name", 2, 3, "   ", 2, 3, "Bryn"},
        {"empty name", 2, 3, "", 2, 3, "Bryn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.storedAvatar, c.storedFrame, "Bryn");
        UI::ProfileSettingsPopUp& popup = OpenPopUp();
        Engine::UI::InputField& field = NameField(popup);
        EXPECT_EQ(field.GetText(), "Bryn");
        field.Focus();
        field.SetText(c.typed);
        // Losing focus is what makes the field accept or refuse the text, so the stored name has
        // to be back in it here, before Save is called.
        field.Blur();
        // The first test catches the empty text, whose first character is the terminating zero;
        // the second catches the three blanks. Both expect "Bryn", the others what was typed.
        EXPECT_EQ(field.GetText(), c.typed[0] && std::string(c.typed) != "   " ? c.typed : "Bryn");
        popup.Save();
        const PlayerProfile saved = Database::Profile();
        EXPECT_EQ(saved.avatarId, c.savedAvatar);
        EXPECT_EQ(saved.frameId, c.savedFrame);
        EXPECT_EQ(saved.playerName, c.savedName);
        Brackwell::Runtime::PopUp::Hide(popup.GetGameObject());
        // The popup is given time to close, so the next case opens it afresh from its own record.
        Frames(60);
    }
}

TEST_F(ProfileTest, AListBuiltAgainShowsAPlayersDownloadedPictureAtOnceAndNeverOnAnotherPlayer) {
    std::vector<std::function<void(std::optional<std::string>)>> fetching;
    std::vector<std::string> urls;
    // Holds each download until `answer` is called. `fetching` loses a request once it is
    // answered, while `urls` keeps the full history for the last check.
    UI::ImageDownloader::SetFetch([&](const std::string& url, size_t, auto done) {
        urls.push_back(url);
        fetching.push_back(std::move(done));
    });
    Platform::TempFolder folder;
    // Answers the oldest download with a plain PNG of the given size. The size is how the test
    // tells the pictures apart: 30 for the first player, 20 for the second.
    const auto answer = [&](Engine::Vector2Int size) {
        // A failed ASSERT inside a lambda returns from the lambda only, not from the test.
        ASSERT_FALSE(fetching.empty());
        const auto file = folder.Path() / "picture.png";
        Engine::Render::Image(size, Engine::Color::Hex(0x3E8BFF)).SavePng(file);
        const auto bytes = Platform::Files::ReadBytes(file);
        // The callback is taken off the list before it is called, so a download it starts is added
        // behind the ones still waiting.
        auto done = std::move(fetching.front());
        fetching.erase(fetching.begin());
        done(std::string(bytes->begin(), bytes->end()));
        // The queue and a frame are run in turn three times, so work that one round posts to the
        // main queue is done in a later one.
        for (int i = 0; i < 3; ++i) {
            Platform::MainQueue::RunAll();
            Frames(1);
        }
    };
    Engine::Object& row = Engine::Templates::Instantiate(std::string_view("ProfileAvatarFrame"));
    auto& avatar = *row.Find("Avatar")->GetComponent<UI::ProfilePresent::AvatarVisualProfile>();
    const auto shown = [&] { return avatar.Image()->GetSprite(); };
    PlayerProfile resident;
    // Avatar 0 takes its picture from avatarURL. The two players differ only in that URL and in
    // the code passed to ShowPlayer.
    resident.avatarId = 0;
    resident.avatarURL = "http://pictures/resident-7.png";
    PlayerProfile other = resident;
    other.avatarURL = "http://pictures/resident-8.png";

    avatar.ShowPlayer(resident, 7);
    Frames(2);
    const auto placeholder = shown();
    answer({30, 30});
    ASSERT_NE(shown(), placeholder);
    EXPECT_EQ(shown()->Size().x, 30);
    // The board is built again on the next rank answer: the face stays, with no second download.
    avatar.ShowPlayer(resident, 7);
    // Checked before any frame passes: a kept picture must be there at once, with no placeholder
    // in between.
    EXPECT_EQ(shown()->Size().x, 30);
    Frames(2);
    EXPECT_TRUE(fetching.empty());
    // The row now shows another player, whose picture has not come yet: the placeholder, not the last face.
    avatar.ShowPlayer(other, 8);
    EXPECT_EQ(shown(), placeholder);
    answer({20, 20});
    EXPECT_EQ(shown()->Size().x, 20);
    // Without a player's code nothing is kept: every showing downloads again.
    avatar.ShowPlayer(resident, -1);
    EXPECT_EQ(shown(), placeholder);
    Frames(2);
    // This third download is left waiting on purpose; that it was asked for is enough.
    EXPECT_EQ(fetching.size(), 1u);
    EXPECT_EQ(urls, (std::vector<std::string>{"http://pictures/resident-7.png", "http://pictures/resident-8.png",
                                              "http://pictures/resident-7.png"}));
    // The replacement captures this test's local lists by reference, so it must be removed before
    // they go out of scope.
    UI::ImageDownloader::SetFetch({});
}

}  // namespace
}  // namespace Tavimo::Runtime
