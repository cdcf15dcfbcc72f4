#pragma once

#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "platform/Log.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Tavimo::Runtime {

/// Reasons a tile refuses stacks.
DEFINE_ENUM(PlacingBlockKey, PerformReverse, PerformSpinning, Eat, DestroyStack, SwapPowerUp, PlaceStack,
            RainbowTransform)

/// Reasons a tile's count label is hidden. Every key hides it at once; only `PlaceStack` also shows it at once.
DEFINE_ENUM(ShowCountBlockKey, PerformSpinning, PerformReverse, RainbowTransform, BeginSwap, PerformSwap, SwapBack,
            PerformMove, PlaceStack, Eat, HammerDestroy, DestroyStack, ObjectiveImpact)

namespace ShowCountBlockKeyExtensions {
bool IsShowImmediate(ShowCountBlockKey key);
bool IsHideImmediate(ShowCountBlockKey key);
}  // namespace ShowCountBlockKeyExtensions

/// A counted set of reasons. Each action adds and removes its own key without knowing the others; `OnBlocked` tells
/// of the first key to arrive and `OnUnblocked` of the last to leave. The same key may be held several times.
template <class T>
class Blocker {
public:
    Engine::Notice<T> OnBlocked;
    Engine::Notice<T> OnUnblocked;

    void Block(T key) {
        blocks.push_back(key);
        if (blocks.size() == 1) {
            OnBlocked(key);
        }
    }

    /// Releases one hold of `key`. An unmatched release is logged; even then an empty blocker tells `OnUnblocked`.
    void Unblock(T key) {
        const auto found = std::find(blocks.begin(), blocks.end(), key);
        if (found == blocks.end()) {
            Platform::Log::Error("Not found key {}.{}", TypeName(), KeyName(key));
        } else {
            blocks.erase(found);
        }
        if (blocks.empty()) {
            OnUnblocked(key);
        }
    }

    bool IsBlocking() const { return !blocks.empty(); }
    const std::vector<T>& Blocks() const { return blocks; }

private:
    static std::string_view TypeName() {
        if constexpr (std::is_same_v<T, PlacingBlockKey>) {
            return "PlacingBlockKey";
        } else if constexpr (std::is_same_v<T, ShowCountBlockKey>) {
            return "ShowCountBlockKey";
        } else {
            return "Key";
        }
    }
    static std::string_view KeyName(T key) {
        const char* name = boost::describe::enum_to_string(key, nullptr);
        return name ? name : "?";
    }

    std::vector<T> blocks;
};

}  // namespace Tavimo::Runtime
