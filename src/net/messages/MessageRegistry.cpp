/*
 * Maps event names to factories and uses them to turn an incoming event into a filled message. A
 * class must be registered before its event arrives, because decoding starts from a fresh instance
 * out of the table. The table has no lock of its own.
 */
#include "net/messages/MessageRegistry.h"

#include "platform/Log.h"

#include <map>

namespace Net {
namespace {

// Local to the function, so it exists even for a registration that runs during static
// initialisation.
std::map<std::string, MessageRegistry::Factory, std::less<>>& Table() {
    static std::map<std::string, MessageRegistry::Factory, std::less<>> table;
    return table;
}

}  // namespace

void MessageRegistry::Add(std::string event, Factory make) {
    Table()[std::move(event)] = std::move(make);
}

std::unique_ptr<SCMessage> MessageRegistry::Make(std::string_view event) {
    const auto found = Table().find(event);
    return found == Table().end() ? nullptr : found->second();
}

bool MessageRegistry::Has(std::string_view event) {
    return Table().contains(event);
}

std::vector<std::string> MessageRegistry::Events() {
    std::vector<std::string> events;
    for (const auto& [event, make] : Table()) {
        events.push_back(event);
    }
    return events;
}

std::unique_ptr<SCMessage> MessageRegistry::Decode(std::string_view event, std::string_view argumentJson) {
    std::unique_ptr<SCMessage> message = Make(event);
    if (!message || argumentJson.empty()) {
        return nullptr;
    }
    try {
        boost::json::value json = Engine::Json::Parse(argumentJson);
        // Some servers send the object as a text that holds it.
        if (json.is_string()) {
            // One level only: "{\"state\":1}" becomes the object {"state":1}, while a string
            // within that string is dropped below.
            json = Engine::Json::Parse(json.get_string());
        }
        if (!json.is_object()) {
            if (!json.is_null()) {
                Platform::Log::Warning("Dropped \"{}\": its data is no object", event);
            }
            return nullptr;
        }
        // This may throw with some fields already filled; the caller then gets null, never the
        // half-filled message.
        message->FromJson(json);
        return message;
    } catch (const std::exception& error) {
        Platform::Log::Warning("Dropped \"{}\": {}", event, error.what());
        return nullptr;
    }
}

void MessageRegistry::Clear() {
    Table().clear();
}

}  // namespace Net
