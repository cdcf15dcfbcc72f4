/*
 * Gives board tests a fresh engine state and the means to build and run a small board.
 * Registration happens once; each test then starts with its own data folder, a reset loop and a
 * listener that gathers logged errors and exceptions. A test usually makes a level and a manager,
 * loads one into the other, stacks pieces and steps frames until the board settles. Scene, tweens,
 * configuration and log listener outlive a test, so tear-down has to undo what it left there.
 */
#pragma once

#include "app/Register.h"
#include "board/level/BoardEntity.h"
#include "board/level/BoardParts.h"
#include "board/level/Level.h"
#include "board/level/LevelManager.h"
#include "board/pieces/HexEntity.h"
#include "board/tiles/TileEntity.h"
#include "engine/assets/Assets.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "net/config/VConfigRepo.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Tavimo::Runtime {

/// The run-time kind of a record.
template <class T>
std::type_index KindOf(const T& record) {
    // For a class with virtual functions typeid looks at the object itself, so a ReverseTile seen
    // through a Tile reference yields ReverseTile.
    return typeid(record);
}

/// A game folder of its own, the game's registrations and assets, and a frame clock.
class BoardFixture : public testing::Test {
public:
    static constexpr float FRAME = 1.0f / 60;

    static void SetUpTestSuite() {
        // gtest calls this for each suite; the flag is one for the whole process, so suites after
        // the first skip the registration.
        static bool registered = false;
        if (!registered) {
            Engine::Assets::Index(Engine::Assets::DefaultFolders());
            RegisterEverything(Tavimo::Settings{});
            registered = true;
        }
    }

protected:
    void SetUp() override {
        Platform::Files::SetDataFolder(folder.Path());
        Engine::Loop::Reset();
        Engine::Time::SetScale(1);
        Engine::InstallRoutines();
        Engine::InstallTweens();
        // The listener holds `this`, so TearDown has to take it off before the fixture dies.
        Platform::Log::SetListener([this](Platform::Log::Level level, std::string_view text) {
            if (level == Platform::Log::Level::Exception) {
                exceptions.emplace_back(text);
            }
            if (level == Platform::Log::Level::Error) {
                errors.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        // The listener is still on during these three steps, so an exception logged while they run
        // fails the test too.
        Configure({});
        Engine::Tweens::KillAll();
        Engine::Scene::Clear();
        Platform::Log::SetListener({});
        // front() is evaluated only on failure, when the list has an entry. Entries in `errors` do
        // not fail a test; a test that cares checks them itself.
        EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    }

    /// Stores `configs` as the remote configuration's last reply; `{}` brings back every default.
    static void Configure(boost::json::object configs) {
        Veltra::VeltraCore::Scripts::RemoteConfig::ConfigResponse reply;
        reply.configs = std::move(configs);
        Veltra::VeltraCore::Scripts::RemoteConfig::VConfigRepo::Save(std::move(reply));
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Loop::Step(FRAME);
        }
    }

    /// A level whose tiles stand at `cells` and link as `links` says, with one colour that can always spawn.
    static std::shared_ptr<Level> MakeLevel(const std::vector<Engine::Vector2Int>& cells,
                                            const std::vector<std::vector<int>>& links, std::string name = "T") {
        auto level = std::make_shared<Level>();
        level->name = std::move(name);
        level->totalHexRequired = 100;
        // `links` needs an entry for each cell, if only an empty one, as it is indexed without a
        // check.
        for (size_t i = 0; i < cells.size(); ++i) {
            auto tile = std::make_shared<Tile>();
            tile->coordinate = cells[i];
            tile->links = links[i];
            level->map.Tiles.push_back(tile);
        }
        level->spawn = std::make_shared<Spawn>();
        level->spawn->colors[HexColor::RED] = HexDetail{0, 1, {1, 2}};
        return level;
    }

    static LevelManager& MakeManager() {
        Engine::Object& object = Engine::Scene::Create("LevelManager");
        return object.AddComponent<LevelManager>();
    }

    /// Puts pieces on a tile, bottom first, as the builder does.
    static void Stack(LevelManager& manager, int tile, const std::vector<HexColor>& colors) {
        BoardEntity& board = *manager.GetBoardEntity();
        TileEntity& entity = *board[tile];
        for (const HexColor color : colors) {
            auto& piece = *Engine::Templates::Instantiate(std::string_view("Hex Piece")).GetComponent<HexEntity>();
            piece.GetObject().SetParent(&board.GetObject(), false);
            // The position is taken before the push, while Count() still equals the new piece's
            // index: the third piece goes to StackPosition(2).
            piece.GetTransform().SetLocalPosition(entity.StackPosition(entity.Count()));
            piece.hexColor = color;
            entity.Push(piece);
        }
    }

    /// Lets the merge loop run until the board settles.
    static void Settle(LevelManager& manager, int maxFrames = 2000) {
        // The default limit is 2000 / 60, about 33 seconds of game time. A failed assertion leaves
        // only this function, so the caller goes on.
        for (int i = 0; i < maxFrames && manager.IsLock(); ++i) {
            Frames(1);
        }
        ASSERT_FALSE(manager.IsLock()) << "the board did not settle";
    }

    Platform::TempFolder folder;
    std::vector<std::string> exceptions;
    std::vector<std::string> errors;
};

}  // namespace Tavimo::Runtime
