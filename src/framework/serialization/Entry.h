#pragma once

#include "framework/serialization/Held.h"
#include "framework/serialization/Wrapper.h"

#include <algorithm>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

/// Stored companions for fields that hold values of an interface type, for owners that keep such a field live and
/// its stored form apart: the owner's `BeforeStore` calls `Serialize(m_field, field)` and its `AfterLoad` calls
/// `Deserialize(m_field, field)`, field after field in declaration order. Live values are `Wrapper<T>`s.
/// Companions are updated in place, so a store after a small change makes only the new elements.
namespace Sorrel::Serialization {

/// One value of type `T` in two slots, an engine object and a plain record, of which a write sets at most one.
/// Stored as {"engineObject": name, "systemObject": record with "$type"}, either absent when empty.
template <class T>
class Entry {
public:
    /// The plain record when it is a `T`, else the engine object when it is a live `T`, else null: a stored value of
    /// another kind reads as empty.
    T* Value() const {
        if (T* plain = dynamic_cast<T*>(systemObject.get())) {
            return plain;
        }
        return dynamic_cast<T*>(engineObject.Get());
    }

    /// Takes the wrapper's value into the slot of its kind and clears the other.
    void SetValue(const InterfaceWrapper::Runtime::Wrapper<T>& value) {
        using namespace InterfaceWrapper::Runtime;
        engineObject = nullptr;
        systemObject.reset();
        if (auto* engine = dynamic_cast<const EngineNode*>(value.Node().get())) {
            engineObject = Engine::Ref<Engine::Tracked>(engine->Value());
        } else if (auto* system = dynamic_cast<const SystemNode*>(value.Node().get())) {
            systemObject = system->Value();
        }
    }

    /// The value as a wrapper of the matching kind; empty as `Value` is.
    InterfaceWrapper::Runtime::Wrapper<T> ToWrapper() const {
        using InterfaceWrapper::Runtime::Wrapper;
        if (dynamic_cast<T*>(systemObject.get())) {
            return Wrapper<T>::OfRecord(systemObject);
        }
        if (dynamic_cast<T*>(engineObject.Get())) {
            return Wrapper<T>::OfEngineObject(engineObject.Get());
        }
        return {};
    }

    const Engine::Ref<Engine::Tracked>& EngineObject() const { return engineObject; }
    const std::shared_ptr<Engine::Record>& SystemObject() const { return systemObject; }

private:
    template <class U>
    friend Engine::Json::value JsonWrite(const Entry<U>& entry, Engine::Json::Writer& writer);
    template <class U>
    friend void JsonRead(const Engine::Json::value& json, Entry<U>& entry, Engine::Json::Reader& reader);

    Engine::Ref<Engine::Tracked> engineObject;
    std::shared_ptr<Engine::Record> systemObject;
};

/// One row of a stored dictionary. Key and value are each plain or an `Entry`.
template <class TKey, class TValue>
struct SerializedKeyValue {
    TKey Key{};
    TValue Value{};
};

namespace Detail {

template <class T>
struct IsEntry : std::false_type {};
template <class T>
struct IsEntry<Entry<T>> : std::true_type {};

/// A companion slot and the live value it stands for: an `Entry<T>` for a `Wrapper<T>`, or the same type copied.
template <class Companion, class Live>
concept Slot =
    std::same_as<Companion, Live> ||
    (IsEntry<Companion>::value &&
     std::same_as<
         Live, InterfaceWrapper::Runtime::Wrapper<std::remove_pointer_t<decltype(std::declval<Companion>().Value())>>>);

template <class Companion, class Live>
void Put(Companion& companion, const Live& live) {
    if constexpr (IsEntry<Companion>::value) {
        companion.SetValue(live);
    } else {
        companion = live;
    }
}

template <class Companion, class Live>
void Take(const Companion& companion, Live& live) {
    if constexpr (IsEntry<Companion>::value) {
        live = companion.ToWrapper();
    } else {
        live = companion;
    }
}

/// Only an entry can lack its key.
template <class Companion>
bool HasKey(const Companion& companion) {
    if constexpr (IsEntry<Companion>::value) {
        return companion.Value() != nullptr;
    } else {
        return true;
    }
}

}  // namespace Detail

/// One value. A stored value of another kind reads as empty.
template <class T>
void Serialize(Entry<T>& entry, const InterfaceWrapper::Runtime::Wrapper<T>& value) {
    entry.SetValue(value);
}
template <class T>
void Deserialize(const Entry<T>& entry, InterfaceWrapper::Runtime::Wrapper<T>& value) {
    value = entry.ToWrapper();
}

/// A sequence, as entries or as plain copies: brought to the other's length (elements up to the shorter length keep
/// their place, a longer tail is dropped), then written index by index.
template <class Companion, class Live>
    requires Detail::Slot<Companion, Live>
void Serialize(std::vector<Companion>& entries, const std::vector<Live>& values) {
    entries.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        Detail::Put(entries[i], values[i]);
    }
}
template <class Companion, class Live>
    requires Detail::Slot<Companion, Live>
void Deserialize(const std::vector<Companion>& entries, std::vector<Live>& values) {
    values.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        Detail::Take(entries[i], values[i]);
    }
}

/// A dictionary as rows, rebuilt in the dictionary's order; rows are reused by key and rows of keys no longer there
/// are dropped. Throws std::invalid_argument, leaving the rows as they were, when a row lacks its key or repeats
/// one: the owner stores a dictionary only when its last load returned true, so that rows being edited survive.
template <class KeyCompanion, class ValueCompanion, class Map>
    requires Detail::Slot<KeyCompanion, typename Map::key_type> &&
             Detail::Slot<ValueCompanion, typename Map::mapped_type>
void Serialize(std::vector<SerializedKeyValue<KeyCompanion, ValueCompanion>>& entries, const Map& values) {
    using Key = typename Map::key_type;
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (const auto& row : entries) {
        if (!Detail::HasKey(row.Key)) {
            throw std::invalid_argument("a stored dictionary row has no key");
        }
        Key key;
        Detail::Take(row.Key, key);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            throw std::invalid_argument("a stored dictionary repeats a key");
        }
        keys.push_back(std::move(key));
    }
    auto old = std::move(entries);
    entries.clear();
    for (const auto& [key, value] : values) {
        const auto found = std::find(keys.begin(), keys.end(), key);
        auto row = found == keys.end() ? SerializedKeyValue<KeyCompanion, ValueCompanion>{}
                                       : std::move(old[found - keys.begin()]);
        Detail::Put(row.Key, key);
        Detail::Put(row.Value, value);
        entries.push_back(std::move(row));
    }
}

/// Fills `dictionary` afresh from the rows. True when every row was added: a row without its key is skipped, and a
/// repeated key keeps its first value.
template <class KeyCompanion, class ValueCompanion, class Map>
    requires Detail::Slot<KeyCompanion, typename Map::key_type> &&
             Detail::Slot<ValueCompanion, typename Map::mapped_type>
bool Deserialize(const std::vector<SerializedKeyValue<KeyCompanion, ValueCompanion>>& entries, Map& dictionary) {
    dictionary.clear();
    bool complete = true;
    for (const auto& row : entries) {
        if (!Detail::HasKey(row.Key)) {
            complete = false;
            continue;
        }
        typename Map::key_type key;
        typename Map::mapped_type value;
        Detail::Take(row.Key, key);
        Detail::Take(row.Value, value);
        complete = dictionary.emplace(std::move(key), std::move(value)).second && complete;
    }
    return complete;
}

template <class T>
Engine::Json::value JsonWrite(const Entry<T>& entry, Engine::Json::Writer& writer) {
    boost::json::object stored;
    if (entry.engineObject) {
        stored["engineObject"] = Brackwell::Runtime::Held::WriteEngineObject(entry.engineObject, writer);
    }
    if (entry.systemObject) {
        stored["systemObject"] = Brackwell::Runtime::Held::WriteRecord(*entry.systemObject, writer);
    }
    return stored;
}

template <class T>
void JsonRead(const Engine::Json::value& json, Entry<T>& entry, Engine::Json::Reader& reader) {
    entry = {};
    if (json.is_null()) {
        return;
    }
    if (!json.is_object()) {
        reader.Fail("expected an object");
    }
    const auto& stored = json.get_object();
    if (const auto* engineObject = stored.if_contains("engineObject"); engineObject && !engineObject->is_null()) {
        reader.path.emplace_back("engineObject");
        entry.engineObject = Brackwell::Runtime::Held::ReadEngineObject<T>(*engineObject, reader, false);
        reader.path.pop_back();
    }
    if (const auto* systemObject = stored.if_contains("systemObject"); systemObject && !systemObject->is_null()) {
        reader.path.emplace_back("systemObject");
        entry.systemObject = Brackwell::Runtime::Held::ReadPlain<T>(*systemObject, reader, false);
        reader.path.pop_back();
    }
}

template <class TKey, class TValue>
Engine::Json::value JsonWrite(const SerializedKeyValue<TKey, TValue>& row, Engine::Json::Writer& writer) {
    return {{"Key", Engine::Json::Write(row.Key, writer)}, {"Value", Engine::Json::Write(row.Value, writer)}};
}

template <class TKey, class TValue>
void JsonRead(const Engine::Json::value& json, SerializedKeyValue<TKey, TValue>& row, Engine::Json::Reader& reader) {
    if (!json.is_object()) {
        reader.Fail("expected an object with Key and Value");
    }
    row = {};
    const auto& fields = json.get_object();
    if (const auto* key = fields.if_contains("Key")) {
        reader.path.emplace_back("Key");
        Engine::Json::Read(*key, row.Key, reader);
        reader.path.pop_back();
    }
    if (const auto* value = fields.if_contains("Value")) {
        reader.path.emplace_back("Value");
        Engine::Json::Read(*value, row.Value, reader);
        reader.path.pop_back();
    }
}

}  // namespace Sorrel::Serialization
