/*
 * Drives the level design screen, its test-level loading and its file dialog, then checks the
 * player data, the board and the reported errors. Most tests start from OpenDesignScreen, reach
 * objects by name through Find, tap a button or call a static loader, and step frames before
 * checking. Test files go through WriteTestLevel into the folder the dialog lists by default, so
 * the loader and the dialog tests share one place on disk. Scene changes and popups take frames,
 * so checks on them come after enough Frames calls.
 */
#include "session/design/LevelDesign.h"

#include "board/BoardFixture.h"
#include "board/level/LevelSource.h"
#include "board/level/SavedLevelValidator.h"
#include "board/spawner/SpawnerEntity.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/FileDialogPopUp.h"
#include "net/data/Database.h"
#include "platform/FileDialog.h"
#include "session/design/TavimoScreenshotLevelController.h"
#include "session/loading/Loading.h"

#include <optional>

namespace Tavimo::Runtime {
namespace {

/// Long enough for the curtain to close, the scene to load, the hold to pass and a level to build.
constexpr int SCENE_CHANGE_FRAMES = 60 * 6;

/// Built-in level `number` in level-file form.
std::string LevelText(int number) {
    // The result is dereferenced unchecked, so number must name an existing built-in level.
    Level::Server server = Level::Server::From(*LoadLevelAssetFromAddressable::LoadBuiltIn(number));
    // The Id is set here from the number; the picture test expects the object built from
    // LevelText(2) to be named "2".
    server.Id = std::to_string(number);
    return WriteLevelFile(server);
}

class LevelDesignTest : public BoardFixture {
protected:
    // The base fixture comes first, and the loader is installed before a test body asks for a
    // scene by name.
    void SetUp() override {
        BoardFixture::SetUp();
        Engine::Templates::InstallSceneLoader();
    }

    /// The boot scene's curtain, then the design screen.
    void OpenDesignScreen() {
        Engine::Scene::Load("Init");
        Frames(SCENE_CHANGE_FRAMES);
        Engine::Scene::Load("LevelDesign");
        Frames(3);
        // A failed ASSERT leaves only this helper, not the test that called it, so a later lookup
        // in the test may then fail as well.
        ASSERT_EQ(Engine::Scene::Name(), "LevelDesign");
    }

    // Looks at each root and then its descendants, and returns the first match, so with duplicate
    // names the order of the roots decides. A missing object throws, which fails the test and
    // spares callers a null check before chaining GetComponent.
    static Engine::Object& Find(std::string_view name) {
        for (Engine::Object* root : Engine::Scene::Roots()) {
            if (root->Name() == name) {
                return *root;
            }
            if (Engine::Object* found = root->FindDeep(name)) {
                return *found;
            }
        }
        throw std::runtime_error(fmt::format("no object {}", name));
    }

    std::filesystem::path WriteTestLevel(const std::string& name, const std::string& text) {
        // An empty request path gives the default folder, the same one the dialog lists when no
        // folder is asked for. It may not exist yet, so it is created before the write.
        const std::filesystem::path file = Platform::FileDialog::FolderOf({}) / name;
        Platform::Files::CreateFolders(file.parent_path());
        Platform::Files::WriteAtomic(file, text);
        return file;
    }
};

TEST_F(LevelDesignTest, OnlyAWholeNumberOfOneOrMoreIsALevelNumber) {
    // Surrounding spaces and leading zeros are accepted; a sign, a fraction or a trailing letter
    // is not. 99999999999 is above 2147483647, the top of a 32-bit int, and must give no level
    // instead of a wrapped number.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"3", 3},
        {" 12 ", 12},
        {"007", 7},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", {}},
        {"3a", std::nullopt},
        {"1.5", std::nullopt},
        {"0", std::nullopt},
        {"-2", std::nullopt},
        {"+4", {}},
        {"99999999999", {}},
    };
    for (const auto& [text, level] : cases) {
        EXPECT_EQ(UILevelDesign::ParseLevel(text), level) << '"' << text << '"';
    }
}

TEST_F(LevelDesignTest, TheTypedNumberBecomesThePlayersLevelAndBadTextChangesNothing) {
    OpenDesignScreen();
    // Starting at 1 shows that the 3 found later came from the typed text.
    EXPECT_EQ(Database::Level(), 1);
    Find("LevelNumber").GetComponent<Engine::UI::InputField>()->SetText("3");
    Find("Start").GetComponent<Engine::UI::Button>()->Click();
    Frames(SCENE_CHANGE_FRAMES);
    ASSERT_EQ(Engine::Scene::Name(), "InGame");
    ASSERT_TRUE(LevelManager::Instance());
    EXPECT_EQ(Database::Level(), 3);
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelName(), "3");
    // Comparing tile counts checks that the board itself was built from level 3, not just that the
    // name was set.
    EXPECT_EQ(LevelManager::Instance()->GetBoardEntity()->Count(),
              LoadLevelAssetFromAddressable::LoadBuiltIn(3)->map.Size());

    // The design screen is gone by now, so the text goes straight to the static loader. Both the
    // stored level and the running one must stay at 3.
    for (std::string_view bad : {"three", "0", "-1", ""}) {
        SCOPED_TRACE(bad);
        UILevelDesign::LoadTypedLevel(bad);
        Frames(2);
        EXPECT_EQ(Database::Level(), 3);
        EXPECT_EQ(LevelManager::Instance()->CurrentLevelName(), "3");
    }
}

TEST_F(LevelDesignTest, ATestLevelFileLoadsWithoutTheStoredProgress) {
    // A level in progress, with a stack placed, stored.
    Engine::Templates::Instantiate(std::string_view("InGame"));
    Frames(2);
    LevelManager::Instance()->LoadLevel(1);
    Frames(40);
    // Two reds on tile 0 are the mark that would give away stored progress if it were applied to
    // the test level later.
    Stack(*LevelManager::Instance(), 0, {HexColor::RED, HexColor::RED});
    ASSERT_EQ((*LevelManager::Instance()->GetBoardEntity())[0]->Count(), 2);
    LevelManager::Instance()->Save();
    ASSERT_TRUE(LevelCacheSupervisor::HasSave());
    // The running level is dropped, so only the store could still bring the two reds back.
    Engine::Scene::Clear();

    OpenDesignScreen();
    Engine::Object& button = Find("TestLevel");
    EXPECT_TRUE(button.ActiveInHierarchy()) << "the design screen shows the test-level button";

    // The same level as the stored one, which stored progress would fit.
    const auto file = WriteTestLevel("one.txt", LevelText(1));
    // The answer comes at once, while the scene change needs the frames that follow.
    EXPECT_TRUE(UILoadTestLevel::LoadFile(file));
    Frames(SCENE_CHANGE_FRAMES);
    ASSERT_EQ(Engine::Scene::Name(), "InGame");
    LevelManager& manager = *LevelManager::Instance();
    // The board is the file's own starting state.
    const auto level = LoadLevelAssetFromAddressable::LoadBuiltIn(1);
    const int tiles = level->map.Size();
    ASSERT_EQ(manager.GetBoardEntity()->Count(), tiles);
    // If level 1 itself began with a stack on tile 0, a board restored from the store could not be
    // told apart from the file's own start.
    ASSERT_FALSE(level->saved && level->saved->stack.contains(0)) << "the stored stack must tell";
    for (int tile = 0; tile < tiles; ++tile) {
        // A tile without an entry in the level's saved stacks is expected to start empty.
        const int starting = level->saved && level->saved->stack.contains(tile)
                                 ? static_cast<int>(level->saved->stack.Get(tile)->size())
                                 : 0;
        EXPECT_EQ((*manager.GetBoardEntity())[tile]->Count(), starting) << "tile " << tile;
    }
}

TEST_F(LevelDesignTest, ATestLevelNeedsALifeOrALevelInProgressAndAValidFile) {
    OpenDesignScreen();
    // This file is valid, so its refusal below can only come from the missing life.
    const auto good = WriteTestLevel("good.txt", LevelText(2));
    auto hearts = Database::HeartData();
    hearts.heartCount = 0;
    // Recovery is due ten minutes ahead, so the count of 0 still stands when LoadFile is called.
    hearts.targetRecoveryTime =
        TimeUtility::DateTimeData(Platform::Clock::UtcNow() + Platform::TimeSpan::FromMinutes(10));
    Database::SetHeartData(hearts);
    EXPECT_FALSE(UILoadTestLevel::LoadFile(good)) << "no life and no level in progress";

    // A level in progress takes the place of a life, so the refusals below come from the files and
    // not from the hearts, still at 0.
    LevelCacheSupervisor::SetHasSave(true);
    // The only tile has index 0 but links to tile 7, which does not exist.
    const auto broken = WriteTestLevel("broken.txt", R"({"Id": "x", "Map": {"Tiles": [{"links": [7]}]}})");
    // Cleared so that the count of 2 below means one error for each of the two bad files.
    errors.clear();
    EXPECT_FALSE(UILoadTestLevel::LoadFile(broken));
    EXPECT_FALSE(UILoadTestLevel::LoadFile(Platform::FileDialog::FolderOf({}) / "missing.txt"));
    EXPECT_EQ(errors.size(), 2U);
    // A scene change started by mistake would have finished by now and would show in the name.
    Frames(SCENE_CHANGE_FRAMES);
    EXPECT_EQ(Engine::Scene::Name(), "LevelDesign");
}

TEST_F(LevelDesignTest, TheFileDialogListsTheMatchingFilesAndAnswersOnce) {
    OpenDesignScreen();
    WriteTestLevel("b.txt", "b");
    // Written after b.txt and with an upper-case extension: the list must be sorted by name and
    // ignore the case of the extension.
    WriteTestLevel("a.TXT", "a");
    WriteTestLevel("notes.md", "c");
    // A folder whose name ends in .txt must not be listed as a file.
    Platform::Files::CreateFolders(Platform::FileDialog::FolderOf({}) / "folder.txt");
    const auto matching = Platform::FileDialog::Matching({"", "txt", {}});
    ASSERT_EQ(matching.size(), 2U);
    EXPECT_EQ(matching[0].filename(), "a.TXT");
    EXPECT_EQ(matching[1].filename(), "b.txt");
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(Platform::FileDialog::Matching({"", "txt", Platform::FileDialog::FolderOf({}) / "none"}).empty());

    // The size counts the calls, and an empty entry means the dialog was left without a choice.
    std::vector<std::optional<std::filesystem::path>> answers;
    const auto remember = [&answers](std::optional<std::filesystem::path> file) { answers.push_back(file); };

    // A tap on a file answers with it.
    Platform::FileDialog::Open({"Pick", "txt", {}}, remember);
    Frames(30);
    Engine::Object& row = Find("b.txt");
    EXPECT_TRUE(row.ActiveInHierarchy());
    row.GetComponent<Engine::UI::Button>()->Click();
    Frames(30);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0], matching[1]);

    // Closing it answers with nothing; a second open rebuilds the rows instead of adding to them.
    Platform::FileDialog::Open({"Pick", "txt", {}}, remember);
    Frames(30);
    auto* popUp = Brackwell::Runtime::PopUp::GetDefault<UI::FileDialogPopUp>();
    ASSERT_TRUE(popUp);
    // The first opening already made two rows, so leftovers would make this four.
    EXPECT_EQ(Find("Files").ChildCount(), 2U);
    Find("Close").GetComponent<Engine::UI::Button>()->Click();
    Frames(30);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_FALSE(answers[1]);

    // A request left open when the scene goes is answered with nothing, once.
    Platform::FileDialog::Open({"Pick", "txt", {}}, remember);
    Frames(30);
    Engine::Scene::Clear();
    Frames(2);
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_FALSE(answers[2]);
}

TEST_F(LevelDesignTest, ALevelPictureGetsTheBoardAloneWhereAsked) {
    Engine::Object& holder = Engine::Templates::Instantiate(Engine::Json::Parse(R"({"name": "Preview", "components": [
        {"$type": "TavimoScreenshotLevelController", "levelPosition": {"x": 30, "y": 0, "z": -4}}]})"));
    auto& controller = *holder.GetComponent<Screenshot::TavimoScreenshotLevelController>();

    Engine::Object& board = controller.CreatePrefab(LevelText(2));
    Frames(2);
    EXPECT_EQ(board.Name(), "2");
    ASSERT_TRUE(board.GetComponent<BoardEntity>());
    EXPECT_EQ(board.GetComponent<BoardEntity>()->Count(), LoadLevelAssetFromAddressable::LoadBuiltIn(2)->map.Size());
    EXPECT_EQ(board.GetTransform().Position(), Engine::Vector3(30, 0, -4));
    // The picture needs neither a spawner nor a running LevelManager, so neither may appear with
    // the board.
    EXPECT_FALSE(Engine::Scene::Find<SpawnerEntity>(true));
    EXPECT_FALSE(LevelManager::Instance());

    // Text with an Id but no map is refused by an exception, not turned into an empty board.
    EXPECT_THROW(controller.CreatePrefab(R"({"Id": "x"})"), std::exception);
}

}  // namespace
}  // namespace Tavimo::Runtime
