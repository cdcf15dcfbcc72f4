/*
 * Sends the analytics of won and lost levels through two separate paths. For a win, `Init`
 * subscribes to the server's answer, and `LogWin` then works from the numbers in that message. For
 * a loss, `LogLose` reads the live level at once and also updates a stored count.
 */
#include "session/winlose/WinLoseLogger.h"

#include "board/level/LevelManager.h"
#include "framework/resources/Resource.h"
#include "framework/services/Service.h"
#include "net/analytics/Telmora.h"
#include "net/data/Database.h"
#include "platform/Log.h"
#include "providers/attribution/IAttributionSdk.h"

#include <fmt/format.h>

#include <chrono>
#include <map>

namespace Tavimo::Runtime {

namespace {

using Brackwell::Runtime::Telmora;

// Catches nothing itself: an exception from the service goes to the handler in `LogWin` and skips
// the attribution events after it.
void Attribution(const std::string& event, const std::map<std::string, std::string>& values = {}) {
    Brackwell::Runtime::Service<Providers::IAttributionSdk>::Impl().SendEvent(event, values);
}

}  // namespace

WinLoseLogger& WinLoseLogger::Instance() {
    static WinLoseLogger instance;
    return instance;
}

std::string WinLoseLogger::FailCountKey(int level) {
    // Level 7 gives `fail_count_7`. Changing the format would orphan the counts already stored on
    // devices.
    return fmt::format(fmt::runtime(FAIL_COUNT_KEY), level);
}

void WinLoseLogger::Init() {
    // Each `WinLoseManager` calls this on creation, while the logger lives as long as the process.
    // Without the flag, every further manager would add a subscription and each win would be
    // logged several times.
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    ScCompleteLevelTavimo::OnLevelCompleteSuccess.Subscribe(
        owner, [this](const ScCompleteLevelTavimo& message) { LogWinOnScComplete(message); });
}

void WinLoseLogger::LogWinOnScComplete(const ScCompleteLevelTavimo& message) {
    LogWin(message.level, message.durationInSec, message.moveCount);
}

void WinLoseLogger::LogWin(int level, double durationInSec, int moveCount) {
    try {
        // Seconds become whole milliseconds, with the rest cut off: 12.5 gives 12500.
        const auto duration = std::chrono::milliseconds(static_cast<int64_t>(durationInSec * 1000));
        Telmora::LevelLog(level, duration, moveCount, DIFFICULTY, Telmora::LevelStatus::Pass);
        const bool first = level == 1;
        // Level 1 gives `play_lv_tut` with 0 as the last funnel argument; level 10 gives
        // `play_lv_10` with 9.
        const std::string action = std::string(FUNNEL_ACTION) + (first ? FIRST_LEVEL_ACTION : std::to_string(level));
        Telmora::FunnelLog(first ? 1 : level, FUNNEL, action, level - 1);
        Telmora::EventLog(level, LEVEL_COMPLETE_EVENT,
                          {{"level", std::to_string(level)}, {"timeplayed", fmt::format("{}", durationInSec)}});
        if (first) {
            Attribution("af_tutorial_completion", {{"af_success", "True"}, {"af_tutorial_id", "1"}});
        }
        // Levels 5, 10, 15 and so on send one more event, such as `level_10_unlock`.
        if (level % 5 == 0) {
            Attribution(fmt::format("level_{}_unlock", level));
        }
        // The score is read now: a level left since then reports the score of the level in progress at the answer.
        const LevelManager* manager = LevelManager::Instance();
        const int score = manager ? manager->Progress().Score() : 0;
        Attribution("af_level_achieved", {{"af_level", std::to_string(level)}, {"af_score", std::to_string(score)}});
    } catch (const std::exception& error) {
        Platform::Log::Exception(error);
    }
}

void WinLoseLogger::LogLose() {
    try {
        const LevelManager* manager = LevelManager::Instance();
        // Without a level manager the loss is still logged, with the stored level and zero for
        // time and moves.
        const int index = manager ? manager->CurrentAssetLevelIndex() : Database::Level();
        const auto duration = std::chrono::milliseconds(
            manager ? static_cast<int64_t>((Platform::Clock::Now() - manager->StartTime()).TotalMilliseconds()) : 0);
        const int moves = manager ? manager->Progress().MoveCount() : 0;
        const std::string key = FailCountKey(index);
        // The count is read before this loss is added: a first loss stores 1 and sends `failcount`
        // 0.
        const int count = Brackwell::Runtime::Resource<int>::Load(key, 0);
        Brackwell::Runtime::Resource<int>::Save(key, count + 1);
        Telmora::LevelLog(Database::Level(), duration, moves, DIFFICULTY, Telmora::LevelStatus::Fail);
        Telmora::EventLog(index, LEVEL_COMPLETE_EVENT,
                          {{"level", std::to_string(index)}, {"failcount", std::to_string(count)}});
    } catch (const std::exception&) {
        // A loss that cannot be logged changes nothing for the player.
    }
}

}  // namespace Tavimo::Runtime
