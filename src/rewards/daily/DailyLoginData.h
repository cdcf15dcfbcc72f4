#pragma once

#include "net/userdata/DailyData.h"
#include "rewards/gifts/GiftPackage.h"

#include <memory>
#include <string_view>
#include <vector>

/// One day of the login calendar.
struct DailyLoginElementData {
    /// From 1.
    int day = 0;
    GiftPackage gifts;
};

/// The rules of the seven-day login calendar: one claim per UTC day, day 1's gifts on the first claim, day 2's on
/// a claim on a later day, and so on; after day 7 the seventh day's gifts come again once a day. Missed days are
/// never counted against the player.
class DailyLoginData {
public:
    static constexpr int MAX_DAY = 7;
    /// A record whose milestone reaches this is finished: no day is offered and the home button hides.
    static constexpr int FINISHED_MILESTONE = 14;
    static constexpr const char* DEFAULT_REWARD = "30inf,1hammer,100coin,1refresh,200coin,1swap,60inf";
    static constexpr const char* CLAIM_WHERE = "DailyLogin";

    static PlayerDailyLoginData playerData();
    /// Stores the record without saving; the next save of the player record takes it along.
    static void SetPlayerData(PlayerDailyLoginData data);
    /// A claim is due: the last claim was on an earlier UTC day (a new record's day 0 always is).
    static bool isNextDay();
    /// The record as the calendar reads it at each opening: a milestone of 7 to 13 reads as 6, so that the seventh
    /// day is the one offered again. Stored (without saving) when it changed.
    static PlayerDailyLoginData TakeRecord();

    /// One gift list per day from the remote configuration, split at every comma, each part read as a pack text. A
    /// configuration of fewer than seven parts cannot serve every day, and the default list stands in for it.
    static std::vector<DailyLoginElementData> DailyLoginReward();
    static std::vector<DailyLoginElementData> DailyLoginReward(std::string_view config);

    /// Claims the next day's gifts from `days` when a claim is due, and nothing otherwise: the day and the milestone
    /// are stored together with the gifts, in one save. Returns the gifts granted (none past the seventh day, whose
    /// claim still stores the day).
    static std::vector<std::shared_ptr<IGift>> ClaimToday(const std::vector<DailyLoginElementData>& days);
};
