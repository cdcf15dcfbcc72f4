#pragma once

#include "board/level/BoardSignals.h"
#include "board/level/Level.h"
#include "framework/signals/MonoSubscriber.h"

#include <functional>
#include <map>
#include <typeindex>
#include <utility>

namespace Tavimo::Runtime {

/// Whether stored progress still leaves the player a move: at least one empty tile whose kind, in its stored
/// state, could take a stack.
class SavedLevelValidator {
public:
    /// Whether this tile can take a stack in this stored state.
    using CanPutStacks =
        std::function<bool(const Level& level, const Level::Saved& saved, const Tile& tile, const Tile::Saved& state)>;

    /// Ties a pair of tile record and stored-state kinds to its rule; each feature's `Register` names its own.
    template <class T, class K>
    static void Register(std::function<bool(const Level&, const Level::Saved&, const T&, const K&)> rule) {
        Add(typeid(T), typeid(K),
            [rule = std::move(rule)](const Level& level, const Level::Saved& saved, const Tile& tile,
                                     const Tile::Saved& state) {
                return rule(level, saved, dynamic_cast<const T&>(tile), dynamic_cast<const K&>(state));
            });
    }

    /// Throws `LevelError` when the stored tile states do not fit the level.
    bool Validate(const Level& level, const Level::Saved& saved) const;

private:
    static void Add(std::type_index tile, std::type_index state, CanPutStacks rule);
};

/// Keeps the flag that a level in progress is stored, which lets the player enter it without a life, and drops it
/// when the stored level was lost and then left.
class LevelCacheSupervisor : public MonoSubscriber<RetrySignal> {
public:
    static constexpr const char* KEY_HAS_SAVED = "has_saved_level";

    static bool HasSave();
    static void SetHasSave(bool value);
    /// From a loss until a revive, more moves or a retry.
    static bool InLoseProgress() { return inLoseProgress; }
    /// Set by the level's lose notice; cleared by a revive or more moves.
    static void SetInLoseProgress(bool value) { inLoseProgress = value; }

    bool OnSignal(const RetrySignal& signal) override;
    /// Just before the home scene is asked for.
    static void OnBackHome();

protected:
    void OnCreate() override;
    void OnQuit() override;

private:
    static inline bool inLoseProgress = false;

    DESCRIBE(LevelCacheSupervisor, (), ())
};

}  // namespace Tavimo::Runtime
