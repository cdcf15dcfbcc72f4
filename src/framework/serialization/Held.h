#pragma once

#include "engine/records/Json.h"

#include <memory>

/// The two kinds of value that a field of an interface type may hold, in their stored forms: an engine object (a
/// scene object or component) written as its name, and a plain record written with its "$type".
namespace Brackwell::Runtime::Held {

/// The named object, or its first component of kind `T` when the object itself is none. With `strict`, a target of
/// another kind is an error naming the field; otherwise it is kept as it is.
template <class T>
Engine::Ref<Engine::Tracked> ReadEngineObject(const Engine::Json::value& json, Engine::Json::Reader& reader,
                                              bool strict) {
    Engine::Ref<Engine::Tracked> found;
    Engine::JsonRead(json, found, reader);
    Engine::Tracked* target = found.Get();
    if (!target || dynamic_cast<T*>(target)) {
        return found;
    }
    if (auto* object = dynamic_cast<Engine::Object*>(target)) {
        if (T* component = object->GetComponent<T>()) {
            return Engine::Ref<Engine::Tracked>(dynamic_cast<Engine::Tracked*>(component));
        }
    }
    if (strict) {
        reader.Fail("this object is not of the kind this field needs");
    }
    return found;
}

/// A plain record of a kind in the table of `Engine::Types`, named by its "$type".
std::shared_ptr<Engine::Record> ReadRecord(const Engine::Json::value& json, Engine::Json::Reader& reader);
/// Throws `Engine::Json::Error` for a record of a kind that is not in the table.
Engine::Json::value WriteRecord(const Engine::Record& record, Engine::Json::Writer& writer);

/// With `strict`, a record that is no `T` is an error.
template <class T>
std::shared_ptr<Engine::Record> ReadPlain(const Engine::Json::value& json, Engine::Json::Reader& reader, bool strict) {
    std::shared_ptr<Engine::Record> record = ReadRecord(json, reader);
    if (strict && !dynamic_cast<T*>(record.get())) {
        reader.Fail("this record is not of the kind this field needs");
    }
    return record;
}

inline Engine::Json::value WriteEngineObject(const Engine::Ref<Engine::Tracked>& target, Engine::Json::Writer& writer) {
    return Engine::JsonWrite(target, writer);
}

}  // namespace Brackwell::Runtime::Held
