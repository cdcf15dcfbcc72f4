/*
 * Hands out pieces and clear effects and takes them back for reuse. `HexEntityPool` wraps the base
 * pool's `Get` and `Release` to fix a piece's pose on the way out and in. `StackImpactPool` keeps
 * its own queue for each strength, filled by `Release` and drained by `Get`, which instantiates
 * the template when nothing usable is waiting. `OnCreate` must run before the first `Get`, as it
 * builds the template map that `Get` looks in.
 */
#include "board/effects/BoardPools.h"

#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/world/ParticleSystem.h"

#include <cmath>

namespace Tavimo::Runtime {

HexEntity* HexEntityPool::Get(HexEntity& prefab, Engine::Transform* parent) {
    // Requested without a parent, so that the board's world rotation can be set as the local one;
    // the real parent is attached last.
    HexEntity* piece = PoolManagerInGame::Get(prefab, nullptr);
    const LevelManager* manager = LevelManager::Instance();
    const BoardEntity* board = manager ? manager->GetBoardEntity() : nullptr;
    // With no level manager or no board the piece gets the identity rotation.
    piece->GetTransform().SetLocalRotation(board ? board->GetTransform().Rotation() : Engine::Quaternion{1, 0, 0, 0});
    piece->GetTransform().SetLocalScale(Engine::Vector3(1));
    piece->GetObject().SetActive(true);
    piece->GetObject().SetParent(parent ? &parent->GetObject() : nullptr, true);
    return piece;
}

// 90 is 1.5 steps and goes down to 60; 100 is about 1.67 steps and goes up to 120. An input of -10
// first wraps to 350 and then gives 360, which is the same facing as 0.
float HexEntityPool::SnapYaw(float yaw) {
    yaw = Engine::Repeat(yaw, 360);
    const float steps = yaw / 60;
    const float whole = std::floor(steps);
    return 60 * (whole + (steps - whole > 0.5f ? 1 : 0));
}

void HexEntityPool::Release(HexEntity& piece) {
    piece.GetTransform().SetLocalScale(Engine::Vector3(1));
    const float yaw = piece.GetTransform().LocalEulerAngles().y;
    // Only the yaw survives; any tilt left over from a flip is dropped by building the rotation
    // about the up axis alone.
    piece.GetTransform().SetLocalRotation(Engine::AngleAxis(SnapYaw(yaw), Engine::UP));
    PoolManagerInGame::Release(piece);
}

// Tested from the highest threshold down, since a tall stack passes the lower ones too: 14 is
// Normal, 15 to 20 Star, 21 to 26 Explosion, 27 and more Lighting.
StackImpactType StackImpactPool::GetType(int stack) {
    if (stack >= LIGHTING_FROM) {
        return StackImpactType::Lighting;
    }
    if (stack >= EXPLOSION_FROM) {
        return StackImpactType::Explosion;
    }
    if (stack >= STAR_FROM) {
        return StackImpactType::Star;
    }
    return StackImpactType::Normal;
}

void StackImpactPool::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    const std::pair<StackImpactType, const std::string*> fields[] = {{StackImpactType::Normal, &normalFx},
                                                                     {StackImpactType::Star, &starFx},
                                                                     {StackImpactType::Explosion, &explosionFx},
                                                                     {StackImpactType::Lighting, &lightingFx}};
    for (const auto& [type, key] : fields) {
        if (!key->empty()) {
            fxMap[type] = *key;
            // Indexing creates the empty queue, which `Get` requires along with the template key.
            pools[type];
        }
    }
}

Engine::World::ParticleSystem* StackImpactPool::Get(StackImpactType impactType) {
    const auto templateKey = fxMap.find(impactType);
    auto queue = pools.find(impactType);
    if (templateKey == fxMap.end() || queue == pools.end()) {
        return nullptr;
    }
    Engine::World::ParticleSystem* fx = nullptr;
    // A waiting effect may have been destroyed in the meantime; its reference is then empty and is
    // dropped, and the search goes on.
    while (!fx && !queue->second.empty()) {
        fx = queue->second.front().Get();
        queue->second.pop_front();
    }
    if (!fx) {
        Engine::Object& made = Engine::Templates::Instantiate(templateKey->second);
        fx = made.GetComponentInChildren<Engine::World::ParticleSystem>(true);
        // A template without a particle system is of no use here, so the new object is destroyed
        // rather than left in the scene.
        if (!fx) {
            Engine::Scene::Destroy(made);
            return nullptr;
        }
    }
    fx->GetObject().SetActive(true);
    fx->GetObject().SetParent(nullptr, true);
    return fx;
}

// The type must be the one `Get` was called with, because the effect itself doesn't record it.
void StackImpactPool::Release(Engine::World::ParticleSystem& fx, StackImpactType impactType) {
    fx.GetObject().SetActive(false);
    fx.GetObject().SetParent(&GetObject(), true);
    pools[impactType].emplace_back(&fx);
}

// Counts queued references, including those whose effect has since been destroyed, as `Get`
// discards them only when it reaches them.
size_t StackImpactPool::Waiting(StackImpactType impactType) const {
    const auto queue = pools.find(impactType);
    return queue == pools.end() ? 0 : queue->second.size();
}

}  // namespace Tavimo::Runtime
