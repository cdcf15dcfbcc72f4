#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Veltra::VeltraCore::Scripts::Utils::Entities {

/// A first-in, first-out queue that any thread may use. Each operation, `Remove` and the bulk ones included, is
/// atomic.
template <class T>
class VQueue {
public:
    VQueue() = default;
    VQueue(const VQueue&) = delete;
    VQueue& operator=(const VQueue&) = delete;
    virtual ~VQueue() = default;

    virtual void Enqueue(T item) {
        std::lock_guard guard(mutex);
        items.push_back(std::move(item));
    }

    /// Adds every item to the back, in order.
    template <class Items>
    void EnqueueAll(const Items& collection) {
        std::lock_guard guard(mutex);
        items.insert(items.end(), std::begin(collection), std::end(collection));
    }

    std::optional<T> TryDequeue() {
        std::lock_guard guard(mutex);
        return TakeFront();
    }

    std::optional<T> TryPeek() const {
        std::lock_guard guard(mutex);
        if (items.empty()) {
            return std::nullopt;
        }
        return items.front();
    }

    /// Empties the queue and returns what it held, front first.
    std::vector<T> Clear() {
        std::lock_guard guard(mutex);
        std::vector<T> taken(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        items.clear();
        return taken;
    }

    /// Removes the first item equal to `item`; the others keep their order.
    void Remove(const T& item) {
        std::lock_guard guard(mutex);
        if (auto found = std::find(items.begin(), items.end(), item); found != items.end()) {
            items.erase(found);
        }
    }

    bool Contains(const T& item) const {
        std::lock_guard guard(mutex);
        return std::find(items.begin(), items.end(), item) != items.end();
    }
    size_t Count() const {
        std::lock_guard guard(mutex);
        return items.size();
    }
    bool IsEmpty() const { return Count() == 0; }

protected:
    /// Called with `mutex` held.
    std::optional<T> TakeFront() {
        if (items.empty()) {
            return std::nullopt;
        }
        std::optional<T> front(std::move(items.front()));
        items.pop_front();
        return front;
    }

    mutable std::mutex mutex;
    std::deque<T> items;
};

/// A queue that drops its oldest item to make room: `Enqueue` takes one off the front when more than `maxSize` are
/// waiting, so the queue holds at most `maxSize` + 1. `EnqueueAll` adds without a limit.
template <class T>
class VLimitQueue : public VQueue<T> {
public:
    explicit VLimitQueue(size_t maxSize) : maxSize(maxSize) {}

    void Enqueue(T item) override {
        std::lock_guard guard(this->mutex);
        if (this->items.size() > maxSize) {
            this->TakeFront();
        }
        this->items.push_back(std::move(item));
    }

private:
    size_t maxSize;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Entities
