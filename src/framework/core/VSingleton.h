#pragma once

#include <type_traits>

namespace Veltra::VeltraCore::Scripts::Utils::Singletons {

/// One plain object of `T`, made at first use and kept to the end of the process. Safe to reach first from any
/// thread.
template <class T>
class VSingleton {
public:
    static T& Instance() {
        static_assert(std::is_default_constructible_v<T>, "a VSingleton needs a constructor without arguments");
        // Never destroyed: loggers among them may be reached while the process exits.
        static T* const instance = new T();
        return *instance;
    }
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Singletons
