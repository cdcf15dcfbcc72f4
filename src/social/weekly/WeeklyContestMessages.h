#pragma once

#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/DataReceiver.h"
#include "net/messages/VMessage.h"
#include "net/userdata/PlayerProfile.h"

#include <optional>
#include <string>
#include <vector>

/// One participant of a weekly contest as the server reports it. The solo events load other players' profiles
/// through the same row.
struct WeeklyContestRank {
    int code = 0;
    PlayerProfile profile;
    /// Levels won in the current contest week.
    int weeklyLevel = 0;
    /// The count of the week before.
    int lastWeekScore = 0;
    /// Null or empty without a clan.
    std::optional<std::string> clanName;
    int clanAvatarID = 0;

    DESCRIBE(WeeklyContestRank, (), (code, profile, weeklyLevel, lastWeekScore, clanName, clanAvatarID))
};

/// Asks for a new group of opponents; the answer is an "sc_weekly_contest_init_data".
class CsWeeklyContestInitData
    : public Net::Message<CsWeeklyContestInitData, Net::CSMessageWaitLoginSuccess, "cs_weekly_contest_init_data"> {
public:
    static constexpr int OPPONENTS = 9;

    int amount = OPPONENTS;

    CsWeeklyContestInitData() = default;
    explicit CsWeeklyContestInitData(int amount) : amount(amount) {}

    DESCRIBE_MESSAGE(CsWeeklyContestInitData, (amount))
};

/// Asks for the rows of the players `code`; the answer is an "sc_weekly_contest_rank", which carries no request id.
class CsWeeklyContestRank
    : public Net::Message<CsWeeklyContestRank, Net::CSMessageWaitLoginSuccess, "cs_weekly_contest_rank"> {
public:
    std::vector<int> code;

    CsWeeklyContestRank() = default;
    explicit CsWeeklyContestRank(std::vector<int> codes) : code(std::move(codes)) {}

    DESCRIBE_MESSAGE(CsWeeklyContestRank, (code))
};

class ScWeeklyContestInitData
    : public Net::Message<ScWeeklyContestInitData, Net::SCMessage, "sc_weekly_contest_init_data"> {
public:
    /// The opponents.
    std::vector<WeeklyContestRank> users;

    void OnData() override;

    DESCRIBE_MESSAGE(ScWeeklyContestInitData, (users))
};

class ScWeeklyContestRank : public Net::Message<ScWeeklyContestRank, Net::SCMessage, "sc_weekly_contest_rank"> {
public:
    std::vector<WeeklyContestRank> users;

    void OnData() override;

    DESCRIBE_MESSAGE(ScWeeklyContestRank, (users))
};

/// Every "sc_weekly_contest_init_data", to every handler registered when it arrives.
struct DataReceiverWeeklyContestInitData
    : Net::DataReceiver<DataReceiverWeeklyContestInitData, false, ScWeeklyContestInitData> {};

/// Every "sc_weekly_contest_rank", to every handler registered when it arrives, whichever screen asked for it: a
/// handler tells its own answers from others' by their codes.
struct DataReceiverWeeklyContestRank : Net::DataReceiver<DataReceiverWeeklyContestRank, false, ScWeeklyContestRank> {};
