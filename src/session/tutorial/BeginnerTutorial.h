#pragma once

#include "board/level/BoardSignals.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/signals/Handlers.h"
#include "framework/signals/MonoSubscriber.h"

#include <map>
#include <vector>

namespace Engine::World {
class LineRenderer;
}

namespace Tavimo::Runtime {

class BoardEntity;
class BoundingBox;
class TileEntity;

namespace Tutorials {

/// A curved line from one world point to another: a quadratic Bézier through a control point raised to `height`.
class BezierLineRenderer : public Engine::Component {
public:
    /// Shows the line and returns the points it draws.
    std::vector<Engine::Vector3> Draw(Engine::Vector3 start, Engine::Vector3 end);
    void Hide();

    /// The curve's samples from `start` to `end`, the last `hideVertex` of them left out.
    std::vector<Engine::Vector3> Points(Engine::Vector3 start, Engine::Vector3 end) const;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::World::LineRenderer> lineRenderer;
    float vertexCount = 12;
    int hideVertex = 1;
    float height = 2;

    DESCRIBE(BezierLineRenderer, (), (vertexCount, hideVertex, height))
};

/// The hints of the first level: an arc from a spawn box to the tile where its stack joins the most matching
/// neighbours, and a hand that travels along it, after every settled board until three have been shown or the
/// level is won or another board is loaded.
class BeginnerTutorial : public MonoSubscriber<BoardSignal, LevelSignal> {
public:
    static constexpr int AMOUNT = 3;
    static constexpr float READY_DISTANCE = 0.1f;
    static constexpr float LIFT = 0.2f;
    /// Where the hand floats over each point of the arc: up and towards the player, so that stacks never cover it.
    static constexpr Engine::Vector3 HAND_OFFSET{0, 4, -2.1f};
    static constexpr float HAND_START_SECONDS = 0.3f;
    static constexpr float HAND_PASS_SECONDS = 2.6f;

    static inline Engine::Ref<BeginnerTutorial> Instance;

    void Initialize();
    void ClearData();
    bool OnSignal(const BoardSignal& signal) override;
    /// Any new board ends the hints: a tutorial level that starts afresh makes a new tutorial.
    bool OnSignal(const LevelSignal& signal) override;

    /// The tile a stack of `topColor` should go to: the free tile beside the most tiles of that colour, the first in
    /// board order on a tie, a random free tile when the colour is on no tile, or null. With no free tile at all,
    /// `noCandidate` is set.
    static TileEntity* Target(const BoardEntity& board, HexColor topColor, bool& noCandidate);

    int Count() const { return count; }
    bool Running() const { return isInit; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    BoundingBox* ReadyBox() const;
    void CheckDelay();
    void ShowHint(BoundingBox& box);
    void DrawHint(BoundingBox& box, TileEntity& tile);
    void HidePath();

    Engine::Ref<BezierLineRenderer> bezierLineRenderer;
    Engine::Ref<Engine::Transform> hand;

    std::vector<Engine::Ref<BoundingBox>> boundingBoxs;
    std::map<const BoundingBox*, Engine::Vector3> boundDict;
    Engine::Ref<BoardEntity> board;
    int count = 0;
    bool hasDelay = false;
    bool isInit = false;
    std::vector<Engine::Subscription> subscriptions;

    DESCRIBE(BeginnerTutorial, (), (bezierLineRenderer, hand))
};

}  // namespace Tutorials
}  // namespace Tavimo::Runtime
