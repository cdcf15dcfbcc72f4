/*
 * Supplies the motions shared by tiles that grow something: a burst on growth, the rise of a ripe
 * model and its way out after the harvest. LeaveHarvested removes the model itself only when no
 * goal listens for it; otherwise it leaves the model alone, and FlyGrown builds the flight to the
 * counter.
 */
#include "tiles/common/GrowingTileEntity.h"

#include "board/level/LevelManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/ParticleSystem.h"
#include "framework/effects/VFXHelper.h"

#include <algorithm>

namespace Tavimo::Runtime {

Engine::Object* GrowingTileEntity::Instantiate(const std::string& prefab) {
    return prefab.empty() ? nullptr : &Engine::Templates::Instantiate(prefab, &GetObject());
}

void GrowingTileEntity::PlayGrowEffect() {
    // The burst object is kept in growVfx and replayed by later calls; it is built again only if
    // that reference has become empty.
    if (!growVfx && !growVfxPrefab.empty()) {
        Engine::Object& made = Engine::Templates::Instantiate(growVfxPrefab, &GetObject());
        made.GetTransform().SetLocalPosition(Engine::Vector3(0));
        growVfx = &made;
    }
    auto* particles = growVfx ? growVfx->GetComponent<Engine::World::ParticleSystem>() : nullptr;
    if (!particles) {
        return;
    }
    particles->Play();
    // The delayed stop tests a reference, since the particles can be gone before the two seconds
    // are over.
    Engine::Ref<Engine::World::ParticleSystem> held(particles);
    Engine::Tweens::Delay(GROW_EFFECT_SECONDS).SetUpdate(true).SetLink(*this).OnComplete([held] {
        if (held) {
            held->Stop();
        }
    });
}

Engine::Sequence GrowingTileEntity::Rise(Engine::Transform& model) {
    Engine::Sequence sequence;
    sequence.Append(Engine::Tweens::LocalMoveY(model, RISE_HEIGHT, RISE_SECONDS).SetEase(Engine::Ease::OutBack));
    // Joined to the move, so both start together: the turn ends at 0.4 seconds, the rise at 0.5.
    sequence.Join(
        Engine::Tweens::LocalRotate(model, Engine::Vector3(0), UNTURN_SECONDS).SetEase(Engine::Ease::OutQuad));
    return sequence;
}

void GrowingTileEntity::LeaveHarvested(Engine::Object& model, std::type_index goal) {
    const LevelManager* manager = LevelManager::Instance();
    const LevelRequirementManager* goals = manager ? manager->GetLevelRequirementManager() : nullptr;
    // Without a level manager or a requirement manager nothing counts the goal, so the model
    // shrinks away here.
    const bool counted = goals && std::any_of(goals->GetListeners().begin(), goals->GetListeners().end(),
                                              [goal](const auto& listener) { return listener.first == goal; });
    if (counted) {
        return;
    }
    Engine::Tweens::Scale(model.GetTransform(), 0.0f, FLY_SCALE_SECONDS).SetEase(Engine::Ease::InBack);
    // The delay equals the shrink time, so the model is destroyed as it reaches scale 0.
    Engine::Scene::Destroy(model, FLY_SCALE_SECONDS);
}

Engine::Sequence FlyGrown(Engine::Transform& model, float hover, Engine::Vector3 target, bool destroy) {
    Engine::Ref<Engine::Object> held(&model.GetObject());
    Engine::Sequence sequence;
    sequence.SetLink(model);
    sequence.AppendInterval(hover);
    sequence.AppendCallback([held] {
        if (held) {
            // Up to here the model hangs on the tile; detached, it no longer depends on the tile
            // for the rest of its flight.
            held->SetParent(nullptr, true);
        }
    });
    sequence.Append(VFXHelper::DoMoveNicePath(model, target));
    // The end scale is worked out while the sequence is built, before the hover and the detaching:
    // a local scale of 2 shrinks to 0.7.
    sequence.Join(Engine::Tweens::Scale(model, model.LocalScale() * GrowingTileEntity::FLY_SCALE,
                                        GrowingTileEntity::FLY_SCALE_SECONDS)
                      .SetEase(Engine::Ease::InBack));
    sequence.AppendCallback([held, destroy] {
        if (held && destroy) {
            Engine::Scene::Destroy(*held);
        }
    });
    return sequence;
}

}  // namespace Tavimo::Runtime
