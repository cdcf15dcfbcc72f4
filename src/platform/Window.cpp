/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into the game's own input
 * events. Open sets hints, starts the video subsystem and creates the window and then the context,
 * handing each to Handles so that a failure at any later step releases what exists. Poll draws
 * from SDL's queue and passes real events through Handles, which tracks fingers and the minimised
 * state. Injected events wait in a separate deque, guarded by a mutex, while a marker in SDL's
 * queue holds the place of each.
 */
#include "platform/Window.h"

#include "platform/Log.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

namespace Platform {
namespace {

// Passed to SDL as a C string through data(), which works because the view covers a whole literal
// with its terminating zero.
constexpr std::string_view OFFSCREEN_DRIVER = "offscreen";
constexpr int COLOR_BITS = 8;
constexpr int DEPTH_BITS = 24;
constexpr int STENCIL_BITS = 8;
constexpr double DEFAULT_REFRESH_RATE = 60;

// A variable that is set but empty counts as absent. Nothing connects to the display here, so a
// stale value is only found out when SDL starts.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Keys without a match give nothing, and Translate drops them. Typed characters do not need this
// path, as SDL reports them as text input.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_DELETE:
        return Key::Delete;
    default:
        return std::nullopt;
    }
}

std::set<std::string> LoadedLibraries() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            // The main program is listed with an empty name and is skipped. Returning 0 below
            // tells dl_iterate_phdr to go on to the next library.
            if (info->dlpi_name != nullptr && *info->dlpi_name != '\0') {
                static_cast<std::set<std::string>*>(found)->insert(info->dlpi_name);
            }
            return 0;
        },
        &names);
    return names;
}

// The GL drivers that SDL loaded stay until the process ends. They keep allocations in their globals, and unloading
// them when the window closes gains nothing but turns those into leaks that the sanitizers report.
void KeepLoaded(const std::set<std::string>& before) {
    for (const std::string& name : LoadedLibraries()) {
        if (!before.contains(name)) {
            // RTLD_NOLOAD finds a library only if it is already loaded, and RTLD_NODELETE marks it
            // to stay. The returned handle is not needed, since nothing will close it.
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

}  // namespace

// Owns what SDL created for the window. It must exist only after the video subsystem has started,
// because its destructor always shuts that down once.
struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // The event type SDL hands out for markers; Poll compares against it before translating
    // anything.
    Uint32 injectedType = 0;
    std::map<SDL_FingerID, int> fingers;  // to pointer ids
    bool minimised = false;

    // Released in reverse order of creation: the context belongs to the window, and both need the
    // video subsystem. The null checks cover an Open that failed halfway.
    ~Handles() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A finger keeps its id from touch to release. A new one gets one more than the highest id in
    // use: with fingers 1 and 2 down, lifting 1 and touching again gives 3, not 1. Once all are
    // lifted, numbering starts again at 1.
    int FingerId(SDL_FingerID finger) {
        if (const auto found = fingers.find(finger); found != fingers.end()) {
            return found->second;
        }
        int id = PointerEvent::MOUSE_ID + 1;
        for (const auto& [known, used] : fingers) {
            id = std::max(id, used + 1);
        }
        return fingers[finger] = id;
    }

    // Positions in drawable pixels, since window coordinates may be smaller on a dense screen.
    std::pair<float, float> Scale() const {
        int windowWidth = 0;
        int windowHeight = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
        // A window 540 units wide with a drawable of 1080 pixels gives 2, so a click at x = 100
        // becomes 200. A size of zero gives 1 instead of a division by zero.
        return {windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.0f,
                windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.0f};
    }

    // An empty result means the game has no use for the event, and Poll moves on to the next.
    // Finger and window events also update the state kept here, so every event should pass through
    // once, in order.
    std::optional<InputEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Only the left button acts as a pointer. Mouse events that SDL derives from touches
            // are dropped, as the finger events already carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            const auto [sx, sy] = Scale();
            const auto phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Down : PointerEvent::Phase::Up;
            return PointerEvent{phase, PointerEvent::MOUSE_ID, static_cast<float>(event.button.x) * sx,
                                static_cast<float>(event.button.y) * sy};
        }
        case SDL_MOUSEMOTION: {
            // A finger only moves while it touches; the mouse takes the same path.
            if (event.motion.which == SDL_TOUCH_MOUSEID || (event.motion.state & SDL_BUTTON_LMASK) == 0) {
                return std::nullopt;
            }
            const auto [sx, sy] = Scale();
            return PointerEvent{PointerEvent::Phase::Move, PointerEvent::MOUSE_ID,
                                static_cast<float>(event.motion.x) * sx, static_cast<float>(event.motion.y) * sy};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int width = 0;
            int height = 0;
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // drawable's size: 0.5 across 1080 pixels is 540. Scale is not involved.
            SDL_GL_GetDrawableSize(window, &width, &height);
            const auto phase = event.type == SDL_FINGERDOWN ? PointerEvent::Phase::Down
                               : event.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                                            : PointerEvent::Phase::Move;
            // The id is looked up before the entry is erased, so the Up event carries the same id
            // as its Down.
            const int id = FingerId(event.tfinger.fingerId);
            if (phase == PointerEvent::Phase::Up) {
                fingers.erase(event.tfinger.fingerId);
            }
            return PointerEvent{phase, id, event.tfinger.x * static_cast<float>(width),
                                event.tfinger.y * static_cast<float>(height)};
        }
        case SDL_MOUSEWHEEL:
            return WheelEvent{event.wheel.preciseX, event.wheel.preciseY};
        case SDL_KEYDOWN: {
            // SDL repeats this event while a key is held and the repeats are not filtered, so
            // holding Backspace yields a stream of KeyEvents. Releases yield none.
            const auto key = KeyOf(event.key.keysym.sym);
            if (!key) {
                return std::nullopt;
            }
            const Uint16 modifiers = event.key.keysym.mod;
            return KeyEvent{*key, (modifiers & KMOD_SHIFT) != 0, (modifiers & KMOD_CTRL) != 0,
                            (modifiers & KMOD_ALT) != 0};
        }
        case SDL_TEXTINPUT:
            return TextEvent{event.text.text};
        case SDL_TEXTEDITING:
            return CompositionEvent{event.edit.text};
#if SDL_VERSION_ATLEAST(2, 0, 22)
        case SDL_TEXTEDITING_EXT: {
            // A composition longer than the plain event holds; SDL hands over the text with the event.
            CompositionEvent composition{event.editExt.text != nullptr ? event.editExt.text : ""};
            // The text was copied into `composition` above, so SDL's buffer can go now. Freeing it
            // earlier would leave nothing to copy.
            SDL_free(event.editExt.text);
            return composition;
        }
#endif
        case SDL_QUIT:
            return WindowEvent{WindowChange::CloseRequested};
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(event.window);
        default:
            return std::nullopt;
        }
    }

    std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
        // SDL sends this for changes made by the user and by SetSize alike. Its own numbers are in
        // window units, so the drawable is asked for its size in pixels.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int width = 0;
            int height = 0;
            SDL_GL_GetDrawableSize(window, &width, &height);
            return ResizeEvent{width, height};
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            // Remembered so that the next restore can be told from one that only ends a maximised
            // state.
            minimised = true;
            return WindowEvent{WindowChange::Minimised};
        case SDL_WINDOWEVENT_RESTORED:
            // Also sent when a maximised window is restored, which resumes nothing.
            if (!minimised) {
                return std::nullopt;
            }
            minimised = false;
            return WindowEvent{WindowChange::Restored};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowEvent{WindowChange::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowEvent{WindowChange::FocusLost};
        default:
            return std::nullopt;
        }
    }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (options.offscreen) {
        // The override priority beats an SDL_VIDEODRIVER from the environment, which a hint of
        // normal priority would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER.data(), SDL_HINT_OVERRIDE);
    }
    // Touches are read as touches; their stand-in mouse events would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
#if SDL_VERSION_ATLEAST(2, 0, 22)
    // A long composition (a sentence in an input method) arrives whole rather than cut at 32 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
#endif
    // SDL_GetHint also consults the environment, so this one check covers both the option and
    // SDL_VIDEODRIVER. The comparison below is by content, because one side is a string_view.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool offscreen = driver != nullptr && driver == OFFSCREEN_DRIVER;
    // Without a display SDL would settle for a driver that shows nothing, and the game would run unseen.
    if (!offscreen && !HasDisplay()) {
        throw std::runtime_error("No display: set DISPLAY or WAYLAND_DISPLAY, or run with SDL_VIDEODRIVER=offscreen");
    }
    // Taken before SDL starts, so that whatever the video driver and GL bring in shows up as new
    // in KeepLoaded.
    const std::set<std::string> librariesBefore = LoadedLibraries();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("Cannot start the video driver: {}", SDL_GetError()));
    }
    // From here on, any exception unwinds through Handles. Made before the check above, it would
    // shut down a subsystem that never started.
    auto handles = std::make_unique<Handles>();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, COLOR_BITS);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, COLOR_BITS);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, COLOR_BITS);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, COLOR_BITS);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Sets the multisampling attributes on each call, since they persist in SDL: a second attempt
    // without samples has to clear those of the first.
    const auto create = [&](int samples) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    };
    // Smooth edges where the display offers them; a plain window where it does not. Nobody sees an offscreen one.
    const int samples = offscreen ? 1 : options.samples;
    handles->window = create(samples);
    // With 4 samples a failure leads to one more try with 1. If the first try already used 1, its
    // failure is final.
    if (handles->window == nullptr && samples > 1) {
        handles->window = create(1);
    }
    if (handles->window == nullptr) {
        throw std::runtime_error(fmt::format("No OpenGL ES 3.0 window: {}", SDL_GetError()));
    }
    handles->context = SDL_GL_CreateContext(handles->window);
    if (handles->context == nullptr) {
        throw std::runtime_error(fmt::format("No OpenGL ES 3.0 context: {}", SDL_GetError()));
    }
    // Only now have the GL libraries been loaded, as creating the context may bring in more of
    // them.
    KeepLoaded(librariesBefore);
    // Applies to the current context, which SDL_GL_CreateContext has just made current. A refusal
    // is no reason to stop: the game runs on without vsync, and if none was asked for, nothing is
    // logged.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
        Log::Warning("No vsync: {}", SDL_GetError());
    }
    handles->injectedType = SDL_RegisterEvents(1);
    // SDL returns this value, all bits set, when its range of user event types is used up.
    if (handles->injectedType == static_cast<Uint32>(-1)) {
        throw std::runtime_error("No room for injected events in SDL's queue");
    }
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<Window>(new Window(std::move(handles)));
}

Window::Window(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

// Defaulted here rather than in the header because the unique_ptr needs the full definition of
// Handles to delete it.
Window::~Window() = default;

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(handles->window);
}

double Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(handles->window);
    // SDL reports a rate of 0 when it does not know one, so that is treated like a failed query.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return DEFAULT_REFRESH_RATE;
    }
    return mode.refresh_rate;
}

std::pair<int, int> Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handles->window, &width, &height);
    return {width, height};
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(handles->window, title.c_str());
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(handles->window, width, height);
}

// Keeps reading past events that translate to nothing, so an empty result means that SDL's queue
// has run dry, not that one event was ignored.
std::optional<InputEvent> Window::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == handles->injectedType) {
            const std::scoped_lock lock(injectedMutex);
            // A marker carries no data: the first marker stands for the front of the deque, the
            // second for the next. The deque cannot be empty here, because Inject holds the mutex
            // from before it pushes the marker until the event is stored.
            InputEvent next = std::move(injected.front());
            injected.pop_front();
            return next;
        }
        if (auto translated = handles->Translate(event)) {
            return translated;
        }
    }
    return std::nullopt;
}

void Window::Inject(InputEvent event) {
    // The event waits in our own queue; a marker in SDL's keeps its place among the real ones.
    const std::scoped_lock lock(injectedMutex);
    SDL_Event marker{};
    marker.type = handles->injectedType;
    // If the marker is not accepted, the event is dropped with it; stored without one, it would be
    // handed out at the next event's marker and shift all later ones. Holding the lock over both
    // pushes also keeps the two queues in the same order when several threads inject.
    if (SDL_PushEvent(&marker) != 1) {
        Log::Error("Cannot inject an event: {}", SDL_GetError());
        return;
    }
    injected.push_back(std::move(event));
}

}  // namespace Platform
