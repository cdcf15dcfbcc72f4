/*
 * Gives weekly contest tests a logged-in player and a network session whose outgoing messages can
 * be counted. SetUp wraps a recording channel in a session and marks the user data as logged in.
 * Tests then play the server by calling OnData on message objects, as ServerTime does, and use
 * Sent to see what went out. TearDown takes the login back before it shuts the network down and
 * drops the session.
 */
#pragma once

#include "../../rewards/RewardsFixture.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/UserDataManager.h"
#include "social/leaderboard/LeaderboardMessages.h"
#include "social/weekly/WeeklyContestMessages.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

/// The weekly contest on a recording session that is logged in, as the player `PLAYER`.
class WeeklyContestFixture : public RewardsFixture {
public:
    /// Each test runs in a process of its own, so a test may set the zone for itself.
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        // localtime_r need not read TZ again by itself, so the new zone is applied here.
        tzset();
    }

protected:
    static constexpr int PLAYER = 100001;
    using UserDataManager = Veltra::Mosswork::UserData::Data::UserDataManager;

    void SetUp() override {
        // Set before the base class, so its setup already runs in UTC.
        UseZone("UTC");
        RewardsFixture::SetUp();
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        auto owned = std::make_unique<Net::RecordingChannel>();
        // The pointer is taken before the move, because afterwards the session owns the channel.
        // It may be used only while the session lives.
        channel = owned.get();
        session = std::make_shared<Net::VSession>(std::move(owned));
        session->AddListener(std::make_shared<Net::NetListener>());
        session->NewSession();
        UserDataManager::Instance().clientData.userInfo.code = PLAYER;
        UserDataManager::Instance().SetLoginSuccess(true);
    }

    void TearDown() override {
        UserDataManager::Instance().SetLoginSuccess(false);
        Net::NetMonobehavior::Shutdown();
        session.reset();
        RewardsFixture::TearDown();
    }

    int Sent(const std::string& event) const {
        int count = 0;
        for (const auto& sent : channel->sent) {
            count += sent.event == event;
        }
        return count;
    }

    /// The server's clock answers every time request waiting.
    static void ServerTime(const TimeUtility::DateTimeData& utc) {
        ScCurrentTime answer;
        answer.current_time = utc;
        answer.OnData();
    }

    static WeeklyContestRank Row(int code, int weeklyLevel, int lastWeekScore = 0) {
        WeeklyContestRank row;
        row.code = code;
        row.profile.playerName = "P" + std::to_string(code);
        row.weeklyLevel = weeklyLevel;
        row.lastWeekScore = lastWeekScore;
        return row;
    }

    Net::RecordingChannel* channel = nullptr;
    std::shared_ptr<Net::VSession> session;
};

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
