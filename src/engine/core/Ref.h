#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

/// Thrown when code uses a `Ref` whose target has been destroyed.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Anything a `Ref` may point at: scene objects and components. Its liveness token is dropped the moment it is
/// destroyed, although its memory lives on to the end of the frame, so every `Ref` to it reads as empty at once.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    bool Destroyed() const { return !token; }
    /// What a `Ref` watches. Subscriptions, tweens and routines hold it to die with their owner.
    std::weak_ptr<const void> Token() const { return token; }

protected:
    void Expire() { token.reset(); }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

/// A non-owning handle to a scene object, a component or an interface of one. It reads as empty once its target is
/// destroyed; dereferencing an empty one throws `DeadReference`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (const Tracked* tracked = TrackedOf(target)) {
            token = tracked->Token();
        } else {
            this->target = nullptr;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null once it is destroyed.
    T* Get() const { return token.expired() ? nullptr : target; }
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    /// The same target seen as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    static const Tracked* TrackedOf(T* target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return target;
        } else {
            return dynamic_cast<const Tracked*>(target);
        }
    }

    T& Checked() const {
        if (T* alive = Get()) {
            return *alive;
        }
        throw DeadReference(target ? "a destroyed object was used" : "an empty reference was used");
    }

    T* target = nullptr;
    std::weak_ptr<const void> token;
};

}  // namespace Engine
