/*
 * Gives static access to the player's saved values, kept in the player record or, for the
 * temporary rainbow values, in local resources. A record setter typically changes the field and
 * calls Save, which stores the record and then raises OnChanged with the group that changed. Some
 * getters write too: the booster ones move a value from an older preference key into the record,
 * and NoAds fills in a missing start time. Record access goes through the user data manager, so
 * its instance has to be usable by then.
 */
#include "net/data/Database.h"

#include "framework/resources/Resource.h"
#include "net/config/GameConfigs.h"
#include "net/data/UserDataManager.h"
#include "platform/Preferences.h"
#include "platform/Time.h"

#include <algorithm>

namespace Tavimo::Runtime {
namespace {

using Veltra::Mosswork::UserData::Data::UserDataManager;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

// What an install without the older key counts as its highest level.
constexpr int NO_MAX_LEVEL = 1;

}  // namespace

Database::GameData& Database::Game() {
    // The reference leads into the live record: a write through it counts at once but is stored
    // only by a later save.
    return UserDataManager::Instance().clientData.gameData;
}

void Database::SaveDataToServer() {
    Save(Group::Record);
}

void Database::Save(Group group) {
    // The save comes before the signal, so listeners run when the new value has already been
    // handed over for saving.
    UserDataManager::Instance().SaveDataToLocalLocalAndServer(true);
    OnChanged(group);
}

int Database::Level() {
    // The higher value wins: 12 in the record and 30 under the older key give 30. SetLevel leaves
    // that key alone, so it stays a lower bound.
    return std::max(Game().level, Brackwell::Runtime::Resource<int>::Load(KEY_MAX_LEVEL, NO_MAX_LEVEL));
}

void Database::SetLevel(int level) {
    Game().level = level;
    Save(Group::Level);
}

// Returns true once at most for a stored key, since reading the value also deletes it. `value` is
// false when there was no key, so the caller must go by the result to tell "not stored" from
// "stored as 0".
bool Database::IsMigratePowerUpTutorial(std::string_view oldKey, bool& value) {
    Platform::Preferences& store = Platform::Preferences::Shared();
    value = false;
    if (!store.HasKey(oldKey)) {
        return false;
    }
    value = store.GetInt(oldKey) != 0;
    store.DeleteKey(oldKey);
    return true;
}

bool Database::IsMigratePowerUpKey(std::string_view oldKey, int& value) {
    Platform::Preferences& store = Platform::Preferences::Shared();
    value = 0;
    if (!store.HasKey(oldKey)) {
        return false;
    }
    value = static_cast<int>(store.GetInt(oldKey));
    // Deleted only after the value has been read, so the next call finds no key and leaves the
    // record alone.
    store.DeleteKey(oldKey);
    return true;
}

// The member pointer picks the field, so one function serves all three tutorials. An old value
// replaces the one in the record; without an old key this is a plain read that saves nothing.
bool Database::MigratedFlag(const char* oldKey, bool GameData::*field) {
    bool value = false;
    if (IsMigratePowerUpTutorial(oldKey, value)) {
        Game().*field = value;
        Save(Group::Boosters);
    }
    return Game().*field;
}

int Database::MigratedCount(const char* oldKey, int GameData::*field) {
    int value = 0;
    // With 4 under the old key and 0 in the record, the first read stores 4, saves and returns 4.
    // The key is gone before Save raises OnChanged, so a listener that reads the same count does
    // not start the move again.
    if (IsMigratePowerUpKey(oldKey, value)) {
        Game().*field = value;
        Save(Group::Boosters);
    }
    return Game().*field;
}

bool Database::HammerTutorialIsComplete() {
    return MigratedFlag(HAMMER_TUTORIAL_KEY, &GameData::isCompetedHammerTutorial);
}

void Database::SetHammerTutorialIsComplete(bool complete) {
    Game().isCompetedHammerTutorial = complete;
    Save(Group::Boosters);
}

bool Database::RefreshTutorialIsComplete() {
    return MigratedFlag(REFRESH_TUTORIAL_KEY, &GameData::isCompetedRefreshTutorial);
}

void Database::SetRefreshTutorialIsComplete(bool complete) {
    Game().isCompetedRefreshTutorial = complete;
    Save(Group::Boosters);
}

bool Database::SwapTutorialIsComplete() {
    return MigratedFlag(SWAP_TUTORIAL_KEY, &GameData::isCompetedSwapTutorial);
}

void Database::SetSwapTutorialIsComplete(bool complete) {
    Game().isCompetedSwapTutorial = complete;
    Save(Group::Boosters);
}

int Database::HammerAmount() {
    return MigratedCount(HAMMER_KEY, &GameData::hammer);
}

void Database::SetHammerAmount(int amount) {
    Game().hammer = amount;
    Save(Group::Boosters);
}

int Database::SwapAmount() {
    return MigratedCount(SWAP_KEY, &GameData::swap);
}

void Database::SetSwapAmount(int amount) {
    Game().swap = amount;
    Save(Group::Boosters);
}

int Database::RefreshAmount() {
    return MigratedCount(REFRESH_KEY, &GameData::refresh);
}

void Database::SetRefreshAmount(int amount) {
    Game().refresh = amount;
    Save(Group::Boosters);
}

int Database::UndoAmount() {
    return MigratedCount(UNDO_KEY, &GameData::undo);
}

void Database::SetUndoAmount(int amount) {
    Game().undo = amount;
    Save(Group::Boosters);
}

void Database::SetNoAdsStartTime(TimeUtility::DateTimeData start) {
    // The flag and the start are set together, because NoAds takes a flag without a start as a
    // period yet to begin.
    Game().noAds = true;
    Game().noAdsStartTime = start;
    Save(Group::Shop);
}

bool Database::NoAds() {
    // A purchase without a start time begins its period now, at the first read. The start is
    // saved, so later reads count from the same moment.
    if (Game().noAds && Game().noAdsStartTime.IsNotSet()) {
        SetNoAdsStartTime(TimeUtility::DateTimeData(Platform::Clock::Now()));
    }
    // Zero days left still counts as no ads. With noAdsDay at 30, a start 30 days ago gives 0 and
    // ads stay off; at 31 days the result is -1 and they return.
    return Game().noAds && NoAdsRemainDay() >= 0;
}

int Database::NoAdsRemainDay() {
    const Platform::DateTime start = Game().noAdsStartTime.ToDateTime(Platform::DateTimeKind::Local);
    const int64_t days = (Platform::Clock::Now() - start).Days();
    return static_cast<int>(VeltraConfig::Instance<AdsConfig>()->noAdsDay - days);
}

Platform::DateTime Database::FirstTimeDailyLogin() {
    return Game().firstTimeDailyLogin.ToDateTime();
}

void Database::SetFirstTimeDailyLogin(const Platform::DateTime& time) {
    Game().firstTimeDailyLogin = TimeUtility::DateTimeData(time);
    Save(Group::Daily);
}

Platform::DateTime Database::DailyRewardFreeRewardExpireTime() {
    return Game().dailyRewardFreeRewardExpireTime.ToDateTime();
}

void Database::SetDailyRewardFreeRewardExpireTime(const Platform::DateTime& time) {
    Game().dailyRewardFreeRewardExpireTime = TimeUtility::DateTimeData(time);
    Save(Group::Daily);
}

int Database::TempWinStreakRainbowPowerUp() {
    return Brackwell::Runtime::Resource<int>::Load(TEMP_WIN_STREAK_RAINBOW_KEY, 0);
}

void Database::SetTempWinStreakRainbowPowerUp(int value) {
    Brackwell::Runtime::Resource<int>::Save(TEMP_WIN_STREAK_RAINBOW_KEY, value);
    // Raised directly, because the value is outside the record and there is no record change to
    // save.
    OnChanged(Group::Boosters);
}

int Database::TempRainbowAmount() {
    return Brackwell::Runtime::Resource<int>::Load(TEMP_RAINBOW_AMOUNT_KEY, 0);
}

void Database::SetTempRainbowAmount(int value) {
    Brackwell::Runtime::Resource<int>::Save(TEMP_RAINBOW_AMOUNT_KEY, value);
    OnChanged(Group::Boosters);
}

void Database::SetPlayerDailyLoginData(::PlayerDailyLoginData data) {
    // Changes the live record and tells listeners but does not save; the data is stored with the
    // next save of the record.
    Game().playerDailyLoginData = std::move(data);
    OnChanged(Group::Daily);
}

int Database::TempRainbowRewardedStreak() {
    return Brackwell::Runtime::Resource<int>::Load(TEMP_RAINBOW_REWARDED_STREAK_KEY, 0);
}

void Database::SetTempRainbowRewardedStreak(int value) {
    // Raises no OnChanged, unlike the setters of the other two temporary values, so listeners do
    // not hear of a new streak.
    Brackwell::Runtime::Resource<int>::Save(TEMP_RAINBOW_REWARDED_STREAK_KEY, value);
}

}  // namespace Tavimo::Runtime
