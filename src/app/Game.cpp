/*
 * Starts the game, steps it frame by frame and shuts it down. The constructor prepares the data
 * folder, settings, clock, window and renderer, then loads the boot scene. After that Run feeds
 * Frame from the wall clock, or another caller steps Frame with lengths of its own. Frame handles
 * events, then runs queued work, then steps the loop, which draws through the callback added in
 * the constructor, and swaps last. The paused and quit flags link these methods: quit ends Run,
 * and paused stops drawing and swapping.
 */
#include "app/Game.h"

#include "app/Register.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/UI.h"
#include "engine/world/Camera.h"
#include "engine/world/World.h"
#include "framework/sdk/actions/HttpRequest.h"
#include "net/connection/NetMonobehavior.h"
#include "net/popups/NotifyFromServer.h"
#include "net/translate/WebTranslation.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SocketIo.h"
#include "platform/Time.h"
#include "platform/Window.h"
#include "platform/Workers.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Tavimo {
namespace {

// A frame longer than this is a stall (a breakpoint, a suspended laptop): the game moves on as if it were this long.
constexpr float MAX_FRAME_SECONDS = 0.1f;
// Screenshots are drawn with smooth edges, as a phone's display would show them.
constexpr int CAPTURE_SAMPLES = 4;
constexpr std::chrono::milliseconds PAUSED_SLEEP{50};

std::filesystem::path FreshFolder() {
    // mkdtemp writes the generated name over the six X's in place, so the string must be writable
    // and holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tavimo-drive-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a data folder for the driver");
    }
    return pattern;
}

}  // namespace

Game::Game(const Options& givenOptions) : options(givenOptions) {
    if (options.dataFolder) {
        Platform::Files::SetDataFolder(*options.dataFolder);
    } else if (options.drive) {
        // Each driver run starts as a new player, unless it names a data folder.
        freshData = FreshFolder();
        Platform::Files::SetDataFolder(freshData);
    }
    // The claim needs the folder chosen above, and comes before settings, window and scene, so a
    // second copy on the same folder stops before it has set up any of them.
    if (!Platform::Files::ClaimDataFolder()) {
        throw std::runtime_error(fmt::format("another copy of the game is already running on the data folder {}",
                                             Platform::Files::DataFolder().string()));
    }
    if (options.settingsFile) {
        settings = Settings::Load(*options.settingsFile);
    }
    // Comes after the load, so offline wins over a settings file and the calls below get the
    // default values.
    if (options.offline) {
        settings = {};
    }
    Platform::SocketIo::TrustCertificates(settings.serverCaFile);
    Net::NetMonobehavior::Configure(settings.serverIp, settings.serverPort, settings.ServerSecure());
    Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts::NetCheckRequest::SetProbeUrl(settings.probeUrl);
    Net::Translate::WebTranslation::SetHost(settings.translateHost);
    if (options.seed) {
        Engine::Random::Seed(*options.seed);
    }
    // From here the virtual clock moves on only as Frame advances it. With real time, or outside
    // the driver, the clock option is not read.
    if (options.drive && !options.realTime) {
        Platform::DateTime start = Platform::Clock::UtcNow();
        if (options.clock) {
            const auto parsed = Platform::DateTime::ParseIso(*options.clock);
            if (!parsed) {
                throw std::runtime_error(
                    fmt::format("--clock: \"{}\" is not a time like 2026-03-02T12:00:00Z", *options.clock));
            }
            start = *parsed;
        }
        Platform::Clock::UseVirtual(start);
    }

    Engine::Assets::Index(Engine::Assets::DefaultFolders());
    Platform::WindowOptions windowOptions;
    windowOptions.width = options.size.x;
    windowOptions.height = options.size.y;
    windowOptions.offscreen = options.drive;
    // A driver run on the virtual clock need not wait for the display, so it goes without vsync.
    windowOptions.vsync = !options.drive || options.realTime;
    window = Platform::Window::Open(windowOptions);
    const auto [width, height] = window->DrawableSize();
    Engine::UI::SetWindowSize({width, height});
    renderer = std::make_unique<Engine::Render::Renderer>();
    Engine::World::LendRenderer(renderer.get());
    if (!Engine::Sounds::Open()) {
        Platform::Log::Info("No sound device: the game runs silent");
    }

    RegisterEverything(settings);
    NotifyFromServer::SetQuitApp([this] { Quit(); });
    Engine::Templates::InstallSceneLoader();
    Engine::Loop::Add(Engine::Loop::Phase::Render, [this] {
        const auto [width, height] = window->DrawableSize();
        if (this->options.noDraw || paused) {
            // Not drawn (the driver's quick mode, or minimised): what drawing would have told the cameras, so that
            // screen points still come out right.
            Engine::World::Camera::SetWindowSize({width, height});
            return;
        }
        Draw({width, height});
    });

    Engine::Startup::Run(Engine::Startup::Wave::AfterCodeLoaded);
    Engine::Startup::Run(Engine::Startup::Wave::BeforeSplash);
    Engine::Startup::Run(Engine::Startup::Wave::BeforeFirstScene);
    Engine::Scene::Load(BOOT_SCENE);
    // A frame of zero seconds takes the boot scene through one step, without moving a virtual
    // clock, before the last startup wave.
    Frame(0);
    Engine::Startup::Run(Engine::Startup::Wave::AfterFirstScene);
}

// The quit callback holds this and the world holds a bare pointer to the renderer, so both are
// cleared before the renderer is destroyed. The scene is cleared while the renderer still exists.
Game::~Game() {
    NotifyFromServer::SetQuitApp({});
    Engine::Scene::Clear();
    Engine::World::LendRenderer(nullptr);
    renderer.reset();
}

int Game::Run() {
    using Clock = std::chrono::steady_clock;
    // At 60 Hz this is about 16.7 ms. A frame done in 5 ms is under half of that and sleeps until
    // 16.7 ms after its start; one that took 9 ms goes straight on.
    const auto refresh =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / window->RefreshRate()));
    auto last = Clock::now();
    while (!quit) {
        const auto now = Clock::now();
        // A stall of two seconds counts as 0.1. Since last takes the true time, the lost part is
        // not made up in later frames.
        const float seconds = std::min(std::chrono::duration<float>(now - last).count(), MAX_FRAME_SECONDS);
        last = now;
        Frame(seconds);
        if (paused) {
            // Nothing to draw while minimised; do not spin.
            std::this_thread::sleep_for(PAUSED_SLEEP);
        } else if (Clock::now() - now < refresh / 2) {
            // The swap did not wait for the display (no vsync, or a driver that ignores it): sleep out the refresh.
            std::this_thread::sleep_until(now + refresh);
        }
    }
    return 0;
}

void Game::Frame(float seconds) {
    HandleEvents();
    if (quit) {
        return;
    }
    if (options.drive && !options.realTime) {
        Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(seconds));
    }
    // What the network and the workers handed back to the main thread.
    Platform::MainQueue::RunAll();
    Engine::Loop::Step(seconds);
    // Tested after the step, because the step may itself have called Quit, which sets paused.
    if (paused) {
        lastSwapSeconds = 0;
        return;
    }
    const auto swapStart = std::chrono::steady_clock::now();
    window->SwapBuffers();
    lastSwapSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - swapStart).count();
}

void Game::HandleEvents() {
    while (auto event = window->Poll()) {
        if (const auto* change = std::get_if<Platform::WindowEvent>(&*event)) {
            switch (change->change) {
            case Platform::WindowChange::Minimised:
                Pause(true);
                break;
            case Platform::WindowChange::Restored:
                Pause(false);
                break;
            case Platform::WindowChange::FocusGained:
                Engine::Scene::BroadcastFocus(true);
                break;
            case Platform::WindowChange::FocusLost:
                Engine::Scene::BroadcastFocus(false);
                break;
            case Platform::WindowChange::CloseRequested:
                Quit();
                break;
            }
            continue;
        }
        DeliverInput(*event);
    }
}

// A call that changes nothing returns at once, so sounds and scene hear of each change once.
// Quitting while minimised therefore sends no second pause.
void Game::Pause(bool pause) {
    if (pause == paused) {
        return;
    }
    paused = pause;
    Engine::Sounds::Pause(pause);
    Engine::Scene::BroadcastPause(pause);
}

// The scene gets the pause notice, unless already paused, and then the quit notice, both while
// quit is still false. Later calls do nothing.
void Game::Quit() {
    if (quit) {
        return;
    }
    Pause(true);
    Engine::Scene::BroadcastQuit();
    quitRequested = true;
    quit = true;
}

void Game::Draw(Engine::Vector2Int size) {
    DrawEverything(*renderer, size);
    renderer->End();
}

// Calls Draw directly, so a capture works even when the loop's frames are not drawn. The window
// must be bound again after the pixels are read, or later drawing would still be aimed at the
// target, which ends with this method.
Engine::Render::Image Game::Capture() {
    const auto [width, height] = window->DrawableSize();
    Engine::Render::RenderTarget target({width, height}, CAPTURE_SAMPLES);
    target.Bind();
    Draw({width, height});
    Engine::Render::Image image = target.ReadPixels();
    Engine::Render::RenderTarget::BindWindow();
    return image;
}

}  // namespace Tavimo
