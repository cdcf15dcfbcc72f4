/*
 * Holds the calendar's rules as static functions over the stored login record. The configuration
 * text becomes a list of days, and a claim picks one of them by the record's milestone.
 * `ClaimToday` checks the date, normalises the record, advances it and only then grants the gifts.
 */
#include "rewards/daily/DailyLoginData.h"

#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/daily/DayNumber.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "shop/IAPPackConfigUtility.h"

#include <string>

PlayerDailyLoginData DailyLoginData::playerData() {
    return Tavimo::Runtime::Database::PlayerDailyLoginData();
}

void DailyLoginData::SetPlayerData(PlayerDailyLoginData data) {
    Tavimo::Runtime::Database::SetPlayerDailyLoginData(std::move(data));
}

bool DailyLoginData::isNextDay() {
    // A stored day later than today also gives false, so a clock that moves back opens no second
    // claim.
    return playerData().day < Tavimo::Runtime::Reward::DayNumber::Today();
}

PlayerDailyLoginData DailyLoginData::TakeRecord() {
    PlayerDailyLoginData data = playerData();
    if (data.milestone >= MAX_DAY && data.milestone < FINISHED_MILESTONE) {
        data.milestone = MAX_DAY - 1;
        SetPlayerData(data);
    }
    return data;
}

std::vector<DailyLoginElementData> DailyLoginData::DailyLoginReward() {
    using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;
    return DailyLoginReward(VeltraConfig::Instance<Tavimo::RemoteConfig::CoinConfig>()->dailyLoginReward);
}

std::vector<DailyLoginElementData> DailyLoginData::DailyLoginReward(std::string_view config) {
    std::vector<std::string> parts = Tavimo::RemoteConfig::SplitAtCommas(config);
    if (parts.size() < static_cast<size_t>(MAX_DAY)) {
        parts = Tavimo::RemoteConfig::SplitAtCommas(DEFAULT_REWARD);
    }
    std::vector<DailyLoginElementData> days;
    for (size_t i = 0; i < parts.size(); ++i) {
        DailyLoginElementData day{.day = static_cast<int>(i) + 1};
        for (auto& gift : Tavimo::RemoteConfig::IAPPackConfigUtility::ParseGiftsListFromString(parts[i])) {
            // Empty entries from the parser are dropped here, so the granting code and the views
            // get only real gifts.
            if (gift) {
                day.gifts.giftPackage.push_back(std::move(gift));
            }
        }
        // Added even without gifts, so that a day's place in the list always matches its number.
        days.push_back(std::move(day));
    }
    return days;
}

std::vector<std::shared_ptr<IGift>> DailyLoginData::ClaimToday(const std::vector<DailyLoginElementData>& days) {
    if (!isNextDay()) {
        return {};
    }
    PlayerDailyLoginData data = TakeRecord();
    data.day = Tavimo::Runtime::Reward::DayNumber::Today();
    data.milestone += 1;
    std::vector<std::shared_ptr<IGift>> gifts;
    if (data.milestone <= MAX_DAY) {
        data.hasConvertedData = true;
        if (data.milestone <= static_cast<int>(days.size())) {
            // The milestone is already advanced, hence the minus one: a stored 2 becomes 3 and
            // takes `days[2]`, the third day. A stored 9 is first read as 6, becomes 7 and takes
            // `days[6]`.
            gifts = days[data.milestone - 1].gifts.giftPackage;
        }
    }
    // Stored before the grant, because the saves made by the grant must already contain the new
    // day and milestone.
    SetPlayerData(data);
    // Each grant saves the whole record, the login record with it; a day without a gift saves here.
    Tavimo::Runtime::Reward::RewardDisplayUtility::Claim(gifts, CLAIM_WHERE);
    if (gifts.empty()) {
        Tavimo::Runtime::Database::SaveDataToServer();
    }
    return gifts;
}
