#pragma once

#include <algorithm>
#include <vector>

namespace Engine::World {

/// The components of one kind that are active and enabled, in the order they were enabled, so the world draw and
/// ray casts walk a list instead of the scene tree. Components add themselves in OnEnable and leave in OnDisable.
template <class T>
class Registry {
public:
    static const std::vector<T*>& All() { return Items(); }
    static void Add(T& item) { Items().push_back(&item); }
    static void Remove(T& item) {
        auto& items = Items();
        items.erase(std::remove(items.begin(), items.end(), &item), items.end());
    }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace Engine::World
