/*
 * Writes and reads the type names that let a record of a derived kind survive a trip through JSON.
 * Writing looks up the record's run-time kind in the `Engine::Types` table and puts its name
 * before the fields; reading takes the name from the first member and finds the table entry that
 * can make such a record.
 */
#include "board/level/TypedJson.h"

namespace Tavimo::Runtime {

// Without a comma the whole text counts as the name. " A.B , X" gives "A.B"; only blanks are
// trimmed, not tabs.
std::string ClassNameOf(std::string_view typeName) {
    std::string_view name = typeName.substr(0, typeName.find(','));
    while (!name.empty() && name.front() == ' ') {
        name.remove_prefix(1);
    }
    while (!name.empty() && name.back() == ' ') {
        name.remove_suffix(1);
    }
    return std::string(name);
}

const std::string& RegisteredName(const Engine::Record& record) {
    const Engine::Types::Entry* entry = Engine::Types::Find(typeid(record));
    if (!entry || !entry->write) {
        throw Engine::Json::Error(
            fmt::format("a record of an unregistered kind ({}) was written", typeid(record).name()));
    }
    return entry->name;
}

Engine::Json::value JsonWrite(const TypeName& name, Engine::Json::Writer&) {
    return boost::json::string(fmt::format("{}, {}", name.className, MODULE_WORD));
}

void JsonRead(const Engine::Json::value& json, TypeName& name, Engine::Json::Reader& reader) {
    if (!json.is_string()) {
        reader.Fail("expected a type name");
    }
    name.className = ClassNameOf(json.get_string());
}

namespace Detail {

Engine::Json::value WriteTagged(const Engine::Record& record, Engine::Json::Writer& writer) {
    const Engine::Types::Entry* entry = Engine::Types::Find(typeid(record));
    // This call throws for a kind without an entry or a writer, so it has to come before
    // `entry->write` is used.
    const std::string& name = RegisteredName(record);
    // The cast to `const void*` yields the address of the complete object, which the type-erased
    // writer needs even if the `Record` base lies at an offset.
    Engine::Json::value fields = entry->write(dynamic_cast<const void*>(&record), writer);
    boost::json::object tagged;
    // Inserted before the fields because the object keeps insertion order and `TagOf` looks at the
    // first member alone.
    tagged["$type"] = fmt::format("{}, {}", name, MODULE_WORD);
    for (auto& [key, field] : fields.as_object()) {
        tagged[key] = std::move(field);
    }
    return tagged;
}

const Engine::Types::Entry* TagOf(const boost::json::object& json, Engine::Json::Reader& reader) {
    // A "$type" further back is not honoured: the result is null, and the caller reads the object
    // as the declared kind. The empty test must come first, since `begin()` of an empty object has
    // no key.
    if (json.empty() || json.begin()->key() != "$type") {
        return nullptr;
    }
    const Engine::Json::value& tag = json.begin()->value();
    if (!tag.is_string()) {
        reader.Fail("\"$type\" must be text");
    }
    const Engine::Types::Entry* entry = Engine::Types::Find(ClassNameOf(tag.get_string()));
    if (!entry || !entry->makeRecord) {
        reader.Fail(fmt::format("{} is not a known record kind", Engine::Json::Serialize(tag)));
    }
    return entry;
}

}  // namespace Detail

Engine::Json::Reader LevelReader(std::string source) {
    Engine::Json::Reader reader;
    reader.caseInsensitive = true;
    reader.source = std::move(source);
    return reader;
}

}  // namespace Tavimo::Runtime
