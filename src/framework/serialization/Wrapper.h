#pragma once

#include "framework/serialization/Held.h"

#include <compare>
#include <concepts>
#include <memory>
#include <typeinfo>

namespace InterfaceWrapper::Runtime {

/// Where a `Wrapper` keeps its value: one node of the kind that suits it.
class INode {
public:
    virtual ~INode() = default;
    /// What the node holds, of whichever kind; null for the other kind.
    virtual Engine::Tracked* HeldObject() const { return nullptr; }
    virtual Engine::Record* HeldRecord() const { return nullptr; }
};

/// An engine object, by reference: it reads as empty once destroyed.
class EngineNode final : public INode {
public:
    Engine::Tracked* Value() const { return engineObject.Get(); }
    Engine::Tracked* HeldObject() const override { return Value(); }
    void SetValue(Engine::Tracked* value) { engineObject = Engine::Ref<Engine::Tracked>(value); }

private:
    Engine::Ref<Engine::Tracked> engineObject;
};

/// A plain record, owned; stored with its "$type".
class SystemNode final : public INode {
public:
    const std::shared_ptr<Engine::Record>& Value() const { return systemObject; }
    Engine::Record* HeldRecord() const override { return systemObject.get(); }
    void SetValue(std::shared_ptr<Engine::Record> value) { systemObject = std::move(value); }

private:
    std::shared_ptr<Engine::Record> systemObject;
};

/// A stored field holding a value of type `T` (usually an interface) that is either an engine object or a plain
/// record, used directly at run time. In a template it is written as the name of an object (whose component of kind
/// `T` is taken) or as a record with its "$type". Each write makes a new node; copies share a node until one of them
/// is written.
template <class T>
class Wrapper {
public:
    Wrapper() = default;
    Wrapper(std::nullptr_t) {}
    template <class U>
        requires std::derived_from<U, Engine::Tracked> && std::convertible_to<U*, T*>
    Wrapper(U& engineObject) {
        SetValue(engineObject);
    }
    template <class U>
        requires std::derived_from<U, Engine::Record> && std::convertible_to<U*, T*>
    Wrapper(std::shared_ptr<U> record) {
        SetValue(std::move(record));
    }

    /// Null when empty or when its engine object has been destroyed. Throws std::bad_cast when the node holds
    /// something that is no `T`.
    T* Value() const {
        if (!node) {
            return nullptr;
        }
        if (Engine::Tracked* engine = node->HeldObject()) {
            return Cast(engine);
        }
        return Cast(node->HeldRecord());
    }
    operator T*() const { return Value(); }
    T* operator->() const { return Value(); }

    void SetValue(std::nullptr_t) { Take(nullptr); }
    template <class U>
        requires std::derived_from<U, Engine::Tracked> && std::convertible_to<U*, T*>
    void SetValue(U& engineObject) {
        auto made = std::make_shared<EngineNode>();
        made->SetValue(&engineObject);
        Take(std::move(made));
    }
    template <class U>
        requires std::derived_from<U, Engine::Record> && std::convertible_to<U*, T*>
    void SetValue(std::shared_ptr<U> record) {
        if (!record) {
            Take(nullptr);
            return;
        }
        auto made = std::make_shared<SystemNode>();
        made->SetValue(std::move(record));
        Take(std::move(made));
    }

    /// Null while empty.
    const std::shared_ptr<INode>& Node() const { return node; }

    /// For the serialized entries: a wrapper around a node that holds the given kind.
    static Wrapper OfEngineObject(Engine::Tracked* engineObject) {
        Wrapper wrapper;
        auto made = std::make_shared<EngineNode>();
        made->SetValue(engineObject);
        wrapper.node = std::move(made);
        return wrapper;
    }
    static Wrapper OfRecord(std::shared_ptr<Engine::Record> record) {
        Wrapper wrapper;
        auto made = std::make_shared<SystemNode>();
        made->SetValue(std::move(record));
        wrapper.node = std::move(made);
        return wrapper;
    }

    /// Wrappers compare by the value they hold, so that they may key a dictionary.
    bool operator==(const Wrapper& other) const { return Value() == other.Value(); }
    std::strong_ordering operator<=>(const Wrapper& other) const {
        return std::compare_three_way()(Value(), other.Value());
    }

private:
    template <class U>
    friend Engine::Json::value JsonWrite(const Wrapper<U>& wrapper, Engine::Json::Writer& writer);
    template <class U>
    friend void JsonRead(const Engine::Json::value& json, Wrapper<U>& wrapper, Engine::Json::Reader& reader);

    /// A new node forgets the last cast: its value may lie where the last one did.
    void Take(std::shared_ptr<INode> made) {
        node = std::move(made);
        castFrom = nullptr;
        castTo = nullptr;
    }

    /// The held value as a `T`. Lists read their wrapped parts many times a frame, so the last cast is kept for the
    /// value it was made from: a node's value changes only by being destroyed, which reads as null before this.
    template <class Held>
    T* Cast(Held* held) const {
        if (!held) {
            return nullptr;
        }
        if (held == castFrom) {
            return castTo;
        }
        T* value = dynamic_cast<T*>(held);
        if (!value) {
            throw std::bad_cast();
        }
        castFrom = held;
        castTo = value;
        return value;
    }

    std::shared_ptr<INode> node;
    mutable const void* castFrom = nullptr;
    mutable T* castTo = nullptr;
};

template <class T>
Engine::Json::value JsonWrite(const Wrapper<T>& wrapper, Engine::Json::Writer& writer) {
    if (auto* engine = dynamic_cast<const EngineNode*>(wrapper.node.get())) {
        return Brackwell::Runtime::Held::WriteEngineObject(Engine::Ref<Engine::Tracked>(engine->Value()), writer);
    }
    if (auto* system = dynamic_cast<const SystemNode*>(wrapper.node.get())) {
        return Brackwell::Runtime::Held::WriteRecord(*system->Value(), writer);
    }
    return nullptr;
}

template <class T>
void JsonRead(const Engine::Json::value& json, Wrapper<T>& wrapper, Engine::Json::Reader& reader) {
    if (json.is_null()) {
        wrapper.Take(nullptr);
    } else if (json.is_object()) {
        wrapper = Wrapper<T>::OfRecord(Brackwell::Runtime::Held::ReadPlain<T>(json, reader, true));
    } else {
        wrapper = Wrapper<T>::OfEngineObject(Brackwell::Runtime::Held::ReadEngineObject<T>(json, reader, true).Get());
    }
}

}  // namespace InterfaceWrapper::Runtime
