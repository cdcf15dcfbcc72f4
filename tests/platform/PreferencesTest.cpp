/*
 * These tests write through one `Preferences` object, destroy it and read through a new one on the
 * same path, so that what they check comes from the file and not from memory. The fixture gives
 * each test a folder of its own, so no test sees another's keys. Other cases end the process by
 * force, read from a second thread, or take away the right to write, and then check which values
 * are still there.
 */
#include "platform/Preferences.h"

#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <thread>

namespace Platform {
namespace {

constexpr uid_t NOBODY = 65534;

class PreferencesStore : public testing::Test {
protected:
    TempFolder folder;
    // Built from `folder`, so it has to stay declared after it: members are initialised in order
    // of declaration.
    const std::filesystem::path file = folder / "preferences.db";
};

TEST_F(PreferencesStore, ValuesKeepTheirTypesExactlyAcrossReopening) {
    // 2^53 + 1 is 9007199254740993, the first positive whole number a double cannot hold. Stored
    // by way of a double it would come back as 9007199254740992.
    constexpr int64_t BEYOND_DOUBLE = (int64_t{1} << 53) + 1;
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "a". The last byte, 0xff, cannot occur in UTF-8.
    const std::string binary("a\0b\xff", 4);
    {
        Preferences preferences(file);
        EXPECT_TRUE(preferences.SetInt("max", std::numeric_limits<int64_t>::max()));
        EXPECT_TRUE(preferences.SetInt("min", std::numeric_limits<int64_t>::min()));
        EXPECT_TRUE(preferences.SetInt("odd", BEYOND_DOUBLE));
        EXPECT_TRUE(preferences.SetFloat("volume", 0.1));
        EXPECT_TRUE(preferences.SetFloat("nan", std::nan("")));
        EXPECT_TRUE(preferences.SetString("name", "Ünïcode 名前"));
        EXPECT_TRUE(preferences.SetString("binary", binary));
        EXPECT_TRUE(preferences.SetString("", ""));
        EXPECT_TRUE(preferences.SetString("replaced", "first"));
        // A second set under a key replaces both the value and its type.
        EXPECT_TRUE(preferences.SetInt("replaced", 7));
    }
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("max"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(preferences.GetInt("min"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(preferences.GetInt("odd"), BEYOND_DOUBLE);
    EXPECT_EQ(preferences.GetFloat("volume"), 0.1);
    // NaN is unequal even to itself, so `EXPECT_EQ` cannot check it. The fallback of 1 would show
    // if the value had been lost.
    EXPECT_TRUE(std::isnan(preferences.GetFloat("nan", 1)));
    EXPECT_EQ(preferences.GetString("name"), "Ünïcode 名前");
    EXPECT_EQ(preferences.GetString("binary"), binary);
    EXPECT_TRUE(preferences.HasKey(""));
    EXPECT_EQ(preferences.GetInt("replaced", -1), 7);

    // Another type, or no value, reads as the fallback.
    EXPECT_EQ(preferences.GetString("replaced", "none"), "none");
    EXPECT_EQ(preferences.GetInt("volume", -1), -1);
    // "odd" holds an integer, and reading it as a float gives the fallback: numbers are not
    // converted between the two types.
    EXPECT_EQ(preferences.GetFloat("odd", 2.5), 2.5);
    EXPECT_EQ(preferences.GetString("missing", "none"), "none");
    // The comparison includes the order, which is ascending with the empty key first. "replaced"
    // was set twice and is listed once.
    EXPECT_EQ(preferences.Keys(),
              (std::vector<std::string>{"", "binary", "max", "min", "name", "nan", "odd", "replaced", "volume"}));
}

TEST_F(PreferencesStore, DeletionsLastAndOnlyTouchTheirKeys) {
    {
        Preferences preferences(file);
        preferences.SetInt("a", 1);
        preferences.SetInt("b", 2);
        preferences.DeleteKey("a");
        preferences.DeleteKey("never set");
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_TRUE(preferences.HasKey("b"));
    }
    {
        Preferences preferences(file);
        EXPECT_EQ(preferences.Keys(), std::vector<std::string>{"b"});
        preferences.DeleteAll();
    }
    EXPECT_TRUE(Preferences(file).Keys().empty());
}

TEST_F(PreferencesStore, ASetSurvivesAKillRightAfterIt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGKILL lets no destructor or exit handler run, so whatever the parent finds must have
        // left the process within the two set calls.
        auto* preferences = new Preferences(file);
        preferences->SetString("progress", std::string(6000, 'p'));
        preferences->SetInt("coins", 500);
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Tells a child ended by a signal from one that exited by itself, which would prove nothing
    // about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetString("progress"), std::string(6000, 'p'));
    EXPECT_EQ(preferences.GetInt("coins"), 500);
}

TEST_F(PreferencesStore, AWorkerReadsWhileTheMainThreadWrites) {
    Preferences preferences(file);
    constexpr int COUNT = 300;
    std::thread worker([&] {
        // Equals the fallback, so reads made before the first write pass. After that the single
        // writer only counts up, and a smaller number would mean a stale read.
        int64_t last = -1;
        for (int i = 0; i < COUNT; ++i) {
            const int64_t seen = preferences.GetInt("counter", -1);
            EXPECT_GE(seen, last);
            last = seen;
        }
    });
    for (int i = 0; i < COUNT; ++i) {
        preferences.SetInt("counter", i);
    }
    worker.join();
    EXPECT_EQ(preferences.GetInt("counter"), COUNT - 1);
}

TEST_F(PreferencesStore, AnUnusableFileThrowsNamingIt) {
    std::filesystem::create_directory(folder / "folder.db");
    try {
        Preferences preferences(folder / "folder.db");
        FAIL() << "opened a folder as a store";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string_view(error.what()).find("folder.db"), std::string_view::npos) << error.what();
    }
}

TEST_F(PreferencesStore, AReadOnlyFolderKeepsTheFileAndPlaysOnInMemory) {
    { Preferences(file).SetInt("coins", 5); }
    std::vector<std::string> errors;
    Log::SetListener([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) {
            errors.emplace_back(text);
        }
    });
    namespace fs = std::filesystem;
    // Readable to all, as the other user's group may be the owner's.
    const auto read = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto search = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // Without write permission on the folder no file can be created beside the store. The search
    // bits are still needed to reach the file inside.
    fs::permissions(folder.Path(), read | search);
    fs::permissions(file, read);
    {
        // Root writes anywhere: the store is used as another user, as a player without rights to the folder.
        const bool root = geteuid() == 0;
        // Changes the effective user alone. The real user stays root, which is what allows the
        // switch back below, after the inner block has closed the store.
        ASSERT_TRUE(!root || seteuid(NOBODY) == 0);
        {
            Preferences preferences(file);
            EXPECT_EQ(preferences.GetInt("coins"), 5);
            // Setting still reports success, as the new value is readable for the rest of this
            // object's life.
            EXPECT_TRUE(preferences.SetInt("coins", 7));
            EXPECT_TRUE(preferences.SetString("seen", "yes"));
            EXPECT_EQ(preferences.GetInt("coins"), 7);
            preferences.DeleteKey("seen");
            EXPECT_FALSE(preferences.HasKey("seen"));
        }
        ASSERT_TRUE(!root || seteuid(0) == 0);
    }
    // The listener holds a reference to `errors`, so it is taken off before that vector goes away.
    Log::SetListener({});
    // One message for the opening, two sets and a deletion together, not one for each refused
    // write.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.back());
    EXPECT_NE(errors.front().find("is read-only"), std::string::npos) << errors.front();
    fs::permissions(folder.Path(), fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // 5 and not 7: the changes made under the other user stayed in memory.
    EXPECT_EQ(Preferences(file).GetInt("coins"), 5);
}

TEST_F(PreferencesStore, TheSharedStoreLivesInTheDataFolder) {
    // Comes before the call to `Shared`, which has to find its folder set. The second store then
    // reads the value from the expected path.
    Files::SetDataFolder(folder / "data");
    Preferences::Shared().SetInt("launches", 3);
    EXPECT_EQ(Preferences(folder / "data/preferences.db").GetInt("launches"), 3);
}

}  // namespace
}  // namespace Platform
