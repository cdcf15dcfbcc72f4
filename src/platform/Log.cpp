/*
 * Formats each entry into a line, writes it to standard error, keeps it among the latest and hands
 * it to a listener, all on a shared sink guarded by one lock.
 */
#include "platform/Log.h"

#include <array>
#include <cstdio>
#include <deque>
#include <mutex>

namespace Platform::Log {
namespace {

// Indexed by Level, so the order follows the enum: Level::Warning is 1 and gives "warning".
constexpr std::array LEVEL_NAMES = {"info", "warning", "error", "exception", "debug"};

struct Sink {
    // Recursive, because the listener runs with it held and may log in turn.
    std::recursive_mutex mutex;
    std::function<void(Level, std::string_view)> listener;
    std::deque<std::string> recent;
    uint64_t written = 0;
};

/// Never destroyed: a worker that is still blocked at exit may log on its way out.
Sink& TheSink() {
    static auto* sink = new Sink;
    return *sink;
}

}  // namespace

void Write(Level level, std::string_view text) {
    const std::string line = fmt::format("[{}] {}\n", LEVEL_NAMES[static_cast<size_t>(level)], text);
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    // Kept without the line break; the line has at least that one character, so the size minus one
    // cannot wrap.
    sink.recent.emplace_back(line, 0, line.size() - 1);
    if (sink.recent.size() > RECENT_LINES) {
        sink.recent.pop_front();
    }
    ++sink.written;
    if (sink.listener) {
        sink.listener(level, text);
    }
}

std::vector<std::string> Recent() {
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    return {sink.recent.begin(), sink.recent.end()};
}

uint64_t Written() {
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    return sink.written;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    // Write holds the same lock while it calls the listener, so once this returns no other thread
    // is still inside the old one.
    sink.listener = std::move(listener);
}

void Exception(const std::exception& exception) {
    Write(Level::Exception, exception.what());
}

}  // namespace Platform::Log
