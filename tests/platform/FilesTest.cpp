/*
 * Exercises file access below a data folder: atomic writes, listing, removal, the claim on the
 * folder and the default locations. The fixture points the data folder at a subfolder of a
 * temporary one, which leaves room beside it for files that must stay untouched. Several tests
 * change state of the whole process, such as the effective user, the file size limit or the
 * environment. Where later steps depend on the old user or limit, it is put back within the test.
 */
#include "platform/Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Neither root nor the owner of the test's folders, so the permission bits for others apply to it.
constexpr uid_t NOBODY = 65534;

class DataFiles : public testing::Test {
protected:
    void SetUp() override { Files::SetDataFolder(data / "data"); }

    TempFolder data;
};

// Root writes into any folder, so a test of a folder without write permission acts as another user while it writes.
class AsNobody {
public:
    // Only the effective user changes. The real user stays root, which is what allows the
    // destructor to switch back. Without root nothing is switched, as the missing write bit
    // already stops the owner.
    AsNobody() : wasRoot(geteuid() == 0) {
        if (wasRoot && seteuid(NOBODY) != 0) {
            throw std::runtime_error("Cannot act as another user");
        }
    }
    ~AsNobody() {
        // A destructor must not throw, and going on as the wrong user would distort whatever runs
        // next, so the process ends.
        if (wasRoot && seteuid(0) != 0) {
            std::abort();
        }
    }

private:
    bool wasRoot;
};

TEST_F(DataFiles, RelativePathsLieInTheDataFolderAndBytesSurvive) {
    // Nine bytes with a zero, a byte that is not UTF-8 and both line ending characters; reading
    // must neither stop at nor convert any of them.
    const std::string bytes("line\n\0\xff\r\n", 9);
    EXPECT_TRUE(Files::CreateFolders("saves/slot"));
    EXPECT_TRUE(Files::WriteAtomic("saves/slot/a.bin", bytes));
    // Reading through the absolute path proves that the relative one was resolved against the data
    // folder.
    EXPECT_EQ(Files::ReadText(data / "data/saves/slot/a.bin"), bytes);
    EXPECT_EQ(Files::ReadBytes("saves/slot/a.bin"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_TRUE(Files::WriteAtomic("saves/slot/a.bin", ""));
    // An empty file gives an empty string, a missing one gives no value.
    EXPECT_EQ(Files::ReadText("saves/slot/a.bin"), "");
    EXPECT_FALSE(Files::ReadText("saves/missing.bin"));
    EXPECT_FALSE(Files::ReadBytes("saves"));

    EXPECT_TRUE(Files::WriteAtomic("saves/b.json", "{}"));
    // The names come sorted, with files and folders mixed.
    EXPECT_EQ(Files::List("saves"), (std::vector<std::string>{"b.json", "slot"}));
    EXPECT_FALSE(Files::Remove("saves/slot"));
    EXPECT_TRUE(Files::Remove("saves/b.json"));
    EXPECT_FALSE(Files::Exists("saves/b.json"));
    EXPECT_FALSE(Files::Remove("saves/b.json"));
    EXPECT_TRUE(Files::List("nowhere").empty());
}

TEST_F(DataFiles, FailedWritesLeaveTheOldFileWholeAndNoLeftovers) {
    const fs::path folder = data / "data/locked";
    ASSERT_TRUE(Files::CreateFolders(folder));
    ASSERT_TRUE(Files::WriteAtomic(folder / "save.json", "old"));

    // Nobody may write here, but others may still list and enter the folder, so only the missing
    // write permission can make the write fail.
    fs::permissions(folder,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // Others must be able to pass through the temporary folder to reach the locked one.
    fs::permissions(data.Path(), fs::perms::others_exec, fs::perm_options::add);
    {
        const AsNobody nobody;
        EXPECT_FALSE(Files::WriteAtomic(folder / "save.json", "new"));
    }
    // The steps below create entries here again, which needs the write permission when the test
    // does not run as root.
    fs::permissions(folder, fs::perms::owner_all);

    // The rename itself fails when a folder has the file's name.
    fs::create_directory(folder / "taken");
    EXPECT_FALSE(Files::WriteAtomic(folder / "taken", "new"));

    // A write that stops half way, here at the file size limit, never shows.
    const std::string large(64 * 1024, 'x');
    // By default this signal ends the process when a file outgrows the limit. When it is ignored,
    // the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers only the soft limit to 1024 bytes. The hard one stays, so the old value can be set
    // again without privileges.
    const rlimit small{1024, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_FALSE(Files::WriteAtomic(folder / "save.json", large));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(Files::ReadText(folder / "save.json"), "old");
    EXPECT_EQ(Files::List(folder), (std::vector<std::string>{"save.json", "taken"}));
    // The same 64 KiB now go through, so it was the limit that stopped them before.
    EXPECT_TRUE(Files::WriteAtomic(folder / "save.json", large));
    EXPECT_EQ(Files::ReadText(folder / "save.json"), large);
}

TEST_F(DataFiles, RemoveFolderStaysInsideTheDataFolder) {
    const fs::path outside = data / "outside";
    fs::create_directories(outside / "keep");
    std::ofstream(outside / "keep/file") << "precious";
    fs::create_directories(data / "data/levels/nested");
    // One link leads out directly from the data folder; the other lies inside a tree that is
    // removed below and must go without its target being emptied.
    fs::create_directory_symlink(outside, data / "data/escape");
    fs::create_directory_symlink(outside / "keep", data / "data/levels/nested/link");

    // These climb out, name a place outside, pass through the link, or name the data folder itself
    // in several spellings.
    for (const fs::path& refused :
         {fs::path(".."), fs::path("levels/../.."), fs::path("levels/../../outside"), fs::path(outside),
          fs::path(data / "data/../outside"), fs::path("escape"), fs::path("escape/keep"), fs::path(""), fs::path("."),
          fs::path(data / "data"), fs::path(data / "data/"), fs::path("/")}) {
        EXPECT_FALSE(Files::RemoveFolder(refused)) << refused;
    }
    // "levels/../.." was refused as a whole, without removing the folder it passes through.
    EXPECT_TRUE(Files::Exists(data / "data/levels/nested"));

    EXPECT_TRUE(Files::RemoveFolder("levels"));
    EXPECT_FALSE(Files::Exists("levels"));
    EXPECT_EQ(Files::ReadText(outside / "keep/file"), "precious");
}

TEST_F(DataFiles, OnlyOneProcessClaimsTheDataFolderUntilItEnds) {
    // Another copy of the game holds the folder: a child process that claims it and waits to be ended.
    int pipes[2];
    // The pipe carries the child's result, and the blocking read makes the parent wait until the
    // child has tried its claim.
    ASSERT_EQ(pipe(pipes), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        const char answer = Files::ClaimDataFolder() ? 'y' : 'n';
        (void)!write(pipes[1], &answer, 1);
        // Keeps the child alive, and with it the claim, until the parent kills it.
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(pipes[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    EXPECT_FALSE(Files::ClaimDataFolder());
    // However it ends, the folder is free again.
    kill(other, SIGKILL);
    // Without waiting for the child's end, the next claim could come while the child still holds
    // the folder.
    waitpid(other, nullptr, 0);
    EXPECT_TRUE(Files::ClaimDataFolder());
    // Claiming again in the process that already holds the folder succeeds too.
    EXPECT_TRUE(Files::ClaimDataFolder());
    close(pipes[0]);
    close(pipes[1]);
}

TEST_F(DataFiles, PlainNamesAreOneSegment) {
    for (const std::string_view name : {"level-1", "a.json", ".hidden", "..a", "名前"}) {
        EXPECT_TRUE(Files::IsPlainName(name)) << name;
    }
    for (const std::string_view name : {"", ".", "..", "a/b", "/", "a/"}) {
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
    }
    // The explicit length keeps the zero byte inside the name.
    EXPECT_FALSE(Files::IsPlainName(std::string_view("a\0b", 3)));
}

TEST(FilesDefaults, DataFolderFollowsXdgAndAssetsLieBesideTheExecutable) {
    const TempFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    EXPECT_EQ(Files::DataFolder(), home / "tavimo");
    // Asking for the folder also creates it; nothing else in this test does.
    EXPECT_TRUE(fs::is_directory(home / "tavimo"));
    // On Linux this link names the running program, so the result does not depend on the working
    // directory.
    EXPECT_EQ(Files::AssetsFolder(), fs::read_symlink("/proc/self/exe").parent_path() / "assets");
    Files::SetAssetsFolder(home / "art");
    EXPECT_EQ(Files::AssetsFolder(), home / "art");
}

TEST(FilesDefaults, DataFolderFallsBackToHome) {
    const TempFolder home;
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", home.Path().c_str(), 1);
    EXPECT_EQ(Files::DataFolder(), home / ".local/share/tavimo");
}

}  // namespace
}  // namespace Platform
