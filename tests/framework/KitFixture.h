#pragma once

#include "engine/assets/Assets.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"
#include "engine/world/World.h"
#include "framework/Framework.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Brackwell::Runtime::Testing {

/// A scene with the UI, the world and the framework registered, the game's assets indexed after a folder of the
/// test's own templates, and a loop of routines and tweens stepped by hand.
class KitFixture : public ::testing::Test {
public:
    static constexpr float STEP = 1.0f / 60;

    /// Registers everything once; `extra` adds the test's own components before the first test.
    static void RegisterOnce(void (*extra)() = nullptr) {
        static bool registered = false;
        if (!registered) {
            Engine::UI::RegisterUI();
            Engine::World::RegisterWorld();
            Register();
            if (extra) {
                extra();
            }
            registered = true;
        }
    }

    /// The folder of the test's own templates, indexed before the game's.
    static std::filesystem::path Folder() {
        return std::filesystem::temp_directory_path() / ("tavimo-kit-tests-" + std::to_string(getpid()));
    }

    static void WriteTemplate(std::string_view name, std::string_view json) {
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / (std::string(name) + ".json")) << json;
    }

    static void IndexAssets() {
        std::vector<std::filesystem::path> folders{Folder()};
        for (const auto& folder : Engine::Assets::DefaultFolders()) {
            folders.push_back(folder);
        }
        Engine::Assets::Index(folders);
        Engine::Templates::ClearCache();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Loop::Step(STEP);
        }
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / STEP + 0.5f)); }

    static void TearDownTestSuite() { std::filesystem::remove_all(Folder()); }

protected:
    void SetUp() override {
        Engine::Loop::Reset();
        Engine::Time::SetScale(1);
        Engine::InstallRoutines();
        Engine::InstallTweens();
        Engine::UI::SetWindowSize({1080, 1920});
    }
    void TearDown() override {
        Engine::Tweens::KillAll();
        Engine::Scene::Clear();
        Engine::UI::EventSystem::SetEnabled(true);
    }
};

}  // namespace Brackwell::Runtime::Testing
