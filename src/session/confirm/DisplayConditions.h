#pragma once

#include "engine/records/Json.h"
#include "engine/records/Types.h"

/// When a confirm-retry card applies. Each is a record named in the card list's data.
namespace Tavimo::Runtime {

class IDisplayCondition : public virtual Engine::Record {
public:
    virtual bool IsValid() const = 0;

    DESCRIBE(IDisplayCondition, (), ())
};

class AlwaysDisplay : public IDisplayCondition {
public:
    bool IsValid() const override { return true; }

    DESCRIBE(AlwaysDisplay, (), ())
};

class NeverDisplay : public IDisplayCondition {
public:
    bool IsValid() const override { return false; }

    DESCRIBE(NeverDisplay, (), ())
};

/// A life is at stake: lives are left and no infinite-lives window runs.
class StillHaveHeart : public IDisplayCondition {
public:
    bool IsValid() const override;

    DESCRIBE(StillHaveHeart, (), ())
};

/// The rainbow booster's win streak is at stake: from level 21, while the streak (or the copy a loss keeps for a
/// revive) has reached `minStreakToDisplay`.
class RainbowWinStreak : public IDisplayCondition {
public:
    static constexpr int LEVEL_UNLOCK = 20;

    bool IsValid() const override;

    int minStreakToDisplay = 1;

    DESCRIBE(RainbowWinStreak, (), (minStreakToDisplay))
};

/// Registers the conditions by name.
void RegisterDisplayConditions();

}  // namespace Tavimo::Runtime
