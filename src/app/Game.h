#pragma once

#include "app/Options.h"
#include "app/Settings.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Platform {
class Window;
}
namespace Engine::Render {
class Renderer;
class Image;
}  // namespace Engine::Render

namespace Tavimo {

/// One run of the game: the window, the renderer, the registered features and the frame loop, from the boot scene
/// to quitting. The driver steps it frame by frame instead of `Run`.
class Game {
public:
    static constexpr const char* BOOT_SCENE = "Init";

    /// Opens the window and loads the boot scene. Throws std::runtime_error naming the cause when it cannot.
    explicit Game(const Options& options);
    ~Game();

    /// Runs frames at the display's pace until the window is closed: the swap waits for the display's refresh, or
    /// where it cannot, the loop sleeps out the rest of the refresh. Returns the exit code.
    int Run();
    /// One frame of `seconds`: input, every phase of the loop, drawing and the swap. While paused (minimised) the
    /// game goes on but draws nothing and does not swap.
    void Frame(float seconds);

    bool QuitRequested() const { return quitRequested; }
    void Pause(bool paused);
    /// Pauses, tells every component, and flushes what must be written.
    void Quit();

    Platform::Window& Window() const { return *window; }
    Engine::Render::Renderer& Renderer() const { return *renderer; }
    /// How long the last frame's swap took; with the renderer's GL time, what of a frame the driver spends.
    double LastSwapSeconds() const { return lastSwapSeconds; }
    const Settings& GameSettings() const { return settings; }
    /// Draws one frame into an image of the window's size, for screenshots.
    Engine::Render::Image Capture();

private:
    void HandleEvents();
    void Draw(Engine::Vector2Int size);

    Options options;
    Settings settings;
    /// The driver's own data folder when none was named, removed at the end.
    std::filesystem::path freshData;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Engine::Render::Renderer> renderer;
    double lastSwapSeconds = 0;
    bool paused = false;
    bool quitRequested = false;
    bool quit = false;
};

}  // namespace Tavimo
