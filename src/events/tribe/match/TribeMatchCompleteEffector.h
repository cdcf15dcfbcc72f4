#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Ease.h"
#include "session/effects/EffectChain.h"

namespace Engine::World {
class Camera;
}

namespace Tavimo::Runtime::Event::TribeBattle {

/// Plays the match's chains: after a won level (under an input block, ending in the next level), after a lost one
/// (ending in the same level again) and when the match clock has run out. A chain that is playing is not started
/// again by a second notice.
class TribeMatchCompleteEffector : public Engine::Component {
public:
    bool Playing() const { return playing; }

protected:
    void OnCreate() override;

private:
    void PlayBlocked(EffectChain* chain);

    Engine::Ref<EffectChain> winLevelEffectChain;
    Engine::Ref<EffectChain> loseLevelEffectChain;
    Engine::Ref<EffectChain> matchCompleteEffectChain;
    bool playing = false;

    DESCRIBE(TribeMatchCompleteEffector, (), (winLevelEffectChain, loseLevelEffectChain, matchCompleteEffectChain))
};

/// Ends the level after `delay` and loads the next match level, unless the match has ended. A match without
/// levels goes home.
class TribeNextLevel : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    float delay = 0;
    Engine::Audio winAudio;

    DESCRIBE(TribeNextLevel, (IEffectNode), (delay, winAudio))
};

/// Ends the level after `delay` and plays it again, unless the match has ended.
class TribeReplayLevel : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    float delay = 0;

    DESCRIBE(TribeReplayLevel, (IEffectNode), (delay))
};

/// Brings the camera (the main one, or `targetCamera`) back to the current level's own size over `duration`.
class TribeCameraResize : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    bool useMainCamera = true;
    Engine::Ref<Engine::World::Camera> targetCamera;
    float duration = 0.3f;
    Engine::Ease ease = Engine::Ease::OutQuad;

    DESCRIBE(TribeCameraResize, (IEffectNode), (useMainCamera, targetCamera, duration, ease))
};

}  // namespace Tavimo::Runtime::Event::TribeBattle
