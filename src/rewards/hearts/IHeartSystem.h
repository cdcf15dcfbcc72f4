#pragma once

#include "engine/core/Ref.h"
#include "platform/Time.h"

#include <functional>
#include <string>

namespace HeartSystem {

class HeartDataManager;

/// Listeners told that some data changed. The data's writers do not tell them by themselves: whoever changes it calls
/// `OnUpdateData()` afterwards.
class IUpdateData {
public:
    virtual ~IUpdateData() = default;
    virtual void OnUpdateData() = 0;
    /// The callback lasts until `owner` unregisters or is destroyed.
    virtual void RegistryUpdateData(const Engine::Tracked& owner, std::function<void()> callback) = 0;
    virtual void UnRegistryUpdateData(const Engine::Tracked& owner) = 0;
    virtual void RemoveAllRegister() = 0;
};

/// The player's lives: a count that refills one every 15 minutes up to a maximum, and an infinite-lives window
/// during which losses are free. Times are UTC. The writes save the player record and notify nobody.
class IHeartSystem : public IUpdateData {
public:
    using DefaultService = HeartDataManager;

    virtual int HeartCount() const = 0;
    /// When the next life arrives while lives are below the maximum.
    virtual Platform::DateTime TargetRecoveryTime() const = 0;
    virtual Platform::DateTime StartInfHeartTime() const = 0;
    virtual Platform::DateTime EndInfHeartTime() const = 0;
    virtual float InfHeartTimeMinutes() const = 0;
    /// Credits the lives that are due by now; `isInfHeart` tells whether infinite lives run.
    virtual void RefreshData(bool& isInfHeart) = 0;
    /// Also lowers a count above the maximum to it (the maximum drops when the season pass ends).
    virtual bool IsMaxHeart() = 0;
    /// Whether the player may start a level: infinite lives run, or a life is left after crediting those due.
    virtual bool IsRemainHeart() = 0;
    /// Closes a window that has ended.
    virtual bool IsInfHeart() = 0;
    /// Lengthens the running window, or opens one now, and fills the lives.
    virtual void RewardInfHeartTime(float minutes) = 0;
    /// Free while infinite lives run; never below 0. The first life lost from a full bar starts the refill clock.
    virtual void LossHeart(int count) = 0;
    /// The same, and a Sink record for `where`, written even when the loss was free.
    virtual void LossHeart(const std::string& where, int count) = 0;
    virtual void RecoveryMaxHeart() = 0;
    /// Never above the maximum.
    virtual void RecoveryHeart(int count) = 0;
    virtual void RecoveryHeart(const std::string& where, int count) = 0;
};

}  // namespace HeartSystem

#include "rewards/hearts/HeartDataManager.h"
