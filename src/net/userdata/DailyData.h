#pragma once

#include "engine/records/Json.h"

#include <cstdint>
#include <vector>

// The daily features' records inside the player record. Day numbers count whole days since 2000-01-01 00:00.

/// The daily-login calendar.
struct PlayerDailyLoginData {
    /// Days claimed so far.
    int milestone = 0;
    /// Day number of the last claim.
    int64_t day = 0;
    bool hasConvertedData = false;

    bool operator==(const PlayerDailyLoginData&) const = default;

    DESCRIBE(PlayerDailyLoginData, (), (milestone, day, hasConvertedData))
};

/// What the daily tasks have counted today.
struct PlayerDailyTaskData {
    int useItemHammer = 0;
    int useItemSwap = 0;
    int useItemRefresh = 0;
    /// Today's level results in order: 1 a win, 0 a loss.
    std::vector<int> resultStreak;
    /// Ids of the tasks whose stars were paid today.
    std::vector<int> claimedTasks;
    int hexStack = 0;
    int adsTile = 0;
    int winNum = 0;

    bool operator==(const PlayerDailyTaskData&) const = default;

    DESCRIBE(PlayerDailyTaskData, (),
             (useItemHammer, useItemSwap, useItemRefresh, resultStreak, claimedTasks, hexStack, adsTile, winNum))
};

/// The piggy bank.
struct PlayerPiggyBankData {
    int storedCoin = 0;
    /// Day number of the last purchase; 0 when never bought.
    int64_t lastTime = 0;
    /// Bought and not yet reopened.
    bool isBuy = false;

    bool operator==(const PlayerPiggyBankData&) const = default;

    DESCRIBE(PlayerPiggyBankData, (), (storedCoin, lastTime, isBuy))
};
