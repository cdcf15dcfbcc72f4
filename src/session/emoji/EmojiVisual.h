#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/world/Animation.h"
#include "framework/pools/PoolManagerInGame.h"

#include <vector>

namespace Tavimo::Runtime {

struct EmojiElementData;

/// One face of a reaction: it pops in, drifts up through its waypoints with some jitter and fades out. Pooled by
/// `EmojiVisualPool`.
class EmojiVisual : public Engine::Component {
public:
    static constexpr float SHOW_SECONDS = 0.35f;
    /// The longest fade is this many times `fadeTime`.
    static constexpr float FADE_SPREAD = 1.35f;

    /// Shows `element`'s face, fully opaque, and starts its clip.
    void Setup(const EmojiElementData& element);
    /// Pop-in, flight and fade, all from time 0; `duration` long. Owned by this visual's transform.
    Engine::Sequence DoAnim();

    float Duration() const { return duration; }

protected:
    void OnDisable() override;

private:
    Engine::AnimationCurve curve;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::World::Animation> animator;
    /// Local positions, in the order they are flown through.
    std::vector<Engine::Vector3> flyPositions;
    float fadeTime = 0.25f;
    float duration = 0.5f;
    Engine::Vector2 rangeX{-5, 5};
    Engine::Vector2 rangeY{1, 10};

    DESCRIBE(EmojiVisual, (), (curve, icon, animator, flyPositions, fadeTime, duration, rangeX, rangeY))
};

/// The scene's visuals of the reactions.
class EmojiVisualPool : public PrefabPoolInGame<EmojiVisual> {
    DESCRIBE(EmojiVisualPool, (PrefabPoolInGame<EmojiVisual>), ())
};

}  // namespace Tavimo::Runtime
