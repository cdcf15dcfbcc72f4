#pragma once

#include "engine/signals/Notice.h"

namespace Tavimo::Runtime {

/// How a level goes, as the features above the board decide it. The board follows these and never asks who raised
/// them; the session offers the same notices under its own names (`WinLoseManager::OnWin` is `Won`).
struct LevelNotices {
    /// A settled board met its target and goals.
    static inline Engine::Notice<> Won;
    /// A settled board has no free tile or no move left.
    static inline Engine::Notice<> Lost;
    /// A second chance was given after a loss; true when an ad paid for it.
    static inline Engine::Notice<bool> Revived;
    /// More moves were given after the last one was used; true when an ad paid for it.
    static inline Engine::Notice<bool> MovesAdded;
    /// The player leaves the level for home; raised just before the home scene is asked for.
    static inline Engine::Notice<> LeavingForHome;
    /// Raised by the board session when a level of the player's progress has been loaded, or taken back by an undo.
    /// A test level raises nothing.
    static inline Engine::Notice<> Played;
};

}  // namespace Tavimo::Runtime
