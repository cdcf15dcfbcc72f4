#include "app/Game.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Tavimo {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;

// A minimised window still runs the game, so timers and the network go on, but draws nothing until it is restored.
TEST(GameTest, DrawsNothingWhileMinimised) {
    Options options;
    options.drive = true;
    options.offline = true;
    Game game(options);
    game.Frame(FRAME_SECONDS);
    const uint64_t shown = game.Renderer().FramesDrawn();
    game.Frame(FRAME_SECONDS);
    EXPECT_EQ(game.Renderer().FramesDrawn(), shown + 1);

    game.Window().Inject(Platform::WindowEvent{Platform::WindowChange::Minimised});
    for (int frame = 0; frame < 10; ++frame) {
        game.Frame(FRAME_SECONDS);
    }
    EXPECT_EQ(game.Renderer().FramesDrawn(), shown + 1);

    game.Window().Inject(Platform::WindowEvent{Platform::WindowChange::Restored});
    game.Frame(FRAME_SECONDS);
    EXPECT_EQ(game.Renderer().FramesDrawn(), shown + 2);
    game.Quit();
}

// Without vsync (the driver's window has none) the loop sleeps out each refresh instead of spinning: frames that draw
// nothing would otherwise come thousands a second.
TEST(GameTest, RunKeepsToTheRefreshWithoutVsync) {
    constexpr double RUN_SECONDS = 0.5;
    Options options;
    options.drive = true;
    options.offline = true;
    options.noDraw = true;
    Game game(options);
    // Past the boot scene's hand-over, whose frames are long.
    while (Engine::Scene::Name() != "Home") {
        game.Frame(FRAME_SECONDS);
    }
    game.Frame(FRAME_SECONDS);
    const uint64_t before = Engine::Time::Frame();
    const auto start = std::chrono::steady_clock::now();
    std::thread closer([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(RUN_SECONDS));
        game.Window().Inject(Platform::WindowEvent{Platform::WindowChange::CloseRequested});
    });
    EXPECT_EQ(game.Run(), 0);
    closer.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(Engine::Time::Frame() - before);
    EXPECT_LE(frames, seconds * game.Window().RefreshRate() * 1.5);
    EXPECT_GE(frames, 2);
}

}  // namespace
}  // namespace Tavimo
