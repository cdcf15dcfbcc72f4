/*
 * Turns a message into one coloured trace line and writes it at info level. The message becomes a
 * JSON tree first, tokens are masked in that tree, and only then is it made text, so the message
 * itself keeps its token. The millisecond clock at the end shares nothing with the trace.
 */
#include "net/messages/LogUtil.h"

#include "net/messages/SdkMessages.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Net {
namespace {

constexpr std::string_view SERVER_COLOR = "#779933";
constexpr std::string_view CLIENT_COLOR = "#0092cc";
constexpr std::string_view TOKEN_FIELD = "token";
constexpr std::string_view MASK = "***";

/// Login tokens stay out of the log wherever a message nests them.
void MaskTokens(boost::json::value& json) {
    if (auto* object = json.if_object()) {
        for (auto& [key, value] : *object) {
            // An empty token is left empty, so the trace still tells an unset token from a masked
            // one.
            if (key == TOKEN_FIELD && value.is_string() && !value.get_string().empty()) {
                value = MASK;
            } else {
                MaskTokens(value);
            }
        }
    } else if (auto* array = json.if_array()) {
        for (auto& element : *array) {
            MaskTokens(element);
        }
    }
}

}  // namespace

std::string LogUtil::TraceLine(const VMessage& message) {
    if (dynamic_cast<const VPing*>(&message) || dynamic_cast<const VPong*>(&message)) {
        return {};
    }
    boost::json::value json = message.ToJson();
    MaskTokens(json);
    // The colour comes from the message's base class; nothing here knows whether it is being sent
    // or received.
    const bool fromServer = dynamic_cast<const SCMessage*>(&message) != nullptr;
    return fmt::format("<color={}>[SC-CS][{}]{}</color>", fromServer ? SERVER_COLOR : CLIENT_COLOR, message.TypeName(),
                       Engine::Json::Serialize(json));
}

void LogUtil::debug(const VMessage& message) {
    const std::string line = TraceLine(message);
    if (!line.empty()) {
        Platform::Log::Info("{}", line);
    }
}

int64_t TimeUtils::CurrentTimeMillis() {
    static const Platform::DateTime jan1st1970 = Platform::DateTime::FromUnixSeconds(0);
    return (Platform::Clock::UtcNow() - jan1st1970).Ticks() / Platform::TimeSpan::TICKS_PER_MILLISECOND;
}

}  // namespace Net
