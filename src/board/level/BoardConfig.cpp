/*
 * Builds the single configuration on first use and hands out a mutable reference.
 */
#include "board/level/BoardConfig.h"

namespace Tavimo::Runtime {

BoardConfig& BoardConfig::Current() {
    static BoardConfig config;
    return config;
}

}  // namespace Tavimo::Runtime
