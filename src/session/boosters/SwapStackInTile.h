#pragma once

#include "engine/audio/Audio.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Notice.h"
#include "engine/ui/EventSystem.h"
#include "session/boosters/PowerUpBase.h"
#include "session/boosters/PowerUpManager.h"

#include <memory>

namespace Tavimo::Runtime {

class TileEntity;

/// Where the swap may pick a stack up and where it may put one down.
class ISwapTarget {
public:
    virtual ~ISwapTarget() = default;
    virtual bool FirstAvailable(const TileEntity* tile) const = 0;
    virtual bool LastAvailable(const TileEntity* tile) const = 0;
};

/// Any tile but a closed lockable one or a live objective, both ways.
class NoneSwapTarget : public ISwapTarget {
public:
    bool FirstAvailable(const TileEntity* tile) const override { return Open(tile); }
    bool LastAvailable(const TileEntity* tile) const override { return Open(tile); }

    static bool Open(const TileEntity* tile);
};

/// From one given tile to another, as the swap tutorial asks.
class TutorialSwapTarget : public ISwapTarget {
public:
    TutorialSwapTarget(const TileEntity& first, const TileEntity& last) : first(&first), last(&last) {}
    bool FirstAvailable(const TileEntity* tile) const override { return tile && tile == first; }
    bool LastAvailable(const TileEntity* tile) const override { return tile && tile == last; }

private:
    const TileEntity* first;
    const TileEntity* last;
};

/// The swap's board input: a stack picked up from one tile follows the finger and, dropped on another tile that
/// may take it, trades places with that tile's stack; dropped anywhere else it goes home and the swap stays on.
class SwapStackInTileInput : public PowerUpInput,
                             public Engine::UI::IPointerDown,
                             public Engine::UI::IBeginDrag,
                             public Engine::UI::IDrag,
                             public Engine::UI::IPointerUp {
public:
    static constexpr float CARRY_PLANE = 0.5f;
    static constexpr float FLIGHT_SECONDS = 0.3f;

    /// A stack was picked up.
    Engine::Notice<> OnSelected;
    /// A picked stack is back on its tile.
    Engine::Notice<> OnCancel;

    void SetTarget(TileEntity& first, TileEntity& last);
    void RemoveTarget();
    /// An exchange or a return flies.
    bool Animating() const { return running.Running(); }

    void OnPointerDown(const Engine::UI::PointerData& pointer) override;
    void OnBeginDrag(const Engine::UI::PointerData& pointer) override { OnDrag(pointer); }
    void OnDrag(const Engine::UI::PointerData& pointer) override;
    void OnPointerUp(const Engine::UI::PointerData& pointer) override;

    void Down(Engine::Vector2 windowPoint);
    void Move(Engine::Vector2 windowPoint);
    void Up();

private:
    Engine::Routine Exchange(Engine::Ref<TileEntity> first, Engine::Ref<TileEntity> last,
                             Engine::Ref<Engine::Transform> bound);
    Engine::Routine Return(Engine::Ref<TileEntity> tile, Engine::Ref<Engine::Transform> bound);

    Engine::Audio swapAudio;
    std::unique_ptr<ISwapTarget> swapTarget = std::make_unique<NoneSwapTarget>();
    Engine::RoutineHandle running;
    Engine::Ref<TileEntity> tileEntityFirst;
    Engine::Ref<TileEntity> tileEntityLast;
    Engine::Ref<Engine::Transform> bound;

    DESCRIBE(SwapStackInTileInput, (), (swapAudio))
};

/// The swap: trades the stacks of two board tiles. From player level 6.
class SwapStackInTile : public PowerUpBase {
public:
    static bool IsUnlock();

    bool Available() const override { return IsUnlock(); }
    int LevelUnlock() const override { return PowerUpConstant::SWAPTILE_LEVEL_UNLOCK; }
    std::string ItemName() const override { return "swap"; }
    int Value() const override;
    void SetValue(int value) override;
    int Price() const override;

protected:
    void OnClickWhenActive() override;
    void OnClickWhenInactive() override;

    DESCRIBE(SwapStackInTile, (PowerUpBase), ())
};

}  // namespace Tavimo::Runtime
