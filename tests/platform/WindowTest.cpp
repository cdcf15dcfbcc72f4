/*
 * Opens a real window on SDL's offscreen driver and checks how SDL events and injected events turn
 * into InputEvents. Both kinds go into one queue, which Drain empties through Window::Poll, so the
 * tests compare the order and content of what comes out. Tests of input drain once before they
 * send anything, to drop what opening the window has queued. The clipboard is tested with and
 * without a window.
 */
#include "platform/Window.h"

#include "platform/Device.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace Platform {
namespace {

// Width and height differ, so a swap of the two axes would show in the size and touch checks.
constexpr int WIDTH = 300;
constexpr int HEIGHT = 500;

/// An offscreen window; the test is skipped where this machine can make no EGL context.
class OffscreenWindow : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before Open, as SDL reads the variable when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = Window::Open({.width = WIDTH, .height = HEIGHT, .vsync = false});
        } catch (const std::runtime_error& error) {
            // A skip in SetUp also keeps the test body from running, so no test meets the null
            // window.
            GTEST_SKIP() << "No offscreen EGL context on this machine: " << error.what();
        }
    }

    std::vector<InputEvent> Drain() {
        std::vector<InputEvent> events;
        while (auto event = window->Poll()) {
            events.push_back(std::move(*event));
        }
        return events;
    }

    std::unique_ptr<Window> window;
};

TEST(Window, WithoutADisplayOpeningNamesTheCause) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Names a driver that needs a display, so SDL can't fall back on another one and the missing
    // display becomes the cause of the failure.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    try {
        Window::Open({});
        FAIL() << "opened a window without a display";
    } catch (const std::runtime_error& error) {
        // Compares only the start, so the message may go on with further detail.
        EXPECT_TRUE(
            std::string_view(error.what())
                .starts_with("No display: set DISPLAY or WAYLAND_DISPLAY, or run with SDL_VIDEODRIVER=offscreen"))
            << error.what();
    }
}

TEST_F(OffscreenWindow, HasTheAskedSizeAndSwaps) {
    EXPECT_EQ(window->DrawableSize(), std::make_pair(WIDTH, HEIGHT));
    window->SetTitle("Another title");
    window->SwapBuffers();
    window->SwapBuffers();
}

TEST_F(OffscreenWindow, InjectedEventsComeOutOfTheSameQueueInOrder) {
    Drain();
    window->Inject(PointerEvent{PointerEvent::Phase::Down, 0, 10, 20});
    // Injects from another thread, and the join below settles that both events are queued before
    // the key event.
    std::thread driver([this] {
        window->Inject(PointerEvent{PointerEvent::Phase::Move, 0, 15.5f, 25});
        window->Inject(PointerEvent{PointerEvent::Phase::Up, 0, 16, 26});
    });
    driver.join();
    window->Inject(KeyEvent{Key::Backspace, true});
    window->Inject(TextEvent{"ß"});
    window->Inject(WindowEvent{WindowChange::CloseRequested});

    const std::vector<InputEvent> events = Drain();
    // An assertion, since the lines below index the list.
    ASSERT_EQ(events.size(), 6u);
    const auto& move = std::get<PointerEvent>(events[1]);
    EXPECT_EQ(std::get<PointerEvent>(events[0]).phase, PointerEvent::Phase::Down);
    EXPECT_EQ(move.phase, PointerEvent::Phase::Move);
    EXPECT_EQ(move.x, 15.5f);
    EXPECT_EQ(std::get<PointerEvent>(events[2]).phase, PointerEvent::Phase::Up);
    EXPECT_EQ(std::get<KeyEvent>(events[3]).key, Key::Backspace);
    EXPECT_TRUE(std::get<KeyEvent>(events[3]).shift);
    EXPECT_EQ(std::get<TextEvent>(events[4]).text, "ß");
    EXPECT_EQ(std::get<WindowEvent>(events[5]).change, WindowChange::CloseRequested);
    EXPECT_FALSE(window->Poll());
}

// SDL's own events, as a mouse, a touch screen and a keyboard would send them.
void Push(SDL_Event event) {
    // SDL returns 1 for a queued event, 0 for a filtered one and a negative number on error. A
    // failure here leaves only this helper, and the test goes on.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 state = SDL_BUTTON_LMASK) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, so only the member that belongs to the type may be filled in.
    if (type == SDL_MOUSEMOTION) {
        event.motion = {.type = type, .state = state, .x = x, .y = y};
    } else {
        event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
    }
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    // SDL gives touch positions as fractions of the window from 0 to 1, not in pixels.
    event.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y};
    return event;
}

TEST_F(OffscreenWindow, MouseAndTouchTakeOnePointerPathBesideInjectedEvents) {
    Drain();
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Push(Mouse(SDL_MOUSEMOTION, 11, 21));
    Push(Mouse(SDL_MOUSEMOTION, 12, 22, 0));  // hovering, no button: not a pointer move
    Push(Mouse(SDL_MOUSEBUTTONUP, 12, 22));
    window->Inject(PointerEvent{PointerEvent::Phase::Down, 9, 1, 2});
    Push(Finger(SDL_FINGERDOWN, 555, 0.5f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 777, 0.1f, 0.1f));
    Push(Finger(SDL_FINGERUP, 555, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 888, 0, 1));
    SDL_Event key{};
    key.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE, .mod = KMOD_LCTRL}};
    Push(key);
    // Pushed last and expected to yield nothing, which is why the count below has room for one key
    // event only.
    key.key.keysym.sym = SDLK_a;  // no key the game acts on
    Push(key);

    const std::vector<InputEvent> events = Drain();
    using Phase = PointerEvent::Phase;
    // The mouse is pointer 0, an injected event keeps its own id, and fingers are numbered from 1
    // in the order they touch. Finger 888 gets 3 although 1 was lifted before it. Fractions are
    // scaled to the window: 0.5 of 300 and 0.25 of 500 give 150 and 125.
    const std::vector<std::tuple<Phase, int, float, float>> expected = {
        {Phase::Down, 0, 10, 20},   {Phase::Move, 0, 11, 21}, {Phase::Up, 0, 12, 22},   {Phase::Down, 9, 1, 2},
        {Phase::Down, 1, 150, 125}, {Phase::Down, 2, 30, 50}, {Phase::Up, 1, 150, 250}, {Phase::Down, 3, 0, 500}};
    ASSERT_EQ(events.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& pointer = std::get<PointerEvent>(events[i]);
        EXPECT_EQ(std::tie(pointer.phase, pointer.id, pointer.x, pointer.y), expected[i]) << i;
    }
    // Escape comes out as Back, and the left control key sets control without setting shift.
    const auto& back = std::get<KeyEvent>(events.back());
    EXPECT_EQ(back.key, Key::Back);
    EXPECT_TRUE(back.control);
    EXPECT_FALSE(back.shift);
}

TEST_F(OffscreenWindow, MinimisingPausesAndRestoringResumesOnce) {
    Drain();
    SDL_Event change{};
    change.type = SDL_WINDOWEVENT;
    // A restore counts only after a minimise: the first and the repeated one are dropped. Of these
    // five events three remain, and the quit event makes four.
    for (const Uint8 event : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                              SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST}) {
        change.window.event = event;
        // Push takes the event by value, so the same variable can be changed and sent again.
        Push(change);
    }
    Push(SDL_Event{.type = SDL_QUIT});
    const std::vector<InputEvent> events = Drain();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(std::get<WindowEvent>(events[0]).change, WindowChange::Minimised);
    EXPECT_EQ(std::get<WindowEvent>(events[1]).change, WindowChange::Restored);
    EXPECT_EQ(std::get<WindowEvent>(events[2]).change, WindowChange::FocusLost);
    EXPECT_EQ(std::get<WindowEvent>(events[3]).change, WindowChange::CloseRequested);
}

TEST_F(OffscreenWindow, TheClipboardHoldsText) {
    // Relies on the fixture's open window; the test below shows that text is refused without one.
    EXPECT_TRUE(Device::SetClipboard("code 42 ✓"));
    EXPECT_EQ(Device::Clipboard(), "code 42 ✓");
}

// Uses no fixture, so that no window has been opened when the clipboard is called.
TEST(WindowlessClipboard, IsEmptyAndRefusesText) {
    EXPECT_FALSE(Device::SetClipboard("text"));
    EXPECT_EQ(Device::Clipboard(), "");
}

}  // namespace
}  // namespace Platform
