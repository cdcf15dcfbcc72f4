#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

/// A map that keeps its entries in the order they were first added, as stored records and messages write them.
/// Lookups are linear: the maps of records hold a handful of entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    /// The value of `key`, added at the end with its default when absent.
    Value& operator[](const Key& key) {
        if (auto found = Find(key); found != entries.end()) {
            return found->second;
        }
        return entries.emplace_back(key, Value{}).second;
    }
    const Value* Get(const Key& key) const {
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
        return found == entries.end() ? nullptr : &found->second;
    }
    bool contains(const Key& key) const { return Get(key) != nullptr; }
    /// Removes `key`, keeping the others in order; false when it was absent.
    bool erase(const Key& key) {
        const auto found = Find(key);
        if (found == entries.end()) {
            return false;
        }
        entries.erase(found);
        return true;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    auto Find(const Key& key) {
        return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
    }

    std::vector<value_type> entries;
};

}  // namespace Engine
