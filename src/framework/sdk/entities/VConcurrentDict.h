#pragma once

#include "framework/sdk/entities/LockMap.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Veltra::VeltraCore::Scripts::Utils::Entities {

/// A map that any thread may use, with atomic read-modify-write operations on one key. Plain reads (`TryGetValue`,
/// `GetOrDefault`, `At`, `ContainsKey`, `Items`, `Count`) take no key lock and see the latest stored value; every
/// change takes the lock of its key, so changes to one key run one at a time and those to different keys side by side.
/// Key locks are re-entrant: a callback may read, store or remove its own key.
///
/// A callback that returns `std::optional<V>` may answer "no value": nothing is stored then, and a present key is
/// removed. One that returns a V always stores. A callback that throws leaves the map as it was and the error reaches
/// the caller once the key is free again. A callback runs while its key is locked, so it must not call `Clear`.
template <class T, class V, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class VConcurrentDict {
public:
    VConcurrentDict() = default;
    template <class Pairs>
    explicit VConcurrentDict(const Pairs& pairs) {
        for (const auto& [key, value] : pairs) {
            values.insert_or_assign(key, value);
        }
    }
    VConcurrentDict(const VConcurrentDict&) = delete;
    VConcurrentDict& operator=(const VConcurrentDict&) = delete;

    /// `function(present, current)` gives the new value; `current` is a default V when the key is absent. Returns
    /// what the function returned.
    template <class Function>
    auto Compute(const T& key, Function function) {
        auto held = lockMap.Lock(key);
        std::optional<V> current = TryGetValue(key);
        auto result = current ? function(true, *current) : function(false, V{});
        Store(key, result);
        return result;
    }

    /// A function of the present value gives its replacement: returns (true, the new value), or (false, a default)
    /// when the key is absent. A callback that returns nothing only looks at the value: returns whether it ran.
    template <class Function>
    auto ComputeIfPresent(const T& key, Function ifPresent) {
        using Result = std::invoke_result_t<Function&, const V&>;
        auto held = lockMap.Lock(key);
        std::optional<V> current = TryGetValue(key);
        if constexpr (std::is_void_v<Result>) {
            if (current) {
                ifPresent(*current);
            }
            return current.has_value();
        } else {
            if (!current) {
                return std::pair<bool, Result>(false, Result{});
            }
            Result result = ifPresent(*current);
            Store(key, result);
            return std::pair<bool, Result>(true, std::move(result));
        }
    }

    /// When the key is absent, the function's value is stored: returns (true, that value); when present, returns
    /// (false, the present value) without calling it. A callback that returns nothing stores nothing itself: returns
    /// whether it ran.
    template <class Function>
    auto ComputeIfAbsent(const T& key, Function ifAbsent) {
        using Result = std::invoke_result_t<Function&>;
        auto held = lockMap.Lock(key);
        std::optional<V> current = TryGetValue(key);
        if constexpr (std::is_void_v<Result>) {
            if (!current) {
                ifAbsent();
            }
            return !current.has_value();
        } else {
            if (current) {
                return std::pair<bool, Result>(false, Result(std::move(*current)));
            }
            Result result = ifAbsent();
            Store(key, result);
            return std::pair<bool, Result>(true, std::move(result));
        }
    }

    /// The present value, or `orSet` stored and returned.
    V GetOrSet(const T& key, const V& orSet) {
        if (std::optional<V> present = TryGetValue(key)) {
            return *present;
        }
        auto held = lockMap.Lock(key);
        if (std::optional<V> present = TryGetValue(key)) {
            return *present;
        }
        Put(key, orSet);
        return orSet;
    }

    V GetOrDefault(const T& key, const V& orDefault) const { return TryGetValue(key).value_or(orDefault); }

    /// Stores `value` only over a present one; returns whether it did.
    bool Replace(const T& key, const V& value) {
        if (!ContainsKey(key)) {
            return false;
        }
        auto held = lockMap.Lock(key);
        if (!ContainsKey(key)) {
            return false;
        }
        Put(key, value);
        return true;
    }

    /// Throws std::out_of_range for a missing key.
    V At(const T& key) const {
        if (std::optional<V> present = TryGetValue(key)) {
            return *present;
        }
        throw std::out_of_range("the key is not in the dictionary");
    }

    /// Stores over any present value.
    void Set(const T& key, const V& value) {
        auto held = lockMap.Lock(key);
        Put(key, value);
    }
    void Add(const T& key, const V& value) { Set(key, value); }

    bool Remove(const T& key) {
        auto held = lockMap.Lock(key);
        std::unique_lock guard(mutex);
        return values.erase(key) > 0;
    }

    /// Whether the key holds exactly this value.
    bool Contains(const T& key, const V& value) {
        auto held = lockMap.Lock(key);
        std::optional<V> present = TryGetValue(key);
        return present && *present == value;
    }

    /// Waits until no key is locked.
    void Clear() {
        auto held = lockMap.LockAll();
        std::unique_lock guard(mutex);
        values.clear();
    }

    std::optional<V> TryGetValue(const T& key) const {
        std::shared_lock guard(mutex);
        auto found = values.find(key);
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    bool ContainsKey(const T& key) const {
        std::shared_lock guard(mutex);
        return values.contains(key);
    }
    size_t Count() const {
        std::shared_lock guard(mutex);
        return values.size();
    }
    /// A copy of the entries at one moment, in no particular order.
    std::vector<std::pair<T, V>> Items() const {
        std::shared_lock guard(mutex);
        return {values.begin(), values.end()};
    }

private:
    template <class Result>
    void Store(const T& key, const Result& result) {
        if constexpr (std::is_same_v<Result, std::optional<V>>) {
            if (result) {
                Put(key, *result);
            } else {
                std::unique_lock guard(mutex);
                values.erase(key);
            }
        } else {
            Put(key, result);
        }
    }

    void Put(const T& key, const V& value) {
        std::unique_lock guard(mutex);
        values.insert_or_assign(key, value);
    }

    LockMap<T, Hash, Equal> lockMap;
    mutable std::shared_mutex mutex;  // guards the table's structure only, never across a callback
    std::unordered_map<T, V, Hash, Equal> values;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Entities

namespace Veltra::VeltraCore::Scripts::Entities {

/// The same dictionary under the name that older SDK code uses.
template <class T, class V, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
using VConcurrentDictionary = Utils::Entities::VConcurrentDict<T, V, Hash, Equal>;

}  // namespace Veltra::VeltraCore::Scripts::Entities
