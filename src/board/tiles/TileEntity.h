#pragma once

#include "board/data/HexColor.h"
#include "board/level/BoardSignals.h"
#include "board/level/Level.h"
#include "board/pieces/GameSetting.h"
#include "board/tiles/Blocker.h"
#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/world/MeshRenderer.h"
#include "framework/signals/MonoSubscriber.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime {

class HexEntity;

/// A tile look: the material of the tile's own mesh.
struct TileState {
    std::string material;

    DESCRIBE(TileState, (), (material))
};

/// One cell of the built board: a stack of hex pieces, the count label of its top run, the blockers that gate
/// stacks and label, the clear of a long run, and its stored state. Every tile kind derives from it.
///
/// Pieces leave and join the stack when an action is built, not when its animation plays, so callers may read the
/// stack at once; animations only move what the model already says.
class TileEntity : public MonoSubscriber<PaletteChangedSignal> {
public:
    static constexpr float delta = 0.05f;        // stagger between pieces
    static constexpr float timeToSmall = 0.15f;  // shrink time of a cleared piece
    static constexpr int EAT_RUN = 10;           // a run this long clears
    static constexpr float LABEL_SCALE_SECONDS = 0.2f;
    /// Height of one piece: slot i stands at (i + 0.5) of it.
    static constexpr float PIECE_HEIGHT = 0.11f;

    /// Where the count label floats above the top piece's centre.
    static constexpr float LABEL_LIFT = 0.06f;

    /// The burst a cleared piece leaves, by the height of the stack it left.
    enum class StackImpact { Normal, Star, Explosion, Lighting };
    static StackImpact ImpactFor(int height);
    /// Raised for each cleared piece with its world position, for the effect pools to place a burst.
    static inline Engine::Notice<Engine::Vector3, StackImpact> OnStackImpact;
    /// Raised by the clear of a tall stack with a duration and a strength, for the camera to shake.
    static inline Engine::Notice<float, float> OnShake;

    int TileIndex = 0;
    std::vector<Engine::Ref<TileEntity>> TileLinks;
    /// Bottom first: the last is the top piece.
    std::vector<Engine::Ref<HexEntity>> HexEntities;
    Engine::Vector2Int Coordinates{0, 0};
    /// Relative to the board; stack slots are measured from it.
    Engine::Vector3 OriginPosition{0, 0, 0};
    Blocker<PlacingBlockKey> PlacingBlocker;
    Blocker<ShowCountBlockKey> ShowCountBlocker;
    StartEatSignal startEatSignal;
    bool IsDoingEffect = false;

    /// "[name][count][colours from the top, joined by |]".
    virtual std::string ToString() const;
    /// Empty and not blocked: a stack may be put here.
    virtual bool Available() const { return Empty() && !IsBlocking(); }
    /// Takes part in merges and swaps.
    virtual bool Swappable() const { return true; }
    virtual bool ShouldShowCount() const { return true; }
    virtual void OnPaletteChanged();
    /// The tween that destroys the whole stack; the pieces leave at once.
    virtual Engine::Tween RemoveAllStack();
    /// Once the whole board is built: shows the label at once.
    virtual void LateInitialize();
    /// The tile's progress in the saved record that its kind registered.
    virtual std::shared_ptr<Tile::Saved> ToSaved() const;
    virtual void Load(const Tile::Saved& saved);

    int Count() const { return static_cast<int>(HexEntities.size()); }
    bool Empty() const { return HexEntities.empty(); }
    void Push(HexEntity& hex);
    HexEntity* Peek() const;
    HexEntity* Pop();
    HexColor TopColor() const;
    bool IsBlocking() const { return PlacingBlocker.IsBlocking(); }
    /// Colour runs from the top down; a black run on top is not counted.
    int ColorCount() const;
    int TopColorCount() const;
    /// At least ten pieces of one colour on top.
    bool IsEat() const;
    /// Bottom first.
    std::vector<HexColor> Colors() const;
    Engine::Vector3 TopStackPosition() const;
    bool IsInsideOxz(Engine::Vector3 point) const;
    void Set(const TileState& state);
    const TileState& ActiveState() const { return Active; }
    const TileState& NormalState() const { return Normal; }
    float OutSideRadius() const { return outSideRadius; }

    void UpdateTopTileCount();
    Engine::Tween ShowCount();
    Engine::Tween HideCount();

    /// Clears the top run and returns its animation. The pieces leave the stack now.
    Engine::Tween Eat();
    void StartEatCallBack(HexColor color, int startStackIndex, int amount, float time);
    void CompleteEatCallback();

    /// Exchanges the two stacks as wholes; moving the pieces is the caller's business.
    static void Swap(TileEntity& a, TileEntity& b);
    /// An object at the tile holding its pieces, so that the stack moves as one.
    static Engine::Transform& CreateBound(TileEntity& tile);
    static void DestroyBoundAndResetParent(Engine::Transform& bound, TileEntity& tile);

    /// Local position of the piece at `stackIndex` on this tile.
    Engine::Vector3 StackPosition(int stackIndex) const;

    bool OnSignal(const PaletteChangedSignal& signal) override;

    /// Puts a rect of an overlay canvas over a world point, shifted by `offset` canvas units; tile kinds float their
    /// own badges above the stack this way.
    static void PlaceOnScreen(Engine::Transform* rect, Engine::Vector3 world, Engine::Vector2 offset = {0, 0});

protected:
    void OnCreate() override;
    /// The label follows the top of the stack on screen.
    void OnUpdate() override;

    Engine::Ref<Engine::World::MeshRenderer> meshRenderer;
    float outSideRadius = 0.57f;
    TileState Active;
    TileState Normal;
    Engine::Audio eatAudio;
    Engine::Ref<Engine::Transform> labelCanvas;
    Engine::Ref<Engine::UI::Label> topTileCount;

private:
    void PlaceLabel();

    DESCRIBE(TileEntity, (), (meshRenderer, outSideRadius, Active, Normal, eatAudio, labelCanvas, topTileCount))
};

/// A tile kind that neighbouring clears strike: once per cleared run on a linked tile, while `Alive`.
class IObjective {
public:
    virtual ~IObjective() = default;
    virtual bool Alive() const = 0;
    virtual Engine::Tween Impact(HexColor color) = 0;
};

/// A tile kind that opens; closed, it takes no stack.
class ILockableTile {
public:
    virtual ~ILockableTile() = default;
    virtual bool IsOpen() const = 0;
    /// Already opening: it takes stacks once its effect has played, so the lose test counts it as free.
    virtual bool IsUnlocking() const { return false; }
};

/// Marks an objective kind that the hammer may strike even with an empty stack.
class IHammerDestroyable {
public:
    virtual ~IHammerDestroyable() = default;
};

/// A kind's own clearing animation at the level's end.
class ITweenDestroy {
public:
    virtual ~ITweenDestroy() = default;
    virtual Engine::Tween GetDestroyTween() = 0;
};

/// A kind with a first-time tutorial, queued by the board builder while its key is not stored.
class IRequireTutorial {
public:
    virtual ~IRequireTutorial() = default;
    virtual std::string TutorialKey() const = 0;
};

/// A tile kind that acts when the board settles.
class IEndTurnAffected {
public:
    virtual ~IEndTurnAffected() = default;
    /// For every tile, when a stack is put down.
    virtual void OnEndTurn() = 0;
    virtual bool ShouldPerform() const = 0;
    virtual Engine::Tween Perform() = 0;
};

/// Performers of a higher priority start when those of lower priorities have finished.
class IOrderedEndTurnAffected : public IEndTurnAffected {
public:
    virtual int Priority() const = 0;
};

namespace TileEntityExtensions {
void Block(TileEntity& tile, PlacingBlockKey key);
void Unblock(TileEntity& tile, PlacingBlockKey key);
void BlockNeighborTiles(TileEntity& tile, PlacingBlockKey key);
void UnblockNeighborTiles(TileEntity& tile, PlacingBlockKey key);
}  // namespace TileEntityExtensions

}  // namespace Tavimo::Runtime
