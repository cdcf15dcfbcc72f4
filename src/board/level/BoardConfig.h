#pragma once

#include <string>

namespace Tavimo::Runtime {

/// The remote-configuration values that the board session reads, with their built-in defaults. Read at the moment
/// of use; the start-up of the remote configuration writes the fetched values here.
struct BoardConfig {
    /// The number of built-in levels.
    int MaxLevel = 1150;
    std::string levelVersion = "0.0.1";
    /// The A/B variant folder of server level files.
    std::string AB_LEVELS_VALUE = "None";
    /// Below 0: no move limit; 0: a limit from the score target; above 0: the level's own limit with a bonus.
    int maxMoves = -1;
    /// Percentages.
    float maxMovesBonus1 = 0.15f;
    float maxMovesBonus2 = 1.0f;
    /// The delay between the pieces of one merge jump, in percent of a frame time.
    int jumpStepTimePercent = 200;
    /// The installed build's version, part of the key of stored progress.
    std::string applicationVersion = "1.0.0";

    static BoardConfig& Current();
};

}  // namespace Tavimo::Runtime
