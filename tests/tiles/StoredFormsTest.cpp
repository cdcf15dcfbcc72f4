#include "board/level/LevelSource.h"
#include "engine/assets/Assets.h"
#include "platform/Codec.h"
#include "platform/Preferences.h"
#include "tiles/KindFixture.h"

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Tavimo::Runtime {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// What a level file loads to, as one text: every member of every record, with its kind.
std::string Loaded(const std::filesystem::path& path) {
    return WriteLevelFile(Level::Server::From(*ReadBuiltInLevelFile(Engine::Assets::ReadText(path), path.string())));
}

class StoredFormsTest : public KindFixture {};

// The digest of what each level file loaded to before its kinds were declared anew; a kind's member that reads or
// defaults differently shows here, level by level.
TEST_F(StoredFormsTest, EveryLevelFileLoadsAsBefore) {
    std::map<std::string, std::string> expected;
    std::istringstream lines(ReadFile(std::filesystem::path(SOURCE_FOLDER) / "tests/tiles/loaded-levels.txt"));
    for (std::string name, digest; std::getline(lines, name, '\t') && std::getline(lines, digest);) {
        expected[name] = digest;
    }
    std::vector<std::filesystem::path> files = Engine::Assets::All(Engine::Assets::Kind::Level);
    for (const char* folder : {"tests/journeys/levels", "tests/bench"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SOURCE_FOLDER) / folder)) {
            if (entry.path().extension() == ".level") {
                files.push_back(entry.path());
            }
        }
    }
    ASSERT_GE(files.size(), 1150u + 19u + 3u);
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        EXPECT_EQ(Platform::Codec::Sha1Hex(Loaded(file)), expected[name]);
    }
    EXPECT_EQ(files.size(), expected.size());
}

// Boards of every kind saved in progress by the game before its kinds were declared anew, each as the driver's
// `board` printed it: each must resume to the very board it was saved from.
TEST_F(StoredFormsTest, BoardsSavedInProgressResumeAsTheyWere) {
    const std::filesystem::path folder = std::filesystem::path(SOURCE_FOLDER) / "tests/tiles/progress";
    int boards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string kind = entry.path().stem().string();
        const boost::json::value saved = boost::json::parse(ReadFile(entry.path()));
        for (const boost::json::value& board : saved.as_array()) {
            SCOPED_TRACE(kind + " " + boost::json::serialize(board));
            const std::string key = LevelManager::PrefixLevel() + std::to_string(LEVEL);
            // The store is written on a worker: what the last board stored lands before this one is put in.
            LevelManager::FlushStore();
            Platform::Preferences::Shared().SetString(key, boost::json::serialize(board));
            source.file = "tiles-" + kind;
            manager = &MakeManager();
            manager->LoadLevel(LEVEL);
            Settle(*manager);
            manager->Save();
            LevelManager::FlushStore();
            // The score, the moves and the spawn boxes belong to the HUD and the spawner, which this session lacks.
            const boost::json::value resumed = boost::json::parse(Platform::Preferences::Shared().GetString(key));
            for (const char* member : {"Id", "tiles", "stack", "requirementSaved"}) {
                EXPECT_EQ(resumed.at(member), board.at(member)) << member;
            }
            Engine::Scene::DestroyImmediate(manager->GetBoardEntity()->GetObject());
            Engine::Scene::DestroyImmediate(manager->GetObject());
            Frames(1);
            ++boards;
        }
    }
    EXPECT_GE(boards, 19);
}

}  // namespace
}  // namespace Tavimo::Runtime
