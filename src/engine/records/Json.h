/*
 * Converts C++ values to JSON and back by picking a branch for each type at compile time. Write
 * and Read call themselves for nested values, so lists, maps, optionals, pointers and described
 * classes combine freely; described classes are walked through their bases and then their own
 * members. The Reader carries its settings and the current path down the descent, and the Writer
 * carries the way to name references. Failures leave as exceptions, and the object being read may
 * then be partly filled.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/records/OrderedMap.h"
#include "engine/records/Types.h"
#include "engine/scene/Object.h"

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

/// Lists a class's bases and fields (and methods that templates may bind) for JSON and templates, in declaration
/// order. Put it inside the class, after its members; private members may be listed.
#define DESCRIBE(Class, Bases, Members) BOOST_DESCRIBE_CLASS(Class, Bases, Members, (), ())
/// Names an enumeration's values, so that templates may write them as text. Put it after the enumeration.
#define DESCRIBE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
/// Declares a scoped enumeration whose values are numbered from 0 in the order listed, and names them. Stored data
/// may hold those numbers, so a new value goes at the end.
#define DEFINE_ENUM(Enum, ...) BOOST_DEFINE_ENUM_CLASS(Enum, __VA_ARGS__)
// For an enumeration declared inside a class; it goes into that class, after the enumeration.
#define DESCRIBE_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

/// JSON from member lists. Fields are written in declaration order, bases first; a field absent from the input
/// keeps its default; null is kept apart from empty by `std::optional`; 64-bit integers are exact; enumerations are
/// written as numbers and read from numbers or their names. `OrderedMap` keeps the order of its entries, `std::map`
/// sorts them. A `std::shared_ptr` to a `Record` writes "$type" first
/// when the record is of a derived kind, and reads it back through the closed table of `Types`.
///
/// A class may have `void BeforeStore()` and `void AfterLoad()`, called around writing and after reading it. A type
/// with a custom form offers `JsonWrite(const T&, Writer&)` and `JsonRead(const value&, T&, Reader&)` beside it.
namespace Engine::Json {

using boost::json::value;

// Covers malformed text as well as well-formed JSON that does not fit the type being read or
// written.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How to read: what the input may hold and how to resolve references.
struct Reader {
    // Applies to field names and vector axes, where an exact match still wins. Names of
    // enumeration values ignore case whatever is set here.
    bool caseInsensitive = false;
    /// When set, a field that the class does not have is an error; otherwise it is ignored.
    bool rejectUnknown = false;
    /// Finds the object that a reference names (templates set it); a component reference takes the first
    /// component of its kind on that object.
    std::function<Tracked*(std::string_view name)> resolve;
    /// Names the source in error messages, as in "assets/ui/popup.json".
    std::string source;
    // The fields, list positions and map keys entered so far, for Fail to print. A step is pushed
    // before a nested read and popped after it; an exception skips the pop, so a reader that has
    // failed keeps its old steps.
    std::vector<std::string> path;

    // Always throws, which is why callers go on to use the value they have just checked without an
    // else.
    [[noreturn]] void Fail(std::string_view message) const;
};

struct Writer {
    /// Names a referenced object so that a reader can resolve it again (templates and clones set it).
    std::function<std::string(const Tracked&)> name;
};

/// Parses JSON text; comments and trailing commas are allowed. Throws `Error` naming the line and column.
value Parse(std::string_view text, std::string_view source = {});
std::string Serialize(const value& json);
/// Indented, for files that people read.
std::string Pretty(const value& json);

// Declared ahead of their definitions because the helpers in Detail recurse into these two, which
// in turn use the helpers.
template <class T>
value Write(const T& object, Writer& writer);
template <class T>
void Read(const value& json, T& object, Reader& reader);

// This writer has no `name` function, so an object that holds a live `Ref` cannot be written this
// way and throws.
template <class T>
value Write(const T& object) {
    Writer writer;
    return Write(object, writer);
}

template <class T>
T FromJson(const value& json, Reader reader = {}) {
    // Starts from the type's own defaults, which is what fields absent from the JSON are left
    // with.
    T object{};
    Read(json, object, reader);
    return object;
}

template <class T>
T FromText(std::string_view text, Reader reader = {}) {
    return FromJson<T>(Parse(text, reader.source), std::move(reader));
}

template <class T>
std::string ToText(const T& object) {
    return Serialize(Write(object));
}

bool SameName(std::string_view a, std::string_view b, bool caseInsensitive);
/// The shortest text that reads back as the same float, as a double ("0.1" and not "0.10000000149").
double Widen(float number);

namespace Detail {

// These traits recognise instances of a template, which std::is_same cannot do without knowing the
// arguments: the general form says no, the specialisation yes.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::deque<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
// Kept apart from the sequences because its length is fixed: Read demands exactly N items here,
// where it resizes a vector.
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
// Written in its iteration order, which the standard leaves open, so the same content may give
// differently ordered text.
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class K, class V>
struct IsMap<OrderedMap<K, V>> : std::true_type {};

// The two functions are found through the namespaces of their arguments. Both must exist and be
// declared before the type is first read or written; with just one of them the type is treated as
// an ordinary one.
template <class T>
concept Custom = requires(const T& constant, T& mutableObject, const value& json, Reader& reader, Writer& writer) {
    { JsonWrite(constant, writer) } -> std::convertible_to<value>;
    JsonRead(json, mutableObject, reader);
};

// The functions below that walk base classes pass over a base without a description, together with
// whatever it inherits.
template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept GlmVector = std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> ||
                    std::is_same_v<T, glm::ivec2> || std::is_same_v<T, glm::ivec3>;

// Indexed by component number, so a vec2 uses the first two names and a quaternion all four.
inline constexpr std::array<std::string_view, 4> AXES = {"x", "y", "z", "w"};

// JSON keys are always text, so an enumeration value of 2 becomes the key "2", in line with how
// enumeration values are written.
template <class T>
std::string KeyText(const T& key) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(key);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(key));
    } else {
        return std::to_string(key);
    }
}

// Undoes KeyText. A key that is not text is parsed as JSON and read like any value, so the same
// checks apply: for an 8-bit unsigned key type "7" gives 7, and "300" is refused.
template <class T>
T KeyFrom(std::string_view text, Reader& reader) {
    if constexpr (std::is_convertible_v<std::string, T>) {
        return T(text);
    } else {
        T key{};
        Read(Parse(text), key, reader);
        return key;
    }
}

/// The value of `name` in `object`, matched as the reader asks.
inline const value* Field(const boost::json::object& object, std::string_view name, const Reader& reader) {
    // Tried first, so when the object holds both "size" and "Size" the exact spelling is taken
    // whatever their order. The scan over the members runs only when case is to be ignored and
    // this lookup has failed.
    if (const value* exact = object.if_contains(name)) {
        return exact;
    }
    if (reader.caseInsensitive) {
        for (const auto& [key, member] : object) {
            if (SameName(key, name, true)) {
                return &member;
            }
        }
    }
    return nullptr;
}

/// Calls `visit` with every described base of `T`, nearest first.
template <class T, class Visit>
void ForEachBase(Visit&& visit) {
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
    // The lambda receives an empty descriptor object whose type names the base; there is no base
    // instance involved.
    boost::mp11::mp_for_each<Bases>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (Described<Base>) {
            // Goes depth first: a base is visited before its own bases, and those before the next
            // base at its side. A base reached along two paths is visited twice.
            visit(std::type_index(typeid(Base)));
            ForEachBase<Base>(visit);
        }
    });
}

// Bases add to the same JSON object, so the result is flat and shows nothing of the class
// hierarchy. When a derived class repeats a base's field name, its value overwrites the base's but
// stays in the earlier position.
template <class T>
void WriteFields(const T& object, boost::json::object& into, Writer& writer) {
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Bases>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (Described<Base>) {
            WriteFields<Base>(object, into, writer);
        }
    });
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Members>([&](auto member) { into[member.name] = Write(object.*member.pointer, writer); });
}

// Looks up the members of the class in the JSON, not the other way round, so keys that match no
// member go unnoticed here; Read checks for them beforehand if asked to. No AfterLoad runs for the
// bases, because Read calls it once for the complete object.
template <class T>
void ReadFields(const boost::json::object& json, T& object, Reader& reader) {
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Bases>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (Described<Base>) {
            ReadFields<Base>(json, object, reader);
        }
    });
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        if (const value* field = Field(json, member.name, reader)) {
            // The step is the member's C++ name, even if the input spells it with other capitals.
            reader.path.emplace_back(member.name);
            Read(*field, object.*member.pointer, reader);
            reader.path.pop_back();
        }
    });
}

// Searches the same bases and members as ReadFields, and the two must stay in step: otherwise Read
// would refuse fields that it can fill, or let pass ones that it ignores.
template <class T>
bool HasField(std::string_view name, bool caseInsensitive) {
    bool found = false;
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Bases>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (Described<Base>) {
            // The loop over types cannot be left early, so a hit merely turns the remaining
            // comparisons off.
            found = found || HasField<Base>(name, caseInsensitive);
        }
    });
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Members>(
        [&](auto member) { found = found || SameName(member.name, name, caseInsensitive); });
    return found;
}

// Bases come first, the same order in which WriteFields puts the fields into the JSON.
template <class T>
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Bases>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (Described<Base>) {
            auto more = FieldNames<Base>();
            names.insert(names.end(), more.begin(), more.end());
        }
    });
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Members>([&](auto member) { names.emplace_back(member.name); });
    return names;
}

/// Calls (or, with `call` false, only finds) a described method that takes nothing; false when there is none.
template <class T>
bool Invoke(T& object, std::string_view name, bool call) {
    bool called = false;
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Bases>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (boost::describe::has_describe_members<Base>::value) {
            // Bases are searched first and the first hit wins. If a base and a derived class both
            // describe the name, the base's method is called, which still reaches the override
            // when it is virtual.
            called = called || Invoke<Base>(object, name, call);
        }
    });
    using Methods =
        boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_function>;
    boost::mp11::mp_for_each<Methods>([&](auto method) {
        // A described method that needs arguments is passed over even if its name matches.
        if constexpr (std::is_invocable_v<decltype(method.pointer), T&>) {
            if (!called && method.name == name) {
                if (call) {
                    (object.*method.pointer)();
                }
                // Set in both modes, so with `call` false this says that the method was found,
                // without running it.
                called = true;
            }
        }
    });
    return called;
}

// A whole number may arrive in any of three stored forms, and each is accepted if it fits 64
// signed bits. Thus 3, 3.0 and 3e0 all read as 3, while 3.5 fails.
template <class T>
int64_t ReadInteger(const value& json, Reader& reader) {
    if (json.is_int64()) {
        return json.get_int64();
    }
    // Write stores unsigned values in this form even when they are small, so a value tree that was
    // never turned into text needs this case.
    if (json.is_uint64() && json.get_uint64() <= static_cast<uint64_t>(INT64_MAX)) {
        return static_cast<int64_t>(json.get_uint64());
    }
    // The limit lies a little below 2^63, about 9.22e18, so the cast cannot overflow. NaN fails
    // the first comparison and infinity the last.
    if (json.is_double() && std::trunc(json.get_double()) == json.get_double() &&
        std::abs(json.get_double()) < 9.2e18) {
        return static_cast<int64_t>(json.get_double());
    }
    reader.Fail("expected a whole number");
}

}  // namespace Detail

// The order of the branches matters, since a type takes the first one that fits: a custom form
// beats a description, and bool must come before the unsigned integers, to which it also belongs.
template <class T>
value Write(const T& object, Writer& writer) {
    using namespace Detail;
    if constexpr (Custom<T>) {
        return JsonWrite(object, writer);
    } else if constexpr (std::is_same_v<T, bool>) {
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(object);
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
        return static_cast<uint64_t>(object);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<int64_t>(object);
    } else if constexpr (std::is_same_v<T, float>) {
        return Widen(object);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(object);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return boost::json::string(std::string_view(object));
    } else if constexpr (std::is_same_v<T, value>) {
        return object;
    } else if constexpr (IsOptional<T>::value) {
        return object ? Write(*object, writer) : value(nullptr);
    } else if constexpr (IsSequence<T>::value || IsArray<T>::value) {
        boost::json::array array;
        array.reserve(object.size());
        // An item goes through Write again, so lists may nest and hold any type that has a JSON
        // form.
        for (const auto& item : object) {
            array.push_back(Write(item, writer));
        }
        return array;
    } else if constexpr (IsMap<T>::value) {
        boost::json::object map;
        for (const auto& [key, item] : object) {
            map[KeyText(key)] = Write(item, writer);
        }
        return map;
    } else if constexpr (GlmVector<T>) {
        boost::json::object vector;
        for (int i = 0; i < T::length(); ++i) {
            // Going through Write gives whole numbers for the integer vectors and shortest
            // decimals for the float ones.
            vector[AXES[i]] = Write(object[i], writer);
        }
        return vector;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return {{"x", Widen(object.x)}, {"y", Widen(object.y)}, {"z", Widen(object.z)}, {"w", Widen(object.w)}};
    } else if constexpr (IsShared<T>::value) {
        using Pointee = typename T::element_type;
        if (!object) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Record, Pointee>) {
            // Compares the object's real type with the declared one. When they are equal no tag is
            // needed, because Read creates the declared type if it finds none; otherwise the tag
            // is what tells it which kind to create.
            if (typeid(*object) != typeid(Pointee)) {
                const Types::Entry* entry = Types::Find(typeid(*object));
                // Without a registered name the record could not be read back, so writing stops
                // here.
                if (!entry || !entry->write) {
                    throw Error(
                        fmt::format("a record of an unregistered kind ({}) was written", typeid(*object).name()));
                }
                // The cast to void yields the address of the complete object. The registered
                // function casts it straight back to the derived class, and the address of a base
                // part could differ from that.
                value fields = entry->write(dynamic_cast<const void*>(object.get()), writer);
                // A fresh object is filled so that the tag comes before the fields, which are
                // moved over in their order.
                boost::json::object tagged;
                tagged["$type"] = entry->name;
                for (auto& [key, field] : fields.as_object()) {
                    tagged[key] = std::move(field);
                }
                return tagged;
            }
        }
        return Write(*object, writer);
    } else if constexpr (Described<T>) {
        // Runs before a field is looked at and once per object, since WriteFields does not repeat
        // it for the bases. The test sees only an accessible method; a private one is skipped
        // without an error.
        if constexpr (requires(T& mutableObject) { mutableObject.BeforeStore(); }) {
            // Like a serialisation callback, it may refresh the fields it is about to have written.
            const_cast<T&>(object).BeforeStore();
        }
        boost::json::object fields;
        WriteFields(object, fields, writer);
        return fields;
    } else {
        // The condition depends on T, so it fails only when this branch is really chosen for some
        // type, not whenever the header is included.
        static_assert(sizeof(T) == 0, "this type has no JSON form: describe it or give it JsonWrite and JsonRead");
    }
}

// Mirrors Write, with one rule about order: custom forms, optionals and shared pointers give null
// a meaning of their own and so stand before the general null test. For the types after it, null
// leaves the object untouched.
template <class T>
void Read(const value& json, T& object, Reader& reader) {
    using namespace Detail;
    if constexpr (Custom<T>) {
        JsonRead(json, object, reader);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            object.reset();
        } else {
            // Emplacing first drops the old content, so fields missing from the JSON get defaults
            // and not leftovers.
            Read(json, object.emplace(), reader);
        }
    } else if constexpr (IsShared<T>::value) {
        using Pointee = typename T::element_type;
        if (json.is_null()) {
            object.reset();
            return;
        }
        if constexpr (std::is_base_of_v<Record, Pointee>) {
            // A tag is looked for only where the pointer is to a kind of `Record`; other pointers
            // create their declared type.
            if (const value* tag = json.is_object() ? json.as_object().if_contains("$type") : nullptr) {
                // A tag that is not text counts as an unknown kind and gets the same message.
                const Types::Entry* entry = tag->is_string() ? Types::Find(tag->get_string()) : nullptr;
                if (!entry || !entry->makeRecord) {
                    reader.Fail(fmt::format("{} is not a known record kind", Serialize(*tag)));
                }
                std::shared_ptr<Pointee> made = std::dynamic_pointer_cast<Pointee>(entry->makeRecord());
                // The name may be registered and still belong to an unrelated kind; the cast then
                // gives null, and the field refuses it.
                if (!made) {
                    reader.Fail(fmt::format("a {} does not belong here", entry->name));
                }
                // Needs the address of the complete object for the same reason as in Write. The
                // JSON passed on still contains "$type", which the check for unknown fields lets
                // through.
                entry->read(dynamic_cast<void*>(made.get()), json, reader);
                // Assigned only after the read has succeeded, so a failure leaves the previous
                // pointer in place.
                object = std::move(made);
                return;
            }
        }
        // An abstract type cannot be created itself, so the tag is compulsory.
        if constexpr (std::is_abstract_v<Pointee>) {
            reader.Fail("a \"$type\" is needed here");
        } else {
            auto made = std::make_shared<Pointee>();
            Read(json, *made, reader);
            object = std::move(made);
        }
    } else if (json.is_null()) {
        return;  // keeps its default, as an absent field does
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_bool()) {
            reader.Fail("expected true or false");
        }
        object = json.get_bool();
    } else if constexpr (std::is_enum_v<T>) {
        // Names work only for described enumerations; other ones must be given as numbers.
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (json.is_string()) {
                bool found = false;
                boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
                    if (!found && SameName(enumerator.name, json.get_string(), true)) {
                        object = enumerator.value;
                        found = true;
                    }
                });
                if (!found) {
                    reader.Fail(fmt::format("{} is not one of the allowed names", Serialize(json)));
                }
                return;
            }
        }
        object = static_cast<T>(ReadInteger<T>(json, reader));
    } else if constexpr (std::is_integral_v<T>) {
        // Values above the signed 64-bit maximum cannot pass through ReadInteger, so this one type
        // takes them directly.
        if constexpr (std::is_same_v<T, uint64_t>) {
            if (json.is_uint64()) {
                object = json.get_uint64();
                return;
            }
        }
        const int64_t number = ReadInteger<T>(json, reader);
        // Compares by value without converting first, so 300 for an 8-bit type or -1 for an
        // unsigned one is refused instead of wrapping round.
        if (!std::in_range<T>(number)) {
            reader.Fail(fmt::format("{} is out of range", number));
        }
        object = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            reader.Fail("expected a number");
        }
        // Also accepts whole numbers, so a float field may be written as 2 and need not be 2.0.
        object = static_cast<T>(json.to_number<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            reader.Fail("expected text");
        }
        object = std::string(json.get_string());
    } else if constexpr (std::is_same_v<T, value>) {
        object = json;
    } else if constexpr (IsSequence<T>::value || IsArray<T>::value) {
        if (!json.is_array()) {
            reader.Fail("expected a list");
        }
        const auto& array = json.get_array();
        if constexpr (IsArray<T>::value) {
            if (array.size() != object.size()) {
                reader.Fail(fmt::format("expected a list of {}", object.size()));
            }
        } else {
            // Clearing before resizing makes the items new ones. With resize alone the old items
            // would stay, and a null or a missing field would show their former values.
            object.clear();
            object.resize(array.size());
        }
        for (size_t i = 0; i < array.size(); ++i) {
            // Positions count from 0, so the third entry of "items" is reported as "items.2".
            reader.path.push_back(std::to_string(i));
            Read(array[i], object[i], reader);
            reader.path.pop_back();
        }
    } else if constexpr (IsMap<T>::value) {
        if (!json.is_object()) {
            reader.Fail("expected an object");
        }
        // The JSON replaces the map's content; entries from before are not merged in.
        object.clear();
        for (const auto& [key, item] : json.get_object()) {
            reader.path.emplace_back(key);
            // Indexing creates the entry with its default value before reading, so a key whose
            // value is null still ends up in the map.
            Read(item, object[KeyFrom<typename T::key_type>(key, reader)], reader);
            reader.path.pop_back();
        }
    } else if constexpr (GlmVector<T> || std::is_same_v<T, glm::quat>) {
        if (!json.is_object()) {
            reader.Fail("expected an object with x and y");
        }
        // An axis that is absent keeps its component: {"x": 5} changes x alone.
        for (int i = 0; i < T::length(); ++i) {
            if (const value* axis = Field(json.get_object(), AXES[i], reader)) {
                Read(*axis, object[i], reader);
            }
        }
    } else if constexpr (Described<T>) {
        if (!json.is_object()) {
            reader.Fail("expected an object");
        }
        const auto& fields = json.get_object();
        // Happens before any field is stored, so an unknown name at this level leaves the object
        // as it was.
        if (reader.rejectUnknown) {
            for (const auto& [key, item] : fields) {
                if (key != "$type" && !HasField<T>(key, reader.caseInsensitive)) {
                    // Pushed so that the message names the offending key; Fail throws, so there is
                    // no matching pop.
                    reader.path.emplace_back(key);
                    reader.Fail("there is no such field");
                }
            }
        }
        ReadFields(fields, object, reader);
        if constexpr (requires { object.AfterLoad(); }) {
            // By now the inherited fields are in place and nested objects have had their own
            // AfterLoad, so the method may rely on both.
            object.AfterLoad();
        }
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form: describe it or give it JsonWrite and JsonRead");
    }
}

}  // namespace Engine::Json

namespace Engine {

/// Colours are written "#RRGGBB" (or "#RRGGBBAA" when not opaque) and read from that or {"r", "g", "b", "a"}.
Json::value JsonWrite(const Color& color, Json::Writer& writer);
void JsonRead(const Json::value& json, Color& color, Json::Reader& reader);

/// A reference is written as the name that the writer gives its target, and resolved by the reader.
template <class T>
Json::value JsonWrite(const Ref<T>& reference, Json::Writer& writer) {
    // Get gives null for a destroyed target too, so a dead reference is written as null, like an
    // empty one.
    T* target = reference.Get();
    if (!target) {
        return nullptr;
    }
    // Only after the null test, so objects whose references are all empty can be written by a
    // plain Writer.
    if (!writer.name) {
        throw Json::Error("a reference can only be written inside a template");
    }
    // T may be an interface that does not derive from Tracked, hence the dynamic cast. It cannot
    // fail here, because a `Ref` keeps no target that is not Tracked.
    const Tracked* tracked = dynamic_cast<const Tracked*>(target);
    return boost::json::string(writer.name(*tracked));
}

template <class T>
void JsonRead(const Json::value& json, Ref<T>& reference, Json::Reader& reader) {
    // References have a custom form, so null arrives here and clears the reference, where a plain
    // field would keep its default.
    if (json.is_null() || (json.is_string() && json.get_string().empty())) {
        reference = nullptr;
        return;
    }
    if (!json.is_string()) {
        reader.Fail("expected the name of an object");
    }
    if (!reader.resolve) {
        reader.Fail("a reference can only be read inside a template");
    }
    Tracked* found = reader.resolve(json.get_string());
    if (!found) {
        reader.Fail(fmt::format("nothing is named \"{}\"", std::string_view(json.get_string())));
    }
    // Succeeds when the name led directly to something of the wanted class or interface.
    T* target = dynamic_cast<T*>(found);
    // Left out when an Object itself is wanted, as the cast above has settled that case already.
    if constexpr (!std::is_same_v<T, Object>) {
        // The name stands for a whole object while the field wants one of its components, so the
        // object is searched for it.
        if (auto* object = dynamic_cast<Object*>(found); object && !target) {
            target = object->GetComponent<T>();
        }
    }
    if (!target) {
        reader.Fail(fmt::format("\"{}\" is not of the kind this field needs", std::string_view(json.get_string())));
    }
    reference = Ref<T>(target);
}

// Defined here and not beside its declaration because it needs Read and Write. It hides T behind
// functions on void pointers, so that code knowing only a name or a type_index can create, read
// and write the record.
template <class T>
void Types::Record(std::string name) {
    static_assert(std::is_base_of_v<Engine::Record, T>, "a record registered by name must derive from Record");
    Entry& entry = Add(std::move(name), typeid(T));
    // Requires T to be default constructible; the fields are filled by a separate call to `read`.
    entry.makeRecord = [] { return std::make_shared<T>(); };
    entry.read = [](void* object, const boost::json::value& json, Json::Reader& reader) {
        // The cast from void checks nothing: the caller must pass the address of a complete T, as
        // the shared pointer branches of Read and Write do.
        Json::Read(json, *static_cast<T*>(object), reader);
    };
    entry.write = [](const void* object, Json::Writer& writer) {
        return Json::Write(*static_cast<const T*>(object), writer);
    };
    entry.fields = Json::Detail::FieldNames<T>();
}

}  // namespace Engine
