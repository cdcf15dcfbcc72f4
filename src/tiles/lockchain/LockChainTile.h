#pragma once

#include "board/level/Level.h"
#include "board/tiles/TileEntity.h"
#include "board/view/RequirementVisuals.h"
#include "engine/audio/Audio.h"
#include "engine/routines/Routine.h"
#include "tiles/common/TileGoal.h"

#include <array>
#include <vector>

namespace Tavimo::Runtime {

/// A pre-placed stack tied down by up to three coloured chains; NONE leaves a slot empty.
class LockChainTile : public Tile {
public:
    class Saved : public Tile::Saved {
    public:
        /// True where the slot has no chain: broken, or never there.
        bool unlock1 = false;
        bool unlock2 = false;
        bool unlock3 = false;
        DESCRIBE(Saved, (Tile::Saved), (unlock1, unlock2, unlock3))
    };

    HexColor color1 = HexColor::NONE;
    HexColor color2 = HexColor::NONE;
    HexColor color3 = HexColor::NONE;

    DESCRIBE(LockChainTile, (Tile), (color1, color2, color3))
};

class LockChainCountRequirement : public CountRequirement {
    DESCRIBE(LockChainCountRequirement, (CountRequirement), ())
};

using LockChainSignal = TileGoalSignal<LockChainCountRequirement>;

inline constexpr TileGoalNames LOCK_CHAIN_GOAL_NAMES{
    .view = "LockChain", .sprite = "tile-lock-chain", .trail = 0xFFC93C, .log = "Lock chain signal : {}"};
using LockChainCountRequirementListener =
    TileGoalListener<LockChainCountRequirement, LockChainSignal, LOCK_CHAIN_GOAL_NAMES>;

/// One hanging chain of alternating nodes, laid out from a table of poses; nodes past the table hang straight down.
/// A break flings the nodes apart under gravity and then removes them.
class ChainGenerator : public Engine::Component {
public:
    static constexpr float HANG_STEP = 0.025f;
    static constexpr float GRAVITY = -9.8f;

    struct Transform {
        Engine::Vector3 Position{0, 0, 0};
        Engine::Vector3 Rotation{0, 0, 0};
        DESCRIBE(Transform, (), (Position, Rotation))
    };

    void Clear();
    void Generate(int nodeCount, const std::string& material);
    Transform GetNodePatternTransform(int index) const;
    void DoBreak();
    int NodeCount() const;

private:
    Engine::Routine IEBreak();

    std::vector<Transform> patterns;
    std::string node1Prefab;
    std::string node2Prefab;
    float angleMin = 60;
    float angleMax = 80;
    float breakDuration = 0.5f;
    float forceMin = 2;
    float forceMax = 5;

    DESCRIBE(ChainGenerator, (),
             (patterns, node1Prefab, node2Prefab, angleMin, angleMax, breakDuration, forceMin, forceMax))
};

/// The chains of one tile: two per slot, and the padlock shown while any is left.
class LockChainModel : public Engine::Component {
public:
    /// Chains hang this many nodes longer than the stack is high.
    static constexpr int EXTRA_NODES = 4;

    void Setup(HexColor c1, HexColor c2, HexColor c3, int stackSize);
    void GenerateChain(int nodeCount, HexColor color, ChainGenerator* left, ChainGenerator* right);
    void BreakColor1() { BreakSlot(0); }
    void BreakColor2() { BreakSlot(1); }
    void BreakColor3() { BreakSlot(2); }
    bool HasChain() const;

private:
    void BreakSlot(int slot);
    void ShowCenter();
    std::array<HexColor, 3> Colors() const { return {color1, color2, color3}; }
    HexColor& SlotColor(int slot);

    Engine::Ref<ChainGenerator> chain1Left;
    Engine::Ref<ChainGenerator> chain1Right;
    Engine::Ref<ChainGenerator> chain2Left;
    Engine::Ref<ChainGenerator> chain2Right;
    Engine::Ref<ChainGenerator> chain3Left;
    Engine::Ref<ChainGenerator> chain3Right;
    Engine::Ref<Engine::Object> centerChain;
    HexColor color1 = HexColor::NONE;
    HexColor color2 = HexColor::NONE;
    HexColor color3 = HexColor::NONE;

    DESCRIBE(LockChainModel, (),
             (chain1Left, chain1Right, chain2Left, chain2Right, chain3Left, chain3Right, centerChain))
};

/// A stack held by chains: a chain breaks only on a clear of its own colour on a linked tile, one chain per clear,
/// and the last one frees the tile and counts towards the lock-chain goal.
class LockChainTileEntity : public TileEntity,
                            public IObjective,
                            public IHammerDestroyable,
                            public ITweenDestroy,
                            public IRequireTutorial {
public:
    bool Available() const override { return TileEntity::Available() && UnlockedAll(); }
    bool Swappable() const override { return UnlockedAll(); }
    bool ShouldShowCount() const override { return UnlockedAll(); }
    Engine::Tween RemoveAllStack() override;
    void LateInitialize() override;
    bool Alive() const override { return !UnlockedAll(); }
    Engine::Tween Impact(HexColor color) override;
    Engine::Tween GetDestroyTween() override;
    std::string TutorialKey() const override { return "TUT_LOCK_CHAIN_TILE"; }

    bool UnlockedAll() const { return Unlocked1() && Unlocked2() && Unlocked3(); }
    bool Unlocked1() const { return Color1 == HexColor::NONE; }
    bool Unlocked2() const { return Color2 == HexColor::NONE; }
    bool Unlocked3() const { return Color3 == HexColor::NONE; }

    HexColor Color1 = HexColor::NONE;
    HexColor Color2 = HexColor::NONE;
    HexColor Color3 = HexColor::NONE;

private:
    /// The first chain left, slot 1 first.
    HexColor FirstChain() const;

    Engine::Ref<LockChainModel> lockChainModel;
    Engine::Vector3 topPositionOffset{0, 0, 0};
    float destroySequenceInterval = 0.3f;
    Engine::Audio impactSfx;

    DESCRIBE(LockChainTileEntity, (TileEntity), (lockChainModel, topPositionOffset, destroySequenceInterval, impactSfx))
};

void RegisterLockChainTile();

}  // namespace Tavimo::Runtime
