#pragma once

#include "engine/scene/Object.h"

#include <concepts>
#include <string_view>

namespace Brackwell::Runtime::Addressable {

/// A class that names the template it is built from, as in
/// `static constexpr const char* ADDRESSABLE_PATH = "Assets/Prefabs/TileEntities/Tile Entity.prefab";`. A base
/// class's key serves its subclasses.
template <class T>
concept DeclaresAddressablePath = requires {
    { T::ADDRESSABLE_PATH } -> std::convertible_to<std::string_view>;
};

/// Builds the template a class names. Templates here are data rather than loaded objects, so "loading" one builds an
/// instance; a caller that wants several copies asks again or clones the first.
class AddressableHelper {
public:
    /// An instance of the template under `parent` (null: the active scene), or null when there is no such template.
    static Engine::Object* LoadInstance(std::string_view path, Engine::Object* parent = nullptr);

    /// An instance of `T`'s template and its `T`: null when there is no template; an instance without a `T` is
    /// destroyed again.
    template <class T>
    static T* LoadInstance(Engine::Object* parent = nullptr) {
        static_assert(DeclaresAddressablePath<T>, "Addressable Path Attribute is missing");
        Engine::Object* instance = LoadInstance(T::ADDRESSABLE_PATH, parent);
        if (!instance) {
            return nullptr;
        }
        T* component = instance->GetComponent<T>();
        if (!component) {
            Discard(*instance);
        }
        return component;
    }

private:
    static void Discard(Engine::Object& instance);
};

}  // namespace Brackwell::Runtime::Addressable
