#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The game's log: one line an entry on standard error. Any thread may write to it.
namespace Platform::Log {

/// `Debug` notes what a stand-in would have done on a phone; it is written like the rest.
enum class Level { Info, Warning, Error, Exception, Debug };

void Write(Level level, std::string_view text);

/// How many of the latest lines `Recent` keeps.
constexpr size_t RECENT_LINES = 200;

/// The latest lines as written ("[level] text"), oldest first, for a log view inside the game.
std::vector<std::string> Recent();
/// How many lines were ever written: a reader of `Recent` sees by it that more came.
uint64_t Written();

/// Also hands every later entry to `listener`, on the thread that wrote it. It replaces the previous listener.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Debug, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// For an exception that nobody expected. Tests and the driver count it as a failure.
void Exception(const std::exception& exception);

/// Runs `action` and logs what it throws, so that the caller goes on. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

}  // namespace Platform::Log
