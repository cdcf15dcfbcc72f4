/*
 * Keeps the lives rules on top of the player record: each change takes a copy of the record, edits
 * it and saves it whole. Several methods call others that save too, so a copy taken before such a
 * call is stale and has to be read again. No timer runs here; time is settled when somebody asks,
 * with `IsInfHeart` closing an ended window and `RefreshData` crediting the lives that are due.
 */
#include "rewards/hearts/HeartDataManager.h"

#include "net/data/Database.h"
#include "rewards/gifts/ResourceLog.h"

#include <algorithm>
#include <cmath>

namespace HeartSystem {
namespace {

using Veltra::VeltraAnalytics::Scripts::Enum::FlowType;

constexpr const char* CURRENCY = "heart";

Platform::DateTime Now() {
    return Platform::Clock::UtcNow();
}

// The end is derived from start and length, so adding minutes is enough to move it.
Platform::DateTime EndOf(HeartData& data) {
    return data.startInfHeartTime.ToDateTime() + Platform::TimeSpan::FromMinutes(data.infHeartTimeMinutes);
}

}  // namespace

HeartData HeartDataManager::Data() {
    return Tavimo::Runtime::Database::HeartData();
}

void HeartDataManager::Save(const HeartData& data) {
    Tavimo::Runtime::Database::SetHeartData(data);
}

void HeartDataManager::RegistryUpdateData(const Engine::Tracked& owner, std::function<void()> callback) {
    OnDataChange->Subscribe(owner, std::move(callback));
}

void HeartDataManager::UnRegistryUpdateData(const Engine::Tracked& owner) {
    OnDataChange->Unsubscribe(owner);
}

// Replacing the notice drops every subscription at once.
void HeartDataManager::RemoveAllRegister() {
    OnDataChange = std::make_unique<Engine::Notice<>>();
}

int HeartDataManager::HeartCount() const {
    return Data().heartCount;
}

int HeartDataManager::HeartMaxCount() const {
    return Data().maxHeart;
}

Platform::DateTime HeartDataManager::TargetRecoveryTime() const {
    return Data().targetRecoveryTime.ToDateTime();
}

Platform::DateTime HeartDataManager::StartInfHeartTime() const {
    return Data().startInfHeartTime.ToDateTime();
}

Platform::DateTime HeartDataManager::EndInfHeartTime() const {
    HeartData data = Data();
    return EndOf(data);
}

float HeartDataManager::InfHeartTimeMinutes() const {
    return static_cast<float>(Data().infHeartTimeMinutes);
}

bool HeartDataManager::IsMaxHeart() {
    HeartData data = Data();
    if (data.heartCount > data.maxHeart) {
        data.heartCount = data.maxHeart;
        Save(data);
    }
    return data.heartCount >= data.maxHeart;
}

bool HeartDataManager::IsInfHeart() {
    HeartData data = Data();
    if (data.infHeartTimeMinutes <= 0) {
        return false;
    }
    // The end itself is outside the window: at that very moment the length is set to 0, which
    // stands for no window.
    if (Now() < EndOf(data)) {
        return true;
    }
    data.infHeartTimeMinutes = 0;
    Save(data);
    return false;
}

// Changes only the caller's copy, which the caller has to save. With a target of 10:00 and a time
// of 10:32, 32 / 15 + 1 gives 3 lives and the target moves to 10:45; exactly at the target it
// gives 1. The result may be more than the lives missing.
int HeartDataManager::RecoveryCount(HeartData& data) {
    const Platform::DateTime target = data.targetRecoveryTime.ToDateTime();
    const Platform::DateTime now = Now();
    if (data.heartCount >= data.maxHeart || now < target) {
        return 0;
    }
    const int minutes = static_cast<int>(std::floor((now - target).TotalMinutes()));
    const int count = minutes / RecoveryMinutes + 1;
    data.targetRecoveryTime =
        TimeUtility::DateTimeData(target + Platform::TimeSpan::FromMinutes(double(count) * RecoveryMinutes));
    return count;
}

void HeartDataManager::RefreshData(bool& isInfHeart) {
    isInfHeart = IsInfHeart();
    // With infinite or full lives the refill time is left as it is.
    if (isInfHeart || IsMaxHeart()) {
        return;
    }
    HeartData data = Data();
    const int count = RecoveryCount(data);
    if (count > 0) {
        // The moved refill time is saved with the lives it brought.
        Save(data);
        // `RecoveryHeart` reads the record afresh, so the refill time must be saved before it; it
        // also cuts the count to the maximum.
        RecoveryHeart(count);
    }
}

bool HeartDataManager::IsRemainHeart() {
    bool isInfHeart = false;
    RefreshData(isInfHeart);
    return isInfHeart || HeartCount() > 0;
}

void HeartDataManager::RewardInfHeartTime(float minutes) {
    // A window that has ended but that nobody asked about still holds its old start and length; closing it first
    // keeps the new minutes from being added to a time that has passed.
    IsInfHeart();
    HeartData data = Data();
    if (data.infHeartTimeMinutes <= 0) {
        data.infHeartTimeMinutes = 0;
        data.startInfHeartTime = TimeUtility::DateTimeData(Now());
        Save(data);
    }
    RecoveryMaxHeart();
    // `RecoveryMaxHeart` may have saved a new count, and adding the minutes to the older copy
    // would write the old count back.
    data = Data();
    // The start stays put: 30 minutes opened at 10:00 and given 15 more end at 10:45.
    data.infHeartTimeMinutes += minutes;
    Save(data);
}

void HeartDataManager::LossHeart(int count) {
    if (IsInfHeart()) {
        return;
    }
    // Asked before the record is read, because `IsMaxHeart` may itself save a lowered count. Only
    // a loss from full lives sets the refill time; a later loss leaves the running wait alone.
    const bool full = IsMaxHeart();
    HeartData data = Data();
    if (full) {
        data.targetRecoveryTime = TimeUtility::DateTimeData(Now() + Platform::TimeSpan::FromMinutes(RecoveryMinutes));
    }
    data.heartCount = std::max(data.heartCount - count, 0);
    Save(data);
}

void HeartDataManager::LossHeart(const std::string& where, int count) {
    LossHeart(count);
    Tavimo::Runtime::Reward::LogResource(FlowType::Sink, where, CURRENCY, count);
}

void HeartDataManager::RecoveryMaxHeart() {
    RecoveryHeart(HeartMaxCount());
}

// A full bar or a count of 0 skips the save.
void HeartDataManager::RecoveryHeart(int count) {
    HeartData data = Data();
    if (count == 0 || data.heartCount == data.maxHeart) {
        return;
    }
    data.heartCount = std::min(data.heartCount + count, data.maxHeart);
    Save(data);
}

// The log gets the count asked for, not the number of lives the maximum let in.
void HeartDataManager::RecoveryHeart(const std::string& where, int count) {
    RecoveryHeart(count);
    Tavimo::Runtime::Reward::LogResource(FlowType::Source, where, CURRENCY, count);
}

}  // namespace HeartSystem
