#pragma once

#include "net/messages/VMessage.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Net {

/// The closed table from event name to server-message class. Each feature's `Register` lists its own with
/// `Net::Register<ScLogin>()`; an event without an entry is dropped where it arrives.
class MessageRegistry {
public:
    using Factory = std::function<std::unique_ptr<SCMessage>()>;

    /// A later class under the same event name replaces an earlier one.
    static void Add(std::string event, Factory make);
    /// A new, default message of the class registered for `event`; null when there is none.
    static std::unique_ptr<SCMessage> Make(std::string_view event);
    static bool Has(std::string_view event);
    /// Every registered event name, in order.
    static std::vector<std::string> Events();

    /// The message that an event's argument holds: its JSON text, either an object or a string holding one. Null
    /// when the event has no class, the argument is missing or null, or it does not decode into the class.
    static std::unique_ptr<SCMessage> Decode(std::string_view event, std::string_view argumentJson);

    /// Removes every entry; for tests.
    static void Clear();
};

template <class T>
void Register() {
    static_assert(std::is_base_of_v<SCMessage, T>, "only server messages are registered");
    static_assert(std::is_default_constructible_v<T>, "a server message needs a constructor without arguments");
    MessageRegistry::Add(std::string(T::EVENT), [] { return std::make_unique<T>(); });
}

}  // namespace Net
