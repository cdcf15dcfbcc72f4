/*
 * Converts plain records to tagged JSON and back through the table of `Engine::Types`: writing
 * finds the entry by the record's dynamic type and stores its name, which reading looks up again.
 */
#include "framework/serialization/Held.h"

namespace Brackwell::Runtime::Held {

std::shared_ptr<Engine::Record> ReadRecord(const Engine::Json::value& json, Engine::Json::Reader& reader) {
    const Engine::Json::value* tag = json.is_object() ? json.as_object().if_contains("$type") : nullptr;
    if (!tag) {
        reader.Fail("a \"$type\" is needed here");
    }
    // A tag that is no string counts as an unknown kind, so 5 fails below just as an unlisted name
    // does.
    const Engine::Types::Entry* entry = tag->is_string() ? Engine::Types::Find(tag->get_string()) : nullptr;
    if (!entry || !entry->makeRecord) {
        reader.Fail(fmt::format("{} is not a known record kind", Engine::Json::Serialize(*tag)));
    }
    std::shared_ptr<Engine::Record> record = entry->makeRecord();
    // The cast yields the address of the whole object, which can differ from the `Record` base's
    // address under multiple inheritance.
    entry->read(dynamic_cast<void*>(record.get()), json, reader);
    return record;
}

Engine::Json::value WriteRecord(const Engine::Record& record, Engine::Json::Writer& writer) {
    const Engine::Types::Entry* entry = Engine::Types::Find(typeid(record));
    if (!entry || !entry->write) {
        throw Engine::Json::Error("a record of an unregistered kind was written");
    }
    Engine::Json::value fields = entry->write(dynamic_cast<const void*>(&record), writer);
    // The object keeps insertion order, so adding the tag before the fields puts "$type" first.
    boost::json::object tagged;
    tagged["$type"] = entry->name;
    for (auto& [key, field] : fields.as_object()) {
        tagged[key] = std::move(field);
    }
    return tagged;
}

}  // namespace Brackwell::Runtime::Held
