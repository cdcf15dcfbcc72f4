#pragma once

#include "engine/records/Json.h"
#include "engine/records/Types.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

/// The type-name form of level files and stored progress. A record held in a base-typed field whose kind differs
/// from the declared one begins with "$type": its full class name, a comma, a blank and the module word. The reader
/// honours "$type" only as the first member, resolves the kind from the text before the first comma through the
/// closed table of `Engine::Types`, and rejects a kind that is unknown or does not derive from the declared one.
namespace Tavimo::Runtime {

/// What every written type name carries after the class name; readers ignore it.
inline constexpr std::string_view MODULE_WORD = "Tavimo";

/// Base of the level records that travel with type names.
class TypedRecord : public Engine::Record {};

/// The class name of a type name: the text before the first comma, without surrounding blanks.
std::string ClassNameOf(std::string_view typeName);
/// The registered name of a record's run-time kind; throws when it is not registered.
const std::string& RegisteredName(const Engine::Record& record);

/// A reference to a record kind, written as its type name (class name, comma, blank, module word).
struct TypeName {
    std::string className;
    bool operator==(const TypeName&) const = default;
};
Engine::Json::value JsonWrite(const TypeName& name, Engine::Json::Writer& writer);
void JsonRead(const Engine::Json::value& json, TypeName& name, Engine::Json::Reader& reader);

namespace Detail {
Engine::Json::value WriteTagged(const Engine::Record& record, Engine::Json::Writer& writer);
/// The registered entry named by a first-member "$type", or null when the object carries none there.
const Engine::Types::Entry* TagOf(const boost::json::object& json, Engine::Json::Reader& reader);
}  // namespace Detail

template <class T>
    requires std::is_base_of_v<TypedRecord, T>
Engine::Json::value JsonWrite(const std::shared_ptr<T>& record, Engine::Json::Writer& writer) {
    if (!record) {
        return nullptr;
    }
    if (typeid(*record) == typeid(T)) {
        return Engine::Json::Write(*record, writer);
    }
    return Detail::WriteTagged(*record, writer);
}

template <class T>
    requires std::is_base_of_v<TypedRecord, T>
void JsonRead(const Engine::Json::value& json, std::shared_ptr<T>& record, Engine::Json::Reader& reader) {
    if (json.is_null()) {
        record.reset();
        return;
    }
    if (!json.is_object()) {
        reader.Fail("expected an object");
    }
    if (const Engine::Types::Entry* entry = Detail::TagOf(json.get_object(), reader)) {
        std::shared_ptr<T> made = std::dynamic_pointer_cast<T>(entry->makeRecord());
        if (!made) {
            reader.Fail(fmt::format("a {} does not belong here", entry->name));
        }
        entry->read(dynamic_cast<void*>(made.get()), json, reader);
        record = std::move(made);
        return;
    }
    if constexpr (std::is_abstract_v<T>) {
        reader.Fail("a \"$type\" is needed here");
    } else {
        auto made = std::make_shared<T>();
        Engine::Json::Read(json, *made, reader);
        record = std::move(made);
    }
}

/// How level files and stored progress are read: member names without regard to case, unknown members ignored.
Engine::Json::Reader LevelReader(std::string source);

}  // namespace Tavimo::Runtime
