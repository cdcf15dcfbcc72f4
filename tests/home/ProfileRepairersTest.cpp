/*
 * Stores a profile that needs repair, runs one repairer component on it and reads the record back.
 * Input and result both pass through Database, so a case must write what its repairer looks at,
 * such as the rename flag or the level, before Run.
 */
#include "home/profile/ProfileRepairers.h"

#include "HomeFixture.h"
#include "net/data/UserDataManager.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavimo::Runtime {
namespace {

class ProfileRepairersTest : public HomeFixture {
protected:
    template <class T>
    static void Run() {
        // Each call adds a new component to a new object and gives it two frames to work on the
        // stored record.
        Engine::Scene::Create("Repair").AddComponent<T>();
        Frames(2);
    }
    static void Store(std::optional<std::string> name, int frame, std::vector<int> owned, int avatar = 1,
                      std::string url = "") {
        // Starts from the stored profile, so fields not passed in, such as fontId, are kept.
        PlayerProfile profile = Database::Profile();
        profile.playerName = std::move(name);
        profile.frameId = frame;
        profile.frameUnlocks = std::move(owned);
        profile.avatarId = avatar;
        profile.avatarURL = std::move(url);
        Database::SetProfile(profile);
    }
};

TEST_F(ProfileRepairersTest, TheNameIsTheAccountsAndAtMostFifteenCharactersUntilARenameIsRecorded) {
    Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.displayName =
        "AccountNameLongerThanFifteen";
    struct Case {
        std::optional<std::string> stored;
        bool renamed;
        std::string after;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRST", false, "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOPQRST", true, "ABCDEFGHIJKLMNOPQRST"},
        {"", false, "AccountNameLong"},
        {std::nullopt, false, "AccountNameLong"},
        // Characters, not bytes: no letter is cut in two.
        {"芳明玉芳明玉芳明玉芳明玉芳明玉芳明玉", false, "芳明玉芳明玉芳明玉芳明玉芳明玉"},
    };
    // Twenty letters are cut to fifteen unless a rename is recorded. An empty name and a missing
    // one both take the account's, cut the same way. The last name has 18 characters of three
    // bytes each and keeps 15 of them, 45 bytes.
    for (const Case& c : cases) {
        Store(c.stored, 1, PlayerProfile::DefaultFrameUnlocks());
        Database::SetHasRenamed(c.renamed);
        Run<UI::DefaultProfileRepairer>();
        EXPECT_EQ(Database::Profile().playerName, c.after) << c.stored.value_or("(none)");
    }
}

TEST_F(ProfileRepairersTest, AFrameNotOwnedAndASocialAvatarWithoutAPictureAreMovedOff) {
    Database::SetHasRenamed(true);
    Store("Kestrel", 12, PlayerProfile::DefaultFrameUnlocks(), 0, "");
    // Frame 12 is not among the default unlocks 1 to 6 and avatar 0 has no URL, so both become 1.
    // In the second round frame 4 is owned and a URL is stored, so both stay.
    Run<UI::DefaultProfileRepairer>();
    EXPECT_EQ(Database::Profile().frameId, 1);
    EXPECT_EQ(Database::Profile().avatarId, 1);
    Store("Kestrel", 4, PlayerProfile::DefaultFrameUnlocks(), 0, "http://pictures/me.png");
    Run<UI::DefaultProfileRepairer>();
    EXPECT_EQ(Database::Profile().frameId, 4);
    EXPECT_EQ(Database::Profile().avatarId, 0);
}

TEST_F(ProfileRepairersTest, LevelsGrantTheirFramesAndRepeatedFramesGo) {
    struct Case {
        int level;
        std::vector<int> owned;
        std::vector<int> after;
    };
    const Case cases[] = {
        {40, {9, 1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 8, 9}},
        {5, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {6, {3, 1, 2}, {1, 2, 3, 8}},
        // Nothing granted, nothing sorted.
        {36, {9, 8, 1}, {9, 8, 1}},
    };
    // Level 6 adds frame 8 and level 5 does not. At level 40 the missing 8 is added and the list
    // comes back sorted; at level 36 both 8 and 9 are there already, so {9, 8, 1} keeps its order.
    for (const Case& c : cases) {
        Database::SetLevel(c.level);
        Store("Kestrel", 1, c.owned);
        Run<UI::MissingFrameRepairer>();
        EXPECT_EQ(Database::Profile().frameUnlocks, c.after) << "level " << c.level;
    }
    // The second 1 is not next to the first, so dropping equal neighbours alone would leave {1, 2,
    // 3, 1}.
    Store("Kestrel", 1, {1, 2, 2, 3, 1});
    Run<UI::FrameUnlockRepairer>();
    EXPECT_EQ(Database::Profile().frameUnlocks, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace Tavimo::Runtime
