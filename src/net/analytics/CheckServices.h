#pragma once

#include "platform/Time.h"

#include <cstdint>
#include <string_view>

namespace Veltra::VeltraAnalytics::Scripts::Services {

/// The install's age in local days, which every analytics record carries. One retention record goes out on the
/// first start of the install and one on the first start of each later calendar day, each once the SDK has started;
/// the data pool keeps the local time of the last start that looked under `LATEST_DATE`. Any thread may read it.
class RetentionCheckService {
public:
    static constexpr std::string_view LATEST_DATE = "LATEST_DATE";

    /// The local date of the install's first start.
    static Platform::DateTime FirstLoginDate();
    /// Whole days from the first start's date to today's local date; 0 on the day of the install (and should the
    /// clock have gone back before it).
    static int Retention();
    /// Today's local date is later than that of the last start (the install's first date before any).
    static bool RetentionChanged();

    /// After the first scene load: sends the retention record when it is due, then notes this start.
    static void Init();

private:
    static void Refresh();
};

/// Counts the seconds of play from the first scene, or from the latest continue, to the stop, and posts them as a
/// session record straight away when the game stops, off the main thread and without a retry.
class PlayTimeCheckService {
public:
    static constexpr std::string_view GAME_MODE = "USER_TOTAL_TIME";

    /// Unix seconds of the first scene load.
    static int64_t SessionStartTime() { return sessionStartTime; }

    /// After the first scene load, once.
    static void Init();

private:
    static void SaveTotalTime();

    static inline int64_t sessionStartTime = 0;
    static inline int64_t startTime = 0;
};

}  // namespace Veltra::VeltraAnalytics::Scripts::Services
