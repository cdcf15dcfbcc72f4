/*
 * Builds the steps of the show after a win as tweens. GetTween works in two phases: code in its
 * body acts at once, while the chain is being built, and what it puts into tweens or callbacks
 * happens later, during play. Nodes that act on the popup, board, canvas or camera look it up
 * while building and give back an empty or delay-only tween when it is absent. JoinNode and
 * SequenceNode nest other nodes, side by side or in turn. FaceCamera and LocalRotate stand apart
 * and turn their own object on each update.
 */
#include "session/effects/EffectNodes.h"

#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/tiles/TileEntity.h"
#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Camera.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "session/boosters/RainbowBoosterPowerUp.h"
#include "session/hud/CanvasInGame.h"
#include "session/results/WinCoinReward.h"
#include "session/results/WinPopUp.h"
#include "session/rewards/WinRewards.h"

#include <cmath>

namespace Tavimo::Runtime {

namespace {

/// A sequence that starts after `delay` when that is positive.
Engine::Sequence Delayed(float delay) {
    Engine::Sequence sequence;
    if (delay > 0) {
        sequence.AppendInterval(delay);
    }
    return sequence;
}

constexpr float RAINBOW_POP_SECONDS = 0.2f;
constexpr float RAINBOW_HOLD_SECONDS = 1.5f;

// std::fmod keeps the sign of its input, so -90 stays -90 and is raised to 270, while 450 gives
// 90.
float Wrap(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

Engine::Tween DelayShowWinPopup::GetTween() {
    Engine::Sequence sequence = Delayed(delay);
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::WinPopUp>(true);
    if (!popup) {
        return sequence;
    }
    // Read while building, before Initialize and before later nodes do their immediate work, so
    // the callback below holds the earlier count.
    const int coins = Brackwell::Runtime::Service<ICoinManager>::Impl().CurrentCoin();
    popup->Initialize();
    Engine::Audio sound = winAudio;
    sequence.AppendCallback([sound] { sound.Play(); });
    sequence.Append(Brackwell::Runtime::DoShow(*popup));
    // The counters show the coins from before the win, so that the burst that follows counts them up.
    sequence.Join(Engine::Tweens::Delay(Engine::Time::Delta()).SetUpdate(true).OnComplete([coins] {
        Brackwell::Runtime::Service<ICoinManager>::Impl().OnCoinChange(coins);
    }));
    return sequence;
}

Engine::Tween ShowCoinWinEffect::GetTween() {
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::WinPopUp>(true);
    auto* reward = popup ? popup->GetObject().GetComponentInChildren<UI::WinCoinReward>(true) : nullptr;
    return reward ? reward->DoRewardEffect() : Engine::Tween{};
}

Engine::Tween ShowFillRainbowProgressEffect::GetTween() {
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::WinPopUp>(true);
    auto* bar = popup ? popup->GetObject().GetComponentInChildren<RainbowProgress>(true) : nullptr;
    Engine::Sequence sequence;
    if (!bar) {
        return sequence;
    }
    // A built-in level has been advanced by the win already.
    const bool shown = Database::Level() > LEVEL_UNLOCK;
    bar->GetObject().SetActive(shown);
    if (!shown) {
        return sequence;
    }
    Engine::Transform& transform = bar->GetTransform();
    // Set at once, so the bar is already invisible before the chain plays and grows from nothing
    // at its turn.
    transform.SetLocalScale({0, 0, 0});
    sequence.Append(Engine::Tweens::Scale(transform, 1, RAINBOW_POP_SECONDS).SetEase(Engine::Ease::OutBack));
    // Apart from the fill, the bar's show takes 0.2 + 0.2 + 1.5 + 0.2 = 2.1 seconds: pop, pause,
    // hold and shrink.
    sequence.AppendInterval(RAINBOW_POP_SECONDS);
    sequence.Append(bar->Fill());
    sequence.AppendInterval(RAINBOW_HOLD_SECONDS);
    sequence.Append(Engine::Tweens::Scale(transform, 0, RAINBOW_POP_SECONDS).SetEase(Engine::Ease::InBack));
    return sequence;
}

Engine::Tween ShowWinLevelRewards::GetTween() {
    if (!WinLose::WinRewardsManager::IsRewarded()) {
        return {};
    }
    return Reward::RewardDisplayUtility::Show(WinLose::WinRewardsManager::Rewards(),
                                              DESCRIPTION + std::to_string(Database::WinLevelMilestone()));
}

// Despite its name it adds no time: the sequence holds a single interval of 0.
Engine::Tween DelayWinEffect::GetTween() {
    Engine::Sequence sequence;
    sequence.AppendInterval(0);
    return sequence;
}

Engine::Tween HideSpawnerEntity::GetTween() {
    const LevelManager* manager = LevelManager::Instance();
    // The cast gives null for a missing spawner as well as for one that is no component, so one
    // test covers both.
    auto* spawner = manager ? dynamic_cast<Engine::Component*>(manager->GetSpawnerEntity()) : nullptr;
    if (!spawner) {
        return {};
    }
    return Engine::Tweens::Scale(spawner->GetTransform(), 0, scaleDuration).SetEase(Engine::Ease::InBack);
}

Engine::Tween HideUIEffect::GetTween() {
    CanvasInGame* canvas = CanvasInGame::Instance();
    return canvas ? canvas->HideDefaultUI() : Engine::Tween{};
}

Engine::Tween CameraResize::GetTween() {
    Engine::World::Camera* camera = useMainCamera ? Engine::World::Camera::Main() : targetCamera.Get();
    if (!camera) {
        return {};
    }
    // The start size is applied while building, before the chain plays; only the change to the end
    // size is animated.
    if (useFromValue) {
        camera->size = from;
    }
    // The tween's callbacks hold a Ref and test it, so a camera destroyed midway is neither read
    // nor written; the getter then gives 0.
    Engine::Ref<Engine::World::Camera> target(camera);
    return Engine::Tweens::To([target] { return target ? target->size : 0.0f; },
                              [target](float size) {
                                  if (target) {
                                      target->size = size;
                                  }
                              },
                              to, duration)
        .SetEase(ease)
        .SetLink(*camera);
}

Engine::Tween RotateBoard::GetTween() {
    const LevelManager* manager = LevelManager::Instance();
    BoardEntity* board = manager ? manager->GetBoardEntity() : nullptr;
    if (!board) {
        return {};
    }
    const Engine::Vector3 start = manager->GetTransform().EulerAngles();
    // The angle is added after wrapping, so the sum may pass 360: a y of -90 with an angle of 180
    // wraps to 270 and ends at 450.
    const Engine::Vector3 end{Wrap(start.x), Wrap(start.y) + angle, Wrap(start.z)};
    return Engine::Tweens::Rotate(board->GetTransform(), end, duration).SetEase(ease);
}

Engine::Tween DestroyAllTiles::GetTween() {
    Engine::Sequence sequence = Delayed(delay);
    const LevelManager* manager = LevelManager::Instance();
    BoardEntity* board = manager ? manager->GetBoardEntity() : nullptr;
    if (!board) {
        return sequence;
    }
    bool first = true;
    for (const auto& tile : board->TileEntities) {
        if (!tile) {
            continue;
        }
        // Only a tile that is a living objective with its own destroy tween ends that way; other
        // tiles, spent objectives included, have their stacks removed.
        auto* objective = dynamic_cast<IObjective*>(tile.Get());
        auto* ending = dynamic_cast<ITweenDestroy*>(tile.Get());
        const Engine::Tween tween =
            objective && objective->Alive() && ending ? ending->GetDestroyTween() : tile->RemoveAllStack();
        // The first joins at the sequence's start (after the delay); the rest join at the same time.
        if (first) {
            sequence.Append(tween);
            first = false;
        } else {
            sequence.Join(tween);
        }
    }
    return sequence;
}

Engine::Tween InstantiateGameObject::GetTween() {
    Engine::Sequence sequence;
    // A negative delay counts as 0.
    sequence.AppendInterval(std::max(delay, 0.0f));
    // The callback gets copies, so it does not need this node to exist. The object is made when
    // the sequence reaches the callback, not while building: with delay 1 and delayDestroy 2 it
    // appears at 1 second and goes at 3.
    const std::string key = prefab;
    const Engine::Ref<Engine::Transform> under = parent;
    const bool destroyLater = useDelayDestroy;
    const float destroyAfter = delayDestroy;
    sequence.AppendCallback([key, under, destroyLater, destroyAfter] {
        if (key.empty()) {
            return;
        }
        Engine::Object& made = Engine::Templates::Instantiate(key, under ? &under->GetObject() : nullptr);
        if (destroyLater) {
            Engine::Scene::Destroy(made, destroyAfter);
        }
    });
    return sequence;
}

Engine::Tween JoinNode::GetTween() {
    Engine::Sequence sequence = Delayed(delay);
    // A flag, not an index, marks the first node, since leading entries may be empty. With delay
    // 0.5 and nodes of 1 and 2 seconds, both start at 0.5 and the sequence ends at 2.5.
    bool first = true;
    for (const auto& node : subNodes) {
        if (!node) {
            continue;
        }
        if (first) {
            sequence.Append(node->GetTween());
            first = false;
        } else {
            sequence.Join(node->GetTween());
        }
    }
    return sequence;
}

// Sub-nodes are asked for their tweens here, so immediate work nested in this node also runs while
// the outer chain is built.
Engine::Tween SequenceNode::GetTween() {
    Engine::Sequence sequence = Delayed(delay);
    for (const auto& node : effectNodes) {
        if (node) {
            sequence.Append(node->GetTween());
        }
    }
    return sequence;
}

void FaceCamera::OnStart() {
    // Looked up once; a later change of main camera is not followed.
    camera = Engine::Ref<Engine::World::Camera>(Engine::World::Camera::Main());
}

void FaceCamera::OnUpdate() {
    if (camera) {
        // Faces against the camera's view direction, not towards its position, so objects in
        // different places get the same rotation.
        GetTransform().SetRotation(Engine::LookRotation(-camera->GetTransform().Forward()));
    }
}

void LocalRotate::OnUpdate() {
    Engine::Transform& transform = GetTransform();
    // Scaling by the frame time keeps the turn rate steady: speed 90 about y with a frame of 0.02
    // seconds adds 1.8.
    transform.SetLocalRotation(transform.LocalRotation() *
                               Engine::FromEuler(axis * (rotateSpeed * Engine::Time::Delta())));
}

// Scene data picks the concrete type by these strings, so a renamed one no longer matches data
// that uses it.
void RegisterEffectNodes() {
    using Engine::Types;
    Types::Record<DelayShowWinPopup>("Tavimo.Runtime.DelayShowWinPopup");
    Types::Record<ShowCoinWinEffect>("Tavimo.Runtime.ShowCoinWinEffect");
    Types::Record<ShowFillRainbowProgressEffect>("Tavimo.Runtime.ShowFillRainbowProgressEffect");
    Types::Record<ShowWinLevelRewards>("Tavimo.Runtime.ShowWinLevelRewards");
    Types::Record<DelayWinEffect>("Tavimo.Runtime.DelayWinEffect");
    Types::Record<HideSpawnerEntity>("Tavimo.Runtime.HideSpawnerEntity");
    Types::Record<HideUIEffect>("Tavimo.Runtime.HideUIEffect");
    Types::Record<CameraResize>("Tavimo.Runtime.CameraResize");
    Types::Record<RotateBoard>("Tavimo.Runtime.RotateBoard");
    Types::Record<DestroyAllTiles>("Tavimo.Runtime.DestroyAllTiles");
    Types::Record<InstantiateGameObject>("Tavimo.Runtime.InstantiateGameObject");
    Types::Record<InstantiateUIObject>("Tavimo.Runtime.InstantiateUIObject");
    Types::Record<JoinNode>("Tavimo.Runtime.JoinNode");
    Types::Record<SequenceNode>("Tavimo.Runtime.SequenceNode");
    Types::Component<EffectChain>("EffectChain");
    Types::Component<FaceCamera>("FaceCamera");
    Types::Component<LocalRotate>("LocalRotate");
}

}  // namespace Tavimo::Runtime
