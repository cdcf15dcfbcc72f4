#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/ui/EventSystem.h"
#include "session/boosters/PowerUpBase.h"
#include "session/boosters/PowerUpManager.h"

#include <memory>

namespace Tavimo::Runtime {

class TileEntity;

/// Whether the hammer may strike a tile.
class IHammerTargetStrategy {
public:
    virtual ~IHammerTargetStrategy() = default;
    virtual bool IsAvailable(const TileEntity* tile) const = 0;
};

/// Any stack; an objective kind that takes the hammer even without one.
class NoneHammerTarget : public IHammerTargetStrategy {
public:
    bool IsAvailable(const TileEntity* tile) const override;
};

/// Only the stack of one tile, as the hammer tutorial asks.
class TutorialHammerTarget : public IHammerTargetStrategy {
public:
    explicit TutorialHammerTarget(const TileEntity& target) : target(&target) {}
    bool IsAvailable(const TileEntity* tile) const override;

private:
    const TileEntity* target;
};

/// The hammer's board input: a tap on a tile it may strike starts the strike there, and one strike runs at a time.
class DestroyAllStackInTileInput : public PowerUpInput, public Engine::UI::IPointerClick {
public:
    void SetTarget(TileEntity& tile);
    void RemoveTarget();
    /// A strike runs; it cannot be called back.
    bool Striking() const { return removing.Running(); }

    void OnPointerClick(const Engine::UI::PointerData& pointer) override;
    /// Strikes the tile under a window point, as a tap there does; false when nothing starts.
    bool TapAt(Engine::Vector2 windowPoint);

private:
    Engine::Routine RemoveRoutine(Engine::Ref<TileEntity> tile);

    std::unique_ptr<IHammerTargetStrategy> hammerTarget = std::make_unique<NoneHammerTarget>();
    Engine::RoutineHandle removing;

    DESCRIBE(DestroyAllStackInTileInput, (), ())
};

/// The hammer: removes the whole stack of one tapped tile. From player level 3.
class DestroyAllStackInTile : public PowerUpBase {
public:
    static bool IsUnlock();

    bool Available() const override { return IsUnlock(); }
    int LevelUnlock() const override { return PowerUpConstant::HAMMER_LEVEL_UNLOCK; }
    std::string ItemName() const override { return "hammer"; }
    int Value() const override;
    void SetValue(int value) override;
    int Price() const override;
    /// Refused while a strike runs: that strike would leave the stack removed and the hammer unspent.
    void Cancel() override;

protected:
    void OnClick() override;
    void OnClickWhenActive() override;
    void OnClickWhenInactive() override;

private:
    bool Striking() const;

    DESCRIBE(DestroyAllStackInTile, (PowerUpBase), ())
};

}  // namespace Tavimo::Runtime
