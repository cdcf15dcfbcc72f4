#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

/// The game's one window with its OpenGL ES 3.0 context, and the input that reaches it. Input arrives as plain
/// events in one queue: mouse and touch share one pointer path, and the events that the driver injects take the very
/// same queue, so the game cannot tell them from a finger's. Main thread only, but for Inject.
namespace Platform {

struct WindowOptions {
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    std::string title = "Tavimo";
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    /// Without a display, for the driver and tests; SDL_VIDEODRIVER=offscreen has the same effect.
    bool offscreen = false;
    /// Wait for the display's refresh on each swap; off when the driver runs as fast as it can.
    bool vsync = true;
    /// Multisampling of the window's framebuffer, for smooth edges; 1 turns it off. Offscreen windows have none.
    int samples = 4;
};

/// The mouse is pointer 0; each finger gets an id of its own, above it.
struct PointerEvent {
    static constexpr int MOUSE_ID = 0;
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    int id = MOUSE_ID;
    /// Pixels of the drawable from its top left corner.
    float x = 0;
    float y = 0;
};

struct WheelEvent {
    float dx = 0;
    float dy = 0;  // positive away from the user
};

/// Only the keys that the game acts on; Escape and a phone's back button are both Back.
enum class Key { Back, Enter, Backspace, Left, Right, Home, End, Delete };

struct KeyEvent {
    Key key = Key::Back;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

struct TextEvent {
    std::string text;  // UTF-8
};

/// An input method's text in progress (UTF-8), shown until it arrives as a `TextEvent`; empty when the method ends it.
struct CompositionEvent {
    std::string text;
};

/// The drawable's new size in pixels.
struct ResizeEvent {
    int width = 0;
    int height = 0;
};

/// Minimised pauses the game and Restored resumes it; CloseRequested asks it to pause, then quit.
enum class WindowChange { Minimised, Restored, FocusGained, FocusLost, CloseRequested };

struct WindowEvent {
    WindowChange change = WindowChange::CloseRequested;
};

using InputEvent =
    std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent, ResizeEvent, WindowEvent>;

class Window {
public:
    /// Throws std::runtime_error naming the cause ("No display: ...", "No OpenGL ES 3.0 context: ...") when there
    /// is no display or no GL.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Waits for the display's refresh first when the window was opened with vsync and the driver honours it.
    void SwapBuffers();
    /// The display's refreshes a second, or 60 where it does not say.
    double RefreshRate() const;
    /// In pixels, what the renderer draws to.
    std::pair<int, int> DrawableSize() const;
    void SetTitle(const std::string& title);
    /// Asks for a new size in window units, as a person dragging its border would; the change arrives as a
    /// ResizeEvent in the queue, once the window has taken it.
    void SetSize(int width, int height);

    /// The next event, in the order they happened, or nothing once the queue is empty.
    std::optional<InputEvent> Poll();
    /// Adds an event at the back of the queue. Any thread may call it.
    void Inject(InputEvent event);

private:
    struct Handles;

    explicit Window(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
    std::mutex injectedMutex;
    std::deque<InputEvent> injected;  // in step with their markers in SDL's queue
};

}  // namespace Platform
