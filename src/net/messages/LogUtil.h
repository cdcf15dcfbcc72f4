#pragma once

#include "net/messages/VMessage.h"

#include <cstdint>
#include <string>

namespace Net {

/// A debugging trace of messages. Pings and pongs are left out, and a login token never reaches the log.
class LogUtil {
public:
    /// Writes "[SC-CS][NAME]JSON" in the colour of its direction; nothing for `VPing` and `VPong`.
    static void debug(const VMessage& message);
    /// The line that `debug` writes, or empty for a ping or a pong.
    static std::string TraceLine(const VMessage& message);
};

/// Unix time as the reply handles count it.
class TimeUtils {
public:
    /// Milliseconds since 1970-01-01 00:00:00 UTC on the game's clock, truncated toward zero.
    static int64_t CurrentTimeMillis();
};

}  // namespace Net
