/*
 * Decides when a retention record is due and measures the seconds played. Retention works on local
 * calendar dates: `Init` compares today with the stored last start, schedules a record if needed,
 * then stores this start. Play time rests on two host events that share `startTime`: a continue
 * resets it and a stop turns the difference into a session record.
 */
#include "net/analytics/CheckServices.h"

#include "framework/sdk/host/VGameObj.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/sdk/store/VTime.h"
#include "net/analytics/LogSendService.h"
#include "net/analytics/PreDefines.h"
#include "net/repositories/VPlayerInfoRepo.h"
#include "net/sdk/WaitInit.h"
#include "platform/Workers.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Veltra::VeltraAnalytics::Scripts::Services {
namespace {

using VeltraCore::Scripts::Repositories::VDataPool;
namespace VTime = VeltraCore::Scripts::Repositories::VTime;
using Player = VeltraCore::Scripts::Repositories::News::VPlayerInfoRepo;
namespace Records = Models::Messages::PreDefines;

// Without the time of day, a start at 23:50 and one at 00:10 count as one day apart.
Platform::DateTime Today() {
    return Platform::Clock::Now().Date();
}

/// The local date of a stored time; `fallback` for a text that is no time.
Platform::DateTime DateOf(const std::string& text, const Platform::DateTime& fallback) {
    // Converted to local time before the date is cut off; near midnight the UTC date can be a
    // different day.
    const std::optional<Platform::DateTime> parsed = Platform::DateTime::ParseIso(text);
    return parsed ? parsed->ToLocal().Date() : fallback;
}

}  // namespace

Platform::DateTime RetentionCheckService::FirstLoginDate() {
    return Player::FirstLoginDate();
}

int RetentionCheckService::Retention() {
    const int64_t days = (Today() - FirstLoginDate()).Days();
    return static_cast<int>(std::max<int64_t>(days, 0));
}

bool RetentionCheckService::RetentionChanged() {
    const Platform::DateTime first = FirstLoginDate();
    const std::string latest = VDataPool::Instance().GetOrDefault<std::string>(std::string(LATEST_DATE), "");
    return Today() > (latest.empty() ? first : DateOf(latest, first));
}

void RetentionCheckService::Init() {
    // Must come before the save below, which would otherwise make the last start today and hide a
    // changed day.
    Refresh();
    VDataPool::Instance().Save(std::string(LATEST_DATE), Platform::Clock::Now().ToIso());
}

void RetentionCheckService::Refresh() {
    bool due = false;
    // An absent entry means the install's first start: a record is due and the first login date is
    // stored. Otherwise the text stays as it was, and `RetentionChanged` reads the same key from
    // inside this callback, so the pool has to allow that nested read.
    VDataPool::Instance().Compute<std::string>(std::string(LATEST_DATE), [&due](bool present, const std::string& text) {
        if (!present) {
            due = true;
            return FirstLoginDate().ToIso();
        }
        due = RetentionChanged();
        return text;
    });
    if (due) {
        // The record is built inside the callback, so its envelope and day count are read when the
        // wait ends, not now.
        std::make_shared<VeltraCore::Scripts::Inits::WaitInit<>>(std::function<void()>([] {
            Records::VRetentionLog(Retention(), FirstLoginDate()).Send();
        }))->Schedule();
    }
}

void PlayTimeCheckService::Init() {
    using VeltraCore::Scripts::Services::GameObjs::VGameObj;
    // Both start equal; only `startTime` moves on a later continue.
    sessionStartTime = startTime = VTime::CurrentTimeSec();
    VGameObj& host = VGameObj::Instance();
    VGameObj::OnGameStop.Subscribe(host, [] { SaveTotalTime(); });
    VGameObj::OnGameContinue.Subscribe(host, [] { startTime = VTime::CurrentTimeSec(); });
}

void PlayTimeCheckService::SaveTotalTime() {
    // Measured before the work is handed over, as a quick continue could reset `startTime` first.
    // A start at 1000 and a stop at 1090 give 90 seconds.
    const std::chrono::seconds played(VTime::CurrentTimeSec() - startTime);
    Platform::Workers::Run([played] {
        try {
            Payloads::DataWrapper(Records::VSessionLog(std::string(GAME_MODE), played, 0)).Send();
        } catch (const std::exception&) {
            // One try at the stop: a failure is dropped.
        }
    });
}

}  // namespace Veltra::VeltraAnalytics::Scripts::Services
