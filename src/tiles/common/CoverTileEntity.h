#pragma once

#include "board/tiles/TileEntity.h"
#include "engine/audio/Audio.h"
#include "engine/records/Json.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "tiles/common/TileKind.h"

#include <string>
#include <vector>

namespace Tavimo::Runtime {

/// A cover's model: `parts`, one per layer, the lowest index broken first. A model shown with fewer layers than it
/// has parts keeps the first of them (glass keeps its innermost shells) or, made with `keepsLast`, the last (a
/// figure keeps its base).
class CoverModel : public Engine::Component {
public:
    explicit CoverModel(bool keepsLast = false) : keepsLast(keepsLast) {}

    /// Shows `layers` parts, all of them when it has fewer.
    void Initialize(int layers);
    /// Hides the lowest part still shown and gives its index, or -1 when none is left.
    int Break();
    /// The index of the part that breaks next; `Layers()` when none is left.
    int CurrentState() const { return next; }
    int Layers() const { return static_cast<int>(parts.size()); }

private:
    std::vector<Engine::Ref<Engine::Object>> parts;
    bool keepsLast;
    int next = 0;
    int end = 0;

    DESCRIBE(CoverModel, (), (parts))
};

/// A tile under a cover of layers (glass, roof, stone grass, planks, a stone figure) that takes no stack while any
/// layer is left. Each clear on a linked tile strikes it once, whatever its colour, and breaks one layer; the last
/// frees the tile, sends the kind's goal signal and queues the tile so that its stack merges at once. The hammer and
/// the revive bombs strike once instead of removing the stack.
///
/// Kinds differ in what the cover stops besides stacks, in whether every layer or only the last counts towards the
/// goal, in the goal's signal and in their models: they say so with `Rules` and the hooks.
class CoverTileEntity : public TileEntity, public IObjective, public IHammerDestroyable, public IRequireTutorial {
public:
    struct Rules {
        /// Broadcasts the kind's goal signal for the tile (see `GoalSignal`).
        void (*goal)(CoverTileEntity& tile) = nullptr;
        /// Covered, it takes no part in merges and swaps.
        bool locksMerge = true;
        /// Covered, it shows no count label.
        bool hidesCount = true;
        /// Every layer sends a goal signal, not only the last.
        bool signalEachLayer = false;
    };

    bool Available() const override { return TileEntity::Available() && !Covered(); }
    bool Swappable() const override { return !(rules.locksMerge && Covered()); }
    bool ShouldShowCount() const override { return !(rules.hidesCount && Covered()); }
    /// Covered: one strike, and the stack stays.
    Engine::Tween RemoveAllStack() override;
    bool Alive() const override { return layers > 0; }
    Engine::Tween Impact(HexColor color) override;
    /// Places the `pieceModelPrefab` models, when the kind has them.
    void LateInitialize() override;

    int Layers() const { return layers; }
    void SetLayers(int value) { layers = value; }
    bool Covered() const { return layers > 0; }
    /// The models placed, in the order placed.
    const std::vector<Engine::Ref<CoverModel>>& Models() const { return models; }

protected:
    explicit CoverTileEntity(Rules rules) : rules(rules) {}

    /// Every strike the cover has left, `destroySequenceInterval` apart, then the stack's removal: the level-end
    /// clearing of the kinds that have one.
    Engine::Tween StrikeAllThenRemove();
    /// Places a `prefab` model under the tile, at the world pose of `pose` when one is given (else at the template's
    /// own local pose), and shows its parts for the layers the tile has. A template without a `CoverModel` gives none.
    CoverModel* PlaceModel(const std::string& prefab, const Engine::Transform* pose = nullptr);
    /// Hides the layer that the strike broke; `left` layers remain. Unless the kind says otherwise, every model
    /// placed loses one part.
    virtual void BreakLayer(int left);
    /// Broadcasts the kind's goal signal for this tile: by default the one its rules name.
    virtual void SendGoalSignal();
    /// Where the strike's burst shows.
    virtual Engine::Vector3 StrikePoint() const { return TopStackPosition(); }

    int layers = 0;
    /// A model placed over each piece of the stack, the top piece's first (the shells of glass); none when empty.
    std::string pieceModelPrefab;
    std::string vfxPrefab;
    float delayDestroy = 0.5f;
    float destroySequenceInterval = 0.3f;
    Engine::Audio impactSfx;

private:
    Rules rules;
    std::vector<Engine::Ref<CoverModel>> models;

    DESCRIBE(CoverTileEntity, (TileEntity),
             (pieceModelPrefab, vfxPrefab, delayDestroy, destroySequenceInterval, impactSfx))
};

/// A cover kind's goal signal `Signal`, one hit for `tile`, for `Rules::goal`.
template <class Signal>
void GoalSignal(CoverTileEntity& tile) {
    Engine::Signals::Broadcast(Signal(1, &tile), &tile);
}

/// The problem of a cover's layer count (named `member` as files name it) outside 0..`most`; none inside.
std::string LayersProblem(const char* member, int layers, int most);

/// The stored form of a cover kind whose saved record holds only the layers left, in `member` (the member names
/// differ by kind, as stored files have them).
template <class Saved>
auto StoredLayers(int Saved::*member) {
    return Stored(member, &CoverTileEntity::Layers, &CoverTileEntity::SetLayers);
}

/// A cover with no layer left is a free cell: stored progress whose only room is there is still playable.
template <class Record, int Record::Saved::*LAYERS>
bool ClearedAsFree(const Level&, const Level::Saved&, const Record&, const typename Record::Saved& saved) {
    return saved.*LAYERS <= 0;
}

/// Binds a cover kind's record: the plain look, and the layers its member `LAYERS` gives.
template <class Record, int Record::*LAYERS>
void BindLayers(CoverTileEntity& entity, const Record& tile) {
    entity.Set(entity.NormalState());
    entity.SetLayers(tile.*LAYERS);
}

}  // namespace Tavimo::Runtime
