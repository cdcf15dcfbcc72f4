#pragma once

#include "board/level/LevelNotices.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Sequence.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <string>
#include <vector>

namespace Tavimo::Runtime {
class TileEntity;
}

namespace Tavimo::Runtime::WinLose {

/// A bomb of a revive: it appears at the bottom edge, shrinks as it rises and flies to its tile with a spinning
/// propeller. It lives on an interface object placed in canvas units from the bottom-left corner.
class ReviveBomb : public Engine::Component {
public:
    /// Back to its parking place, sized for the canvas of this moment.
    void InitData();
    /// Shows the bomb at `from` and starts shrinking it now; the flight it returns takes longer the farther it goes.
    Engine::Tween AttackToTarget(Engine::Vector2 from, Engine::Vector2 to);

private:
    Engine::Ref<Engine::Transform> propeller;
    float speedPerHeight = 1.5f;
    float propellerDuration = 0.6f;
    Engine::Vector2 defaultPos{0, -300};
    Engine::Vector3 targetScale{0.5f, 0.5f, 0.5f};
    float heightScreen = 1920;
    float speed = 0;
    Engine::Tween spin;

    DESCRIBE(ReviveBomb, (), (propeller, speedPerHeight, propellerDuration, defaultPos, targetScale))
};

}  // namespace Tavimo::Runtime::WinLose

namespace Tavimo::Runtime::UI {

/// Carries out a second chance: a revive, whose bombs clear up to three tiles' stacks, or more moves. Both raise
/// their notice first, which the board session counts and other features follow.
class ReviveController : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<ReviveController> {
public:
    static constexpr int BreakAmount = 3;
    static constexpr float IMPACT_SECONDS = 1;

    static inline Engine::Notice<bool>& OnRevive = LevelNotices::Revived;
    static inline Engine::Notice<bool>& OnMoreMoves = LevelNotices::MovesAdded;

    /// Input is held until every bomb has struck.
    void Revive(bool withAds);
    /// Gives `addMoves` moves back.
    void MoreMoves(int addMoves, bool withAds);

    /// The tiles a revive may clear: those with a stack and no standing obstacle, open where they lock; in a fresh
    /// random order, at most `BreakAmount`.
    static std::vector<TileEntity*> GetTilesBreak();

private:
    std::string bombPrefab;
    std::string impactPrefab;
    float deltaTimeSpawn = 0.12f;
    std::vector<Engine::Ref<WinLose::ReviveBomb>> reviveBombs;

    DESCRIBE(ReviveController, (), (bombPrefab, impactPrefab, deltaTimeSpawn))
};

}  // namespace Tavimo::Runtime::UI
