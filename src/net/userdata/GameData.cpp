#include "net/userdata/GameData.h"

namespace Veltra::Mosswork::UserData {
namespace {

// A new player may ask the clan for lives at once: the wait between requests is shorter than this.
const Platform::TimeSpan LIVES_REQUEST_HEAD_START = Platform::TimeSpan::FromHours(24 + 5);

}  // namespace

TimeUtility::DateTimeData GameData::FirstDayOfWeek() {
    return FirstDayOfWeek(Platform::Clock::Now());
}

TimeUtility::DateTimeData GameData::FirstDayOfWeek(const Platform::DateTime& now) {
    const int weekday = static_cast<int>(now.DayOfWeek());
    return TimeUtility::DateTimeData((now + Platform::TimeSpan::FromDays(1 - weekday)).Date());
}

TimeUtility::DateTimeData GameData::LongAgoForLives() {
    return TimeUtility::DateTimeData(Platform::Clock::UtcNow() - LIVES_REQUEST_HEAD_START);
}

}  // namespace Veltra::Mosswork::UserData
