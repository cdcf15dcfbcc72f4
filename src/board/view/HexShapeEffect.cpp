/*
 * Prepares a pooled hexagon at a tile's stack and builds the tween sequence that carries it to a
 * target. SetupShape comes first: it resets what the previous flight left behind, and DoEffect
 * then takes its starting point from the position set there.
 */
#include "board/view/HexShapeEffect.h"

#include "board/level/BoardHelper.h"
#include "board/tiles/TileEntity.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MaterialLibrary.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace Tavimo::Runtime {

Engine::Color HexShapeEffect::MaterialColor(const std::string& material) {
    const Engine::Render::Material* found = Engine::World::MaterialLibrary::Find(material);
    return found ? found->Properties().baseColor : Engine::WHITE;
}

void HexShapeEffect::SetupShape(const TileEntity& tile, int stackIndex, Engine::Color color) {
    SetupShape(tile, stackIndex, color, defaultSprite);
}

void HexShapeEffect::SetupShape(const TileEntity& tile, int stackIndex, Engine::Color color,
                                const std::string& sprite) {
    GetTransform().SetPosition(tile.GetTransform().TransformPoint(BoardHelper::StackPosition({0, 0, 0}, stackIndex)));
    if (particle) {
        particle->Play();
    }
    if (spriteRenderer) {
        spriteRenderer->image = sprite;
        spriteRenderer->color = color;
    }
    if (trailRenderer) {
        // Cleared after the move, so the trail doesn't stretch from where the last flight ended to
        // the new tile.
        trailRenderer->Clear();
        auto& keys = trailRenderer->colorGradient.keys;
        if (keys.empty()) {
            keys = {{0, Engine::WHITE}, {1, Engine::WHITE.WithAlpha(0)}};
        }
        for (auto& key : keys) {
            // Replaces the tint but keeps the key's own alpha, so the gradient's fade survives
            // repeated use.
            key.color = color.WithAlpha(key.color.a);
        }
    }
    // Undoes the shrinking of an earlier DoEffect, which ends at LAND_SCALE.
    GetTransform().SetLocalScale(Engine::Vector3(1));
}

Engine::Sequence HexShapeEffect::DoEffect(Engine::Vector3 target) {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this] {
        if (particle) {
            particle->Play();
        }
    });
    sequence.Append(Engine::Tweens::Scale(GetTransform(), SHRINK_SCALE, SHRINK_SECONDS).SetEase(Engine::Ease::Linear));
    // The path starts wherever the hexagon is when the flight begins; the bend is taken from where it is now.
    const Engine::Vector3 from = GetTransform().Position();
    // The middle point is 0.3 of the sum, where the midpoint would be 0.5, so the curve bends
    // towards the world origin: from (2, 0, 4) to (4, 0, 6) it passes through (1.8, 0, 3).
    sequence.Append(Engine::Tweens::Path(GetTransform(), {BEND * (from + target), target}, FLIGHT_SECONDS,
                                         Engine::PathType::CatmullRom)
                        .SetEase(Engine::Ease::InQuad));
    // Joined to the path, not appended, so it adds no time: 0.15 + 0.52 = 0.67 seconds in all.
    sequence.Join(Engine::Tweens::Scale(GetTransform(), LAND_SCALE, LAND_SECONDS).SetEase(Engine::Ease::Linear));
    return sequence;
}

}  // namespace Tavimo::Runtime
