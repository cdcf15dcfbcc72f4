#pragma once

#include "engine/records/Json.h"
#include "engine/tweens/Sequence.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <vector>

class IPresenter;

namespace Tavimo::Runtime::Presenter {

/// A full-screen layer above the popups, where claimed rewards wait and from where they fly to their counters.
class RewardEffectLayer : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<RewardEffectLayer> {
public:
    /// Moves the views here, keeping their places on screen, to fly with the next `ShowEffectPresenters`.
    void MoveToLayer(const std::vector<IPresenter*>& presenters);
    /// Flies every waiting view, the last first and each earlier one `interval` later; empty with none waiting.
    Engine::Sequence ShowEffectPresenters(float interval);

private:
    std::vector<IPresenter*> presentersInLayer;

    DESCRIBE(RewardEffectLayer, (), ())
};

}  // namespace Tavimo::Runtime::Presenter
