#pragma once

#include "board/pieces/GameSetting.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/tweens/Sequence.h"
#include "engine/world/Collider.h"
#include "framework/signals/MonoSubscriber.h"

#include <vector>

namespace Engine::UI {
class Label;
}

namespace Tavimo::Runtime {

class HexEntity;

/// One spawn box beside the board: the stack waiting to be dragged, the collider the finger's ray hits, and the
/// label that counts the top run. A box with no pieces holds an empty list.
class BoundingBox : public MonoSubscriber<PaletteChangedSignal> {
public:
    static constexpr float LABEL_SECONDS = 0.2f;
    static constexpr float REVERT_SECONDS = 0.3f;
    /// Above the top piece, so that the label floats over the stack.
    static constexpr float LABEL_LIFT = 0.12f;
    /// The label's outline is the top colour darkened, as on the board's tiles.
    static constexpr float LABEL_OUTLINE_DARKEN = 0.55f;
    static constexpr float LABEL_OUTLINE_WIDTH = 5;

    const std::vector<Engine::Ref<HexEntity>>& Entities() const { return entities; }
    /// Stores the pieces and stands piece i at local (0, (i + 0.5) × 0.11, 0).
    void SetEntities(std::vector<Engine::Ref<HexEntity>> pieces);

    bool Empty() const { return entities.empty(); }
    /// Pieces of the top piece's colour, counted down from the top; 0 when empty.
    int TopColorCount() const;
    Engine::Vector3 TopStackPosition() const;
    /// The top piece's display colour; transparent black when empty.
    Engine::Color TopColor() const;

    Engine::Tween ShowTopCountLabel();
    void HideTopCountImmediate();
    void UpdateTopTileCount(Engine::Vector3 topPosition, int count);
    /// Home to `OriginLocalPosition` at scale 1, collider off on the way and `enable` at the end.
    Engine::Sequence Revert(bool enable);
    void SetColliderEnabled(bool enabled);
    Engine::World::Collider* GetCollider() const { return collider.Get(); }

    bool OnSignal(const PaletteChangedSignal& signal) override;

    Engine::Vector3 OriginLocalPosition{0, 0, 0};

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void PlaceLabel(Engine::Vector3 topPosition);

    std::vector<Engine::Ref<HexEntity>> entities;
    Engine::Ref<Engine::World::Collider> collider;
    Engine::Ref<Engine::Transform> labelCanvas;
    Engine::Ref<Engine::UI::Label> topTileCount;

    DESCRIBE(BoundingBox, (), (collider, labelCanvas, topTileCount))
};

/// Marks the world canvas of a box's label.
class BoundingBoxCanvas : public Engine::Component {
    DESCRIBE(BoundingBoxCanvas, (), ())
};

}  // namespace Tavimo::Runtime
