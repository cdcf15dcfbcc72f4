#pragma once

#include "engine/signals/Notice.h"

#include <string>

class CoinManager;

/// The player's coin balance. Neither spending nor adding raises `onCoinChange`: whoever changes the coins decides
/// when the counters move. A spender calls `OnCoinChange()` right after; a coin gift's counters are moved coin by coin
/// by the fly effect, so during a flight they show less than the stored balance.
class ICoinManager {
public:
    using DefaultService = CoinManager;

    virtual ~ICoinManager() = default;

    virtual int CurrentCoin() const = 0;
    virtual bool CheckEnoughCoin(int target) const = 0;
    /// Spends `value` and writes a Sink record for `where`, if the player has that much; else changes nothing.
    virtual bool CheckAndSpendCoin(int value, const std::string& where) = 0;
    /// Writes no analytics record: the claim that calls it does. The balance holds at the largest int.
    virtual void AddCoin(int value) = 0;
    /// Raises `onCoinChange` with the stored coins, or with `value`.
    virtual void OnCoinChange() = 0;
    virtual void OnCoinChange(int value) = 0;
};

/// `ICoinManager` over the player record; stateless apart from the notice.
class CoinManager : public ICoinManager {
public:
    /// Every coin counter listens to it. Lives for the whole run.
    static inline Engine::Notice<int> onCoinChange;

    int CurrentCoin() const override;
    void SetCurrentCoin(int value);
    bool CheckEnoughCoin(int target) const override { return CurrentCoin() >= target; }
    bool CheckAndSpendCoin(int value, const std::string& where) override;
    void AddCoin(int value) override;
    void OnCoinChange() override { onCoinChange(CurrentCoin()); }
    void OnCoinChange(int value) override { onCoinChange(value); }
};
