/*
 * Flies two spinning bricks along curved paths from a spawn point to a target and flashes a marker
 * there shortly before they land. PlayBrickEffect takes both bricks from the pool, places them,
 * and then switches them on, which colours and spins them in OnEnable. When the sequence
 * completes, the bricks go back to the pool for reuse. Starting a flight closes the spawnable
 * flag, and OnUpdate opens it again once enough scaled frames have passed.
 */
#include "home/effects/BrickEffect.h"

#include "board/pieces/GameSetting.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/services/Service.h"

namespace Tavimo::Runtime::BrickEffect {

using Engine::Vector3;

void BrickEffectItem::OnEnable() {
    const auto color = static_cast<HexColor>(Engine::Random::Range(1, 9));
    const IGameSetting& setting = Brackwell::Runtime::Service<IGameSetting>::Impl();
    const auto& palettes = setting.Palettes();
    const int index = setting.PaletteIndex();
    Engine::Color tint = Engine::WHITE;
    // The range is checked while the index is still signed, because a negative one cast to size_t
    // would become huge. A bad index, or a colour the map lacks, leaves the pieces white.
    if (index >= 0 && index < static_cast<int>(palettes.size())) {
        if (const Engine::Color* found = palettes[static_cast<size_t>(index)].ColorMap.Get(color)) {
            tint = *found;
        }
    }
    for (const auto& piece : brickEntities) {
        if (piece) {
            piece->SetColor(tint);
        }
    }
    if (brickTransform) {
        // A reused brick comes through here at each activation, and its spin loops endlessly, so
        // the old spin is killed first. Otherwise two relative rotations would add up.
        Engine::Tweens::Kill(*brickTransform);
        // Each incremental loop goes on from where the last ended, 0 to 180 to 360 degrees, so a
        // full turn takes 0.32 seconds without a jump back.
        Engine::Tweens::LocalRotate(*brickTransform, {0, 0, 180}, HALF_TURN_SECONDS)
            .SetRelative()
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Incremental);
    }
}

Engine::Transform& BrickEffectPool::Get(Engine::Transform* parent, bool defaultActive) {
    Engine::Transform* brick = nullptr;
    // A queued reference can be empty by now, so such entries are dropped until a live brick turns
    // up or the queue runs out.
    while (!inactiveObjects.empty() && !brick) {
        brick = inactiveObjects.front().Get();
        inactiveObjects.pop_front();
    }
    Engine::Object& holder = parent ? parent->GetObject() : GetObject();
    if (!brick) {
        brick = &Engine::Templates::Instantiate(prefab, &holder).GetTransform();
    }
    brick->GetObject().SetActive(defaultActive);
    brick->GetObject().SetParent(&holder, false);
    return *brick;
}

// Release a brick once per Get: a second entry in the queue would hand the same brick to two
// flights.
void BrickEffectPool::Release(Engine::Transform& brick) {
    brick.GetObject().SetParent(&GetObject(), false);
    brick.GetObject().SetActive(false);
    inactiveObjects.emplace_back(&brick);
}

void BrickEffectManager::OnUpdate() {
    if (spawnable) {
        return;
    }
    // Counted in frames, as the throttle means: the time scale adds up once a frame.
    spawnCounter += Engine::Time::Scale();
    // The counter runs only while the gate is closed. With a delay of 5, a time scale of 1 opens
    // it on the fifth update, 0.5 on the tenth, and 0 keeps it closed.
    if (spawnCounter >= spawnDelay) {
        spawnCounter = 0;
        spawnable = true;
    }
}

// When the gate is closed, or the pool or spawn location is missing, this returns without calling
// `onCompleteEffect`, so a caller can't count on the callback.
void BrickEffectManager::PlayBrickEffect(Engine::Transform& target, std::function<void()> onCompleteEffect) {
    BrickEffectPool* pool = BrickEffectPool::Instance.Get();
    if (!spawnable || !pool || !spawnLocation) {
        return;
    }
    if (targetLocation) {
        targetLocation->SetPosition(target.Position());
    }
    // Both bricks are requested inactive, so that position and scale are set before they appear.
    Engine::Transform& brick1 = pool->Get(nullptr, false);
    Engine::Transform& brick2 = pool->Get(nullptr, false);
    for (Engine::Transform* brick : {&brick1, &brick2}) {
        brick->SetPosition(spawnLocation->Position());
        brick->SetLocalScale(Vector3(START_SCALE));
        brick->GetObject().SetActive(true);
    }
    // The callback runs after the flight, when a brick or the pool may be gone, so it holds
    // references and looks the pool up again.
    Engine::Ref<Engine::Transform> first(&brick1);
    Engine::Ref<Engine::Transform> second(&brick2);
    DoBrickEffect(brick1, brick2, target.Position()).OnComplete([first, second, onCompleteEffect] {
        if (onCompleteEffect) {
            onCompleteEffect();
        }
        if (BrickEffectPool* bricks = BrickEffectPool::Instance.Get()) {
            for (const auto& brick : {first, second}) {
                if (brick) {
                    bricks->Release(*brick);
                }
            }
        }
    });
    spawnable = false;
}

Engine::Sequence BrickEffectManager::DoBrickEffect(Engine::Transform& brick1, Engine::Transform& brick2,
                                                   Vector3 destination) {
    const Vector3 start = brick1.Position();
    // The middle point lies 70% of the way across but only 30% of the way in depth: x from 0 to
    // 100 gives 70, z from 0 to 100 gives 30.
    const float across = 0.3f * start.x + 0.7f * destination.x;
    const float depth = 0.7f * start.z + 0.3f * destination.z;
    const float height = start.y + UNIT;
    const float side = (Engine::Random::Range(-2, 2) < 0 ? -0.4f : 0.4f) * UNIT;
    const int swerve = Engine::Random::Range(-1, 2);
    const Vector3 firstMiddle{across + side, height, depth};
    // With side at 76.8, a swerve of 0 mirrors the second brick to across - 76.8, while 1 puts it
    // at across + 134.4, on the first brick's side but further out.
    const Vector3 secondMiddle = swerve == 0 ? Vector3{across - side, height, depth}
                                             : Vector3{across + side + 0.3f * UNIT * swerve, height, depth};

    Engine::Sequence flight;
    auto fly = [&](Engine::Transform& brick, Vector3 middle) {
        Engine::Tween path = Engine::Tweens::Path(brick, {brick.Position(), middle, destination}, FLIGHT_SECONDS,
                                                  Engine::PathType::CatmullRom);
        Engine::Tween shrink = Engine::Tweens::Scale(brick, 0, SHRINK_SECONDS);
        if (!moveEasingCurve.Empty()) {
            path.SetEase(moveEasingCurve);
        }
        if (!scaleEasingCurve.Empty()) {
            shrink.SetEase(scaleEasingCurve);
        }
        // Both go in at 0, so the bricks move and shrink together. The shrink ends at 0.8 seconds,
        // before the path does at 1.0.
        flight.Insert(0, path);
        flight.Insert(0, shrink);
    };
    fly(brick1, firstMiddle);
    fly(brick2, secondMiddle);
    flight.Insert(IMPACT_AT_SECONDS, Blink());
    flight.SetLink(*this);
    return flight;
}

Engine::Sequence BrickEffectManager::Blink() {
    Engine::Sequence blink;
    if (!targetLocation) {
        return blink;
    }
    Engine::Transform& flash = *targetLocation;
    // The marker is switched on when playback reaches this step, not when the sequence is built;
    // in a flight that is 0.6 seconds in. It grows and shrinks over 0.27 seconds and stays active
    // at scale 0.
    blink.AppendCallback([&flash] {
        flash.GetObject().SetActive(true);
        flash.SetLocalScale(Vector3(0.4f));
    });
    blink.Append(Engine::Tweens::Scale(flash, 1, 0.12f).SetEase(Engine::Ease::OutQuad));
    blink.Append(Engine::Tweens::Scale(flash, 0, 0.15f).SetEase(Engine::Ease::InQuad));
    return blink;
}

Engine::Sequence BrickEffectManager::DoBounceTarget(Engine::Transform& target, float from, float to) {
    Engine::Sequence bounce;
    // A target already being tweened gets an empty sequence, so bounces don't pile up. Otherwise
    // the scale goes to `to` and back to `from` in 0.1 seconds.
    if (Engine::Tweens::IsTweening(target)) {
        return bounce;
    }
    bounce.Append(Engine::Tweens::Scale(target, to, 0.05f).SetEase(Engine::Ease::OutQuad));
    bounce.Append(Engine::Tweens::Scale(target, from, 0.05f).SetEase(Engine::Ease::InQuad));
    bounce.SetTarget(target);
    return bounce;
}

}  // namespace Tavimo::Runtime::BrickEffect
