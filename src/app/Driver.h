#pragma once

#include "app/Game.h"
#include "engine/core/Ref.h"

#include <chrono>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Tavimo {

/// Runs the game from a script of commands, one a line, on a virtual clock at 60 frames a second. Queries print one
/// line of JSON on standard output; the game's log goes to standard error. The first command that fails, or any
/// exception that the engine catches, ends the run with exit code 1 and a message naming the line.
class Driver {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;
    static constexpr float UNTIL_LIMIT_SECONDS = 60;
    static constexpr float TAP_AGAIN_SECONDS = 3;
    /// The longest that the monkey lets input be held back, in game time.
    static constexpr float BLOCKED_LIMIT_SECONDS = 15;
    /// With --real-time, how far the frames may fall behind the wall clock before the schedule gives up catching up.
    static constexpr int MAX_PACE_LAG_FRAMES = 6;

    Driver(Game& game, const Options& options);
    /// Runs the script of the options, or standard input, to its end or its first failure. Returns the exit code.
    int Run();
    /// Runs one line of a script; throws Failure when it fails or the game catches an exception meanwhile.
    void Command(const std::string& line);
    /// Runs `frame` in place of each frame that the commands step, which must step the game by FRAME_SECONDS:
    /// for a caller that measures frames.
    void SetFrame(std::function<void()> frame) { stepFrame = std::move(frame); }

    /// Thrown by a command that fails; the message says why.
    class Failure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

private:
    void Execute(const std::vector<std::string>& words);
    void Step(int frames = 1);
    /// Sleeps out the rest of a frame's share of the wall clock.
    void PaceFrame();
    void Wait(float seconds);
    void Until(const std::string& name);
    void UntilText(const std::string& text);
    void UntilPictures();
    void Tap(float x, float y);
    /// Taps the shown object `name`, refused when something else would take the tap.
    void TapNamed(const std::string& name);
    /// Taps `name` at once and every few seconds until, after a tap, a label reads `text`: a search that waits for what
    /// another player makes.
    void TapUntilText(const std::string& name, const std::string& text);
    void Drag(float fromX, float fromY, float toX, float toY);
    void Print(const std::string& json);

    // The level commands.
    void OpenLevel(const std::function<void()>& load);
    /// Steps until nothing is on its way: no curtain, no popup coming or going, for a few frames.
    void WaitForStillScreen();
    /// Lets the popup that ends a level come up, then closes it.
    void CloseLevelEnd();
    /// What waiting for a level's input makes of the level ending: a failure (a move is to be made on it), or the
    /// end of the wait (it has just been opened).
    enum class LevelEnd { Fails, Ends };
    void WaitForLevel(LevelEnd end = LevelEnd::Fails);
    void Place(int box, int tile);
    /// Where a board tile is in window pixels.
    Engine::Vector2 TileScreen(int tile) const;
    void WaitForCamera();
    void WaitUntilSettled();
    /// The level in progress in its saved form, without its play time, which follows the wall clock.
    std::string SavedBoard();
    /// Lets the bot play the level to its end. With `limit`, a level still going after that many moves ends the
    /// command as unfinished; without, a thousand moves fail it.
    void Autoplay(std::optional<int> limit);

    /// Random input across every screen: taps, buttons, drags, boosters, levels, pauses, clock jumps, resizes and
    /// dropped connections. After each action it checks what must always hold, and fails naming the action that
    /// broke it. Prints what it did.
    void Monkey(long actions);
    /// Fails when the record holds a negative amount of something the player owns.
    void CheckBalances() const;
    void OpenAnyLevel(int number);

    Game& game;
    Options options;
    std::function<void()> stepFrame;
    std::vector<std::string> caught;
    /// Owns the driver's subscriptions to the game's notices.
    Engine::Tracked listener;
    bool levelStarted = false;
    int settledBoards = 0;
    bool won = false;
    bool lost = false;
    std::string lastBoard;
    /// While the monkey runs: frames in a row with a player's input turned away.
    bool watchBlocked = false;
    int blockedFrames = 0;
    std::mt19937_64 monkeyRandom;
    /// With --real-time: when the next frame is due on the wall clock. Every frame is paced, drawn or not.
    std::optional<std::chrono::steady_clock::time_point> nextFrameDue;
};

}  // namespace Tavimo
