#pragma once

#include "board/level/BoardParts.h"
#include "board/level/BoardSignals.h"
#include "engine/audio/Audio.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Sequence.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Label;
}

namespace Tavimo::Runtime {

class BoundingBox;
class HexEntity;

/// The row of spawn boxes beside the board. It fills every box at the start of a level (or restores the stored
/// ones), refills the whole row once the last box has been placed, holds the level's spawn rules, and applies
/// `MoveSignal` to the level's move count. Box 0 is the one at the lowest local x.
class SpawnerEntity : public Engine::Component, public ISpawnArea {
public:
    static constexpr float TimeGap = 0.1f;
    static constexpr float TimePresent = 0.2f;
    static constexpr float BOX_SPACING = 1.35f;
    static constexpr int RAINBOW_COUNT = 10;

    using PieceCreator = std::function<HexEntity*(HexColor)>;

    /// Each time a box has finished appearing with new pieces.
    static inline Engine::Notice<> OnSpawnComplete;

    void SetSpawn(std::shared_ptr<Spawn> spawn) override { this->spawn = std::move(spawn); }
    const std::shared_ptr<Spawn>& GetSpawn() const { return spawn; }
    void Execute() override;
    void Execute(const std::vector<std::vector<HexColor>>& hexColors) override;
    std::vector<std::vector<HexColor>> ToColors() const override;
    /// Refills the row when every box is empty.
    void CheckAndSpawn();
    /// Ten rainbow pieces into the first empty box, or into the middle one when all are full.
    void SpawnRainbowHex();
    /// Gives the box its new pieces at once and returns their appearance.
    Engine::Tween Create(BoundingBox& box, const std::vector<HexColor>& hexColors, float delay,
                         const PieceCreator& creator);
    void UpdateMoveCount();

    std::vector<BoundingBox*> Boxes() const;
    int Size() const { return size; }

    /// Local x of box i of `count`: (i + 0.5 − count / 2) × 1.35.
    static float BoxX(int index, int count);
    /// Moves the boxes `factor` times as far apart as `BOX_SPACING` (1 is the row's own spacing), for a column seen
    /// at a slant.
    void SetSpread(float factor);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    HexEntity* MakePiece(HexColor color) const;
    HexEntity* MakeRestoredPiece(HexColor color) const;
    HexEntity* MakeRainbowPiece() const;
    void Fill(const std::function<std::vector<HexColor>(int)>& colorsOf, const PieceCreator& creator);
    void FinishAppearing();

    std::shared_ptr<Spawn> spawn;
    int size = 3;
    std::string boxPrefab = "Spawn Box";
    std::string hexPrefab = "Hex Piece";
    std::string rainbowHexPrefab = "Rainbow Hex Piece";
    Engine::Audio spawnAudio;
    Engine::Ref<Engine::Object> MoveCanvas;
    Engine::Ref<Engine::UI::Label> txtRemainMoveCount;

    std::vector<Engine::Ref<BoundingBox>> boundingBoxes;
    std::vector<Engine::Vector3> positionBoxes;
    Engine::Sequence appearing;
    Engine::Subscription moveSubscription;

    DESCRIBE(SpawnerEntity, (),
             (size, boxPrefab, hexPrefab, rainbowHexPrefab, spawnAudio, MoveCanvas, txtRemainMoveCount))
};

}  // namespace Tavimo::Runtime
