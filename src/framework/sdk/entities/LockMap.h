#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace Veltra::VeltraCore::Scripts::Utils::Entities {

template <class T, class Hash, class Equal>
class LockMap;

/// One held level of a key lock. The thread that first took the key owns it and may take it again (the lock is
/// re-entrant); the key is free once the owner has released every level it took. Releasing happens when the handle
/// is destroyed, so it must stay on the thread that took it.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class LockKey {
public:
    LockKey(LockKey&& other) noexcept : lockMap(std::exchange(other.lockMap, nullptr)), key(std::move(other.key)) {}
    LockKey& operator=(LockKey&&) = delete;
    ~LockKey() {
        if (lockMap) {
            lockMap->Release(key);
        }
    }

    const T& Key() const { return key; }

private:
    friend class LockMap<T, Hash, Equal>;

    LockKey(LockMap<T, Hash, Equal>& lockMap, T key) : lockMap(&lockMap), key(std::move(key)) {}

    LockMap<T, Hash, Equal>* lockMap;
    T key;
};

/// The held whole-table lock; destroying it releases it.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class LockAllKey {
public:
    LockAllKey(LockAllKey&& other) noexcept : lockMap(std::exchange(other.lockMap, nullptr)) {}
    LockAllKey& operator=(LockAllKey&&) = delete;
    ~LockAllKey() {
        if (lockMap) {
            lockMap->UnlockAll();
        }
    }

private:
    friend class LockMap<T, Hash, Equal>;

    explicit LockAllKey(LockMap<T, Hash, Equal>& lockMap) : lockMap(&lockMap) {}

    LockMap<T, Hash, Equal>* lockMap;
};

/// A table of per-key locks, and one lock over the whole table. A key is locked exactly while the table holds an
/// owner for it. The whole-table lock refuses new key locks from the moment it is asked for and is granted once every
/// key lock taken before has been released; whole-table locks do not exclude one another.
///
/// A thread that holds a key lock must not ask for the whole table, and one that holds the whole table must not ask
/// for a key: either waits for itself forever.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class LockMap {
public:
    using Key = LockKey<T, Hash, Equal>;
    using AllKey = LockAllKey<T, Hash, Equal>;

    /// Takes the key when it is free or already held by this thread; empty when another thread holds it or the whole
    /// table is locked.
    std::optional<Key> TryLock(const T& key) {
        std::lock_guard guard(mutex);
        if (!Acquire(key)) {
            return std::nullopt;
        }
        return Key(*this, key);
    }

    /// Waits, without a time-out, until the key can be taken.
    Key Lock(const T& key) {
        std::unique_lock guard(mutex);
        changed.wait(guard, [&] { return Acquire(key); });
        return Key(*this, key);
    }

    AllKey LockAll() {
        std::unique_lock guard(mutex);
        ++lockAllCount;
        changed.wait(guard, [&] { return owners.empty(); });
        return AllKey(*this);
    }

    /// Frees the key whoever holds it and however often it was taken.
    void Unlock(const T& key) {
        std::lock_guard guard(mutex);
        owners.erase(key);
        changed.notify_all();
    }

    /// Releases one whole-table lock.
    void UnlockAll() {
        std::lock_guard guard(mutex);
        if (lockAllCount > 0) {
            --lockAllCount;
        }
        changed.notify_all();
    }

private:
    friend class LockKey<T, Hash, Equal>;

    struct Owner {
        std::thread::id thread;
        int depth = 0;
    };

    /// Called with `mutex` held.
    bool Acquire(const T& key) {
        if (lockAllCount > 0) {
            return false;
        }
        auto [found, added] = owners.try_emplace(key, Owner{std::this_thread::get_id(), 0});
        if (found->second.thread != std::this_thread::get_id()) {
            return false;
        }
        ++found->second.depth;
        return true;
    }

    void Release(const T& key) {
        std::lock_guard guard(mutex);
        auto found = owners.find(key);
        if (found == owners.end() || --found->second.depth > 0) {
            return;
        }
        owners.erase(found);
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::unordered_map<T, Owner, Hash, Equal> owners;
    int lockAllCount = 0;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Entities
