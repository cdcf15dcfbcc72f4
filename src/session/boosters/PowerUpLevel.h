#pragma once

#include "board/level/Level.h"
#include "engine/records/Json.h"
#include "engine/signals/Handlers.h"

#include <memory>
#include <string>

namespace Tavimo::Runtime {

class IUnlockPowerUp;

/// What a booster level teaches and how.
class IPowerUpLevelStrategy : public TypedRecord, public std::enable_shared_from_this<IPowerUpLevelStrategy> {
public:
    /// The unlock popup and then the tutorial, or the tutorial at once; nothing once the tutorial is complete.
    virtual void ShowTutorial() = 0;
    virtual bool IsCompleteTutorial() const = 0;
    virtual void StartTutorial() = 0;

    DESCRIBE(IPowerUpLevelStrategy, (), ())
};

/// The part the three booster strategies share: the unlock popup of `T` first, unless it was shown before.
template <class T>
class PowerUpLevelStrategy : public IPowerUpLevelStrategy {
public:
    void ShowTutorial() override;
    void ShowUnlockPopUp();

protected:
    void StartOnClose();

    std::shared_ptr<T> unlockPowerUp;
};

class HammerLevelStrategy : public PowerUpLevelStrategy<class HammerUnlock> {
public:
    bool IsCompleteTutorial() const override;
    void StartTutorial() override;

    std::string hammerTutorial = "Hammer Tutorial";
    /// The tile whose stack the tutorial strikes, by index in the board's tiles.
    int targetIndex = 0;

    DESCRIBE(HammerLevelStrategy, (IPowerUpLevelStrategy), (hammerTutorial, targetIndex))
};

class SwapStackLevelStrategy : public PowerUpLevelStrategy<class SwapTileUnlock> {
public:
    bool IsCompleteTutorial() const override;
    void StartTutorial() override;

    std::string swapStackTutorial = "Swap Stack Tutorial";
    int startIndex = 0;
    int endIndex = 0;

    DESCRIBE(SwapStackLevelStrategy, (IPowerUpLevelStrategy), (swapStackTutorial, startIndex, endIndex))
};

class RefreshLevelStrategy : public PowerUpLevelStrategy<class RefreshUnlock> {
public:
    bool IsCompleteTutorial() const override;
    void StartTutorial() override;

    std::string refreshTutorial = "Refresh Tutorial";

    DESCRIBE(RefreshLevelStrategy, (IPowerUpLevelStrategy), (refreshTutorial))
};

/// A built-in level that teaches a booster: started without stored progress, it shows the booster's unlock popup
/// and its tutorial once the level-start banner has gone.
class PowerUpLevel : public ScriptedLevel {
public:
    void Initialize(bool hasCache) override;

    std::shared_ptr<IPowerUpLevelStrategy> strategy;

private:
    void ShowTutorial();

    Engine::Tracked owner;
    Engine::Subscription waiting;

    DESCRIBE(PowerUpLevel, (ScriptedLevel), (strategy))
};

}  // namespace Tavimo::Runtime
