#pragma once

#include "engine/core/Ref.h"
#include "session/winlose/LevelCompleteMessages.h"

#include <string>

namespace Tavimo::Runtime {

/// Writes the analytics of each level's end. A win is written only when the server has acknowledged it, from the
/// facts its answer carries; the win decision caches them here first for the report it sends. A loss is written at
/// once, and counted per level on this device. Analytics never change the game: failures are logged or dropped.
class WinLoseLogger {
public:
    static constexpr const char* FAIL_COUNT_KEY = "fail_count_{0}";
    static constexpr const char* DIFFICULTY = "normal";
    static constexpr const char* FUNNEL = "lv_funnel";
    static constexpr const char* FUNNEL_ACTION = "play_lv_";
    static constexpr const char* FIRST_LEVEL_ACTION = "tut";
    static constexpr const char* LEVEL_COMPLETE_EVENT = "level_complete";

    static WinLoseLogger& Instance();

    /// Once per process: win records follow the server's answers from now on.
    void Init();
    void LogWinOnScComplete(const ScCompleteLevelTavimo& message);
    void LogWin(int level, double durationInSec, int moveCount);
    void LogLose();

    /// The key of a level's loss count.
    static std::string FailCountKey(int level);

    int CacheLogLevel = 0;
    double CacheDuration = 0;
    int CacheMoveCount = 0;

private:
    WinLoseLogger() = default;

    bool isInitialized = false;
    Engine::Tracked owner;
};

}  // namespace Tavimo::Runtime
