/*
 * Plays one reaction face. Setup has to run before DoAnim on each use, because it restores what
 * the previous run changed; DoAnim then builds one sequence of pop-in, flight and fade, targeted
 * at the transform so that OnDisable can kill it.
 */
#include "session/emoji/EmojiVisual.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/world/Animation.h"
#include "rewards/effects/PresentUtility.h"
#include "session/emoji/EmojiData.h"

namespace Tavimo::Runtime {

void EmojiVisual::Setup(const EmojiElementData& element) {
    if (icon) {
        // DoAnim ends with the icon faded to alpha 0, so a reused visual would stay invisible
        // without this.
        Engine::Color color = icon->GetColor();
        color.a = 1;
        icon->SetColor(color);
        // An empty name leaves the icon's current picture in place.
        if (!element.sprite.empty()) {
            icon->SetSprite(element.sprite);
        }
    }
    if (animator) {
        if (!element.overrideAnimator.empty() && animator->Find(element.overrideAnimator)) {
            animator->playOnEnable = element.overrideAnimator;
            animator->Play(element.overrideAnimator);
        } else {
            // Keeps a clip from an earlier use from playing on under a face that has none.
            animator->Stop();
        }
    }
}

Engine::Sequence EmojiVisual::DoAnim() {
    Engine::Transform& transform = GetTransform();
    Engine::Sequence sequence;
    sequence.SetTarget(transform);
    sequence.SetLink(*this);
    sequence.Insert(0, Presenter::PresentUtility::Show(transform, SHOW_SECONDS, 1, Engine::Ease::OutBack));

    // The waypoints are local to the visual's parent, as the flight is; the path tween moves in world space.
    const float z = transform.Position().z;
    const Engine::Transform* parent = transform.Parent();
    std::vector<Engine::Vector3> path;
    path.reserve(flyPositions.size());
    for (const Engine::Vector3& point : flyPositions) {
        // Each waypoint gets its own jitter: with the default ranges, a point at (0, 100) lands at
        // x between -5 and 5 and y between 101 and 110.
        const Engine::Vector3 local{point.x + Engine::Random::Range(rangeX.x, rangeX.y),
                                    point.y + Engine::Random::Range(rangeY.x, rangeY.y), z};
        path.push_back(parent ? parent->TransformPoint(local) : local);
    }
    if (!path.empty()) {
        Engine::Tween flight = Engine::Tweens::Path(transform, std::move(path), duration, Engine::PathType::CatmullRom);
        if (!curve.Empty()) {
            flight.SetEase(curve);
        }
        sequence.Insert(0, flight);
    }

    if (icon) {
        // The fade is timed to end with the flight. With the defaults it lasts 0.25 to 0.3375 s,
        // so it starts between 0.25 and 0.1625 s; the max keeps a fade longer than `duration` from
        // starting before 0.
        const float fade = Engine::Random::Range(fadeTime, FADE_SPREAD * fadeTime);
        sequence.Insert(std::max(0.0f, duration - fade),
                        Engine::Tweens::Fade(icon->ColorProperty(), 0, fade).SetEase(Engine::Ease::InQuad));
    }
    return sequence;
}

void EmojiVisual::OnDisable() {
    Engine::Tweens::Kill(GetTransform());
}

}  // namespace Tavimo::Runtime
