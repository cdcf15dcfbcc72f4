#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// Something a tween can change: a way to read it, a way to write it, and the object that owns it, whose end ends
/// the tween. A component offers its own in one line, as in
///
///     Property<float>(image, &Image::FillAmount, &Image::SetFillAmount)
template <class V>
class Property {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;

    /// Without an owner it lives as long as the tween.
    Property(Getter get, Setter set, const Tracked* owner = nullptr)
        : get(std::move(get)), set(std::move(set)), owner(owner) {
        if (owner) {
            alive = owner->Token();
        }
    }

    template <class Owner, class Value>
    Property(Owner& owner, Value (Owner::*get)() const, void (Owner::*set)(Value))
        : Property([&owner, get] { return (owner.*get)(); }, [&owner, set](const V& value) { (owner.*set)(value); },
                   &owner) {}

    V Get() const { return get(); }
    void Set(const V& value) const { set(value); }
    bool Alive() const { return !owner || !alive.expired(); }
    const Tracked* Owner() const { return owner; }

private:
    Getter get;
    Setter set;
    const Tracked* owner;
    std::weak_ptr<const void> alive;
};

}  // namespace Engine
