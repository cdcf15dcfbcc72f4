#pragma once

#include "framework/core/VSingleton.h"
#include "platform/Log.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Veltra::VeltraCore::Scripts::Logs {

std::string ErrorText(const std::exception& error);

/// The text of a logged value: an exception as its class and message, anything else as fmt writes it.
template <class Value>
std::string LogText(const Value& value) {
    if constexpr (std::is_base_of_v<std::exception, Value>) {
        return ErrorText(value);
    } else {
        return fmt::format("{}", value);
    }
}

/// The base of the SDK's log channels. Each line is wrapped in the channel's colour tag, "<color=C> text </color>".
/// `T` is the channel class itself. Any thread may log.
template <class T>
class VeltraLog : public Utils::Singletons::VSingleton<T> {
public:
    virtual ~VeltraLog() = default;

    /// Untagged when the channel has no colour.
    template <class Value>
    static void Info(const Value& info) {
        Write(Platform::Log::Level::Info, LogText(info), false);
    }
    template <class Value>
    static void Warning(const Value& info) {
        Write(Platform::Log::Level::Warning, LogText(info), false);
    }
    /// Tagged even without a colour, with an empty one.
    template <class Value>
    static void Error(const Value& exception) {
        Write(Platform::Log::Level::Error, LogText(exception), true);
    }

    /// None: lines go untagged.
    virtual std::optional<std::string> GetColor() const = 0;

private:
    static void Write(Platform::Log::Level level, std::string_view text, bool alwaysTagged) {
        const std::optional<std::string> color = Utils::Singletons::VSingleton<T>::Instance().GetColor();
        if (!color && !alwaysTagged) {
            Platform::Log::Write(level, text);
            return;
        }
        Platform::Log::Write(level, fmt::format("<color={}> {} </color>", color.value_or(""), text));
    }
};

/// The SDK core's channel.
class CoreLogger : public VeltraLog<CoreLogger> {
public:
    std::optional<std::string> GetColor() const override { return "#ecbd77"; }
};

/// The analytics channel.
class AnalyticLogger : public VeltraLog<AnalyticLogger> {
public:
    std::optional<std::string> GetColor() const override { return "#35adcf"; }
};

}  // namespace Veltra::VeltraCore::Scripts::Logs
