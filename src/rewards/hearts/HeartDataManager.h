#pragma once

#include "engine/signals/Notice.h"
#include "net/userdata/HeartData.h"
#include "rewards/hearts/IHeartSystem.h"

#include <memory>

namespace HeartSystem {

/// `IHeartSystem` over `Database::HeartData`: it keeps no lives state of its own, and every write saves.
class HeartDataManager : public IHeartSystem {
public:
    static constexpr int RecoveryMinutes = 15;

    void OnUpdateData() override { (*OnDataChange)(); }
    void RegistryUpdateData(const Engine::Tracked& owner, std::function<void()> callback) override;
    void UnRegistryUpdateData(const Engine::Tracked& owner) override;
    void RemoveAllRegister() override;

    int HeartCount() const override;
    Platform::DateTime TargetRecoveryTime() const override;
    Platform::DateTime StartInfHeartTime() const override;
    Platform::DateTime EndInfHeartTime() const override;
    float InfHeartTimeMinutes() const override;
    void RefreshData(bool& isInfHeart) override;
    bool IsMaxHeart() override;
    bool IsRemainHeart() override;
    bool IsInfHeart() override;
    void RewardInfHeartTime(float minutes) override;
    void LossHeart(int count) override;
    void LossHeart(const std::string& where, int count) override;
    void RecoveryMaxHeart() override;
    void RecoveryHeart(int count) override;
    void RecoveryHeart(const std::string& where, int count) override;

    /// The current maximum.
    int HeartMaxCount() const;
    bool IsMaxHeart(int heart) const { return heart >= HeartMaxCount(); }
    void Save(const HeartData& data);

private:
    static HeartData Data();
    /// Lives due by now, moving the refill time past them in `data`.
    static int RecoveryCount(HeartData& data);

    std::unique_ptr<Engine::Notice<>> OnDataChange = std::make_unique<Engine::Notice<>>();
};

}  // namespace HeartSystem
