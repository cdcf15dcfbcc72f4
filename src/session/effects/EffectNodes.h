#pragma once

#include "engine/audio/Audio.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Ease.h"
#include "session/effects/EffectChain.h"

#include <memory>
#include <vector>

namespace Engine::World {
class Camera;
}

/// The nodes of the level-end effect chain, as scenes name them.
namespace Tavimo::Runtime {

/// Fills the win popup and shows it after `delay`, with the win sound; input stays blocked from now until the popup
/// is up. The coin counter is set back to the coins of this moment, so the coin burst that follows counts up.
class DelayShowWinPopup : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    float delay = 0;
    Engine::Audio winAudio;

    DESCRIBE(DelayShowWinPopup, (), (delay, winAudio))
};

/// Pays the win coins (and bricks) now, and flies the coins to the counter.
class ShowCoinWinEffect : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    DESCRIBE(ShowCoinWinEffect, (), ())
};

/// The win-streak rainbow bar of the win popup, from level 21: it pops in, fills to the streak just gained and pops
/// out. Below that it stays hidden and takes no time.
class ShowFillRainbowProgressEffect : public IEffectNode {
public:
    static constexpr int LEVEL_UNLOCK = 20;

    Engine::Tween GetTween() override;

    DESCRIBE(ShowFillRainbowProgressEffect, (), ())
};

/// Shows the reward of a level won for the first time, claimed when the win was decided.
class ShowWinLevelRewards : public IEffectNode {
public:
    static constexpr const char* DESCRIPTION = "Completed level ";

    Engine::Tween GetTween() override;

    DESCRIBE(ShowWinLevelRewards, (), ())
};

/// A placeholder of no length.
class DelayWinEffect : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    DESCRIBE(DelayWinEffect, (), ())
};

/// The spawn boxes shrink away.
class HideSpawnerEntity : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    float scaleDuration = 0.3f;

    DESCRIBE(HideSpawnerEntity, (), (scaleDuration))
};

/// The level's default interface leaves the screen; nothing when it already has.
class HideUIEffect : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    DESCRIBE(HideUIEffect, (), ())
};

/// Zooms an orthographic camera.
class CameraResize : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    bool useMainCamera = true;
    Engine::Ref<Engine::World::Camera> targetCamera;
    bool useFromValue = false;
    float from = 5;
    float to = 5;
    float duration = 0.5f;
    Engine::Ease ease = Engine::Ease::OutQuad;

    DESCRIBE(CameraResize, (), (useMainCamera, targetCamera, useFromValue, from, to, duration, ease))
};

/// Turns the board about the up axis by `angle` degrees from the board session's orientation; more than a full turn
/// spins that far.
class RotateBoard : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    float angle = 360;
    float duration = 1;
    Engine::Ease ease = Engine::Ease::OutQuad;

    DESCRIBE(RotateBoard, (), (angle, duration, ease))
};

/// Every tile's stack (or an objective tile's own ending) goes at once, after `delay`.
class DestroyAllTiles : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    float delay = 0;

    DESCRIBE(DestroyAllTiles, (), (delay))
};

/// A copy of a template after `delay`, destroyed again `delayDestroy` later when asked to.
class InstantiateGameObject : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    float delay = 0;
    std::string prefab;
    Engine::Ref<Engine::Transform> parent;
    bool useDelayDestroy = false;
    float delayDestroy = 2;

    DESCRIBE(InstantiateGameObject, (), (delay, prefab, parent, useDelayDestroy, delayDestroy))
};

/// The same under an interface parent.
class InstantiateUIObject : public InstantiateGameObject {
    DESCRIBE(InstantiateUIObject, (InstantiateGameObject), ())
};

/// Its nodes together, after `delay` when that is positive.
class JoinNode : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    float delay = 0;
    std::vector<std::shared_ptr<IEffectNode>> subNodes;

    DESCRIBE(JoinNode, (), (delay, subNodes))
};

/// Its nodes one after another, after `delay` when that is positive.
class SequenceNode : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    float delay = 0;
    std::vector<std::shared_ptr<IEffectNode>> effectNodes;

    DESCRIBE(SequenceNode, (), (delay, effectNodes))
};

/// Keeps its object facing the main camera.
class FaceCamera : public Engine::Component {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::World::Camera> camera;

    DESCRIBE(FaceCamera, (), (camera))
};

/// Spins its object about its local up axis, or about `axis` (the z axis turns an interface picture in its plane).
class LocalRotate : public Engine::Component {
protected:
    void OnUpdate() override;

private:
    float rotateSpeed = 200;
    Engine::Vector3 axis{0, 1, 0};

    DESCRIBE(LocalRotate, (), (rotateSpeed, axis))
};

/// Registers the nodes by name and the two components.
void RegisterEffectNodes();

}  // namespace Tavimo::Runtime
