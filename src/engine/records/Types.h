#pragma once

#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class Object;
class Record;

namespace Json {
struct Reader;
struct Writer;
}  // namespace Json

/// The closed table of every class that data may name: components that templates add, and records that stored
/// files and messages carry with a "$type". Each feature's `Register` function adds its own; nothing registers
/// itself. Names are data and are kept exactly as registered.
class Types {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        int executionOrder = 0;
        std::function<std::shared_ptr<Record>()> makeRecord;  // records
        std::function<Component&(Object&)> addComponent;      // components
        std::function<void(void*, const boost::json::value&, Json::Reader&)> read;
        std::function<boost::json::value(const void*, Json::Writer&)> write;
        /// Calls the described method of that name that takes nothing; with `call` false it only looks. False when
        /// there is none.
        std::function<bool(void*, std::string_view method, bool call)> invoke;
        /// Makes an object whose transform is of this kind (transform kinds only).
        std::function<Object&(std::string name, Object* parent, bool active)> createObject;
        std::vector<std::string> fields;
        /// Every described class this one derives from, nearest first (components only).
        std::vector<std::type_index> bases;

        /// This kind, or one derived from `type`.
        bool IsA(std::type_index type) const;
    };

    /// Registers a component class under `name`; components run in ascending `executionOrder`.
    template <class T>
    static void Component(std::string name, int executionOrder = 0);
    /// Registers a record class (derived from `Record`) under `name`, its full name as stored files write it.
    template <class T>
    static void Record(std::string name);

    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    static int ExecutionOrder(std::type_index type);
    static std::vector<const Entry*> All();

    /// Removes every entry; for tests.
    static void Clear();

private:
    static Entry& Add(std::string name, std::type_index type);
};

/// Base of records that travel under a base-typed field, so that "$type" can say which kind they are.
class Record {
public:
    virtual ~Record() = default;
};

}  // namespace Engine
