/*
 * Holds one batch of reward views between two calls: the first reparents and remembers them, the
 * second turns them into a single staggered sequence and forgets them.
 */
#include "rewards/effects/RewardEffectLayer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "rewards/presenters/IPresenter.h"

namespace Tavimo::Runtime::Presenter {

void RewardEffectLayer::MoveToLayer(const std::vector<IPresenter*>& presenters) {
    for (IPresenter* presenter : presenters) {
        presenter->Transform().GetObject().SetParent(&GetObject(), true);
    }
    presentersInLayer = presenters;
}

Engine::Sequence RewardEffectLayer::ShowEffectPresenters(float interval) {
    Engine::Sequence flights;
    flights.SetLink(*this);
    // Taken out of the member first, so a batch flies once.
    const std::vector<IPresenter*> presenters = std::move(presentersInLayer);
    presentersInLayer.clear();
    const size_t count = presenters.size();
    for (size_t i = 0; i < count; ++i) {
        // With three views and an interval of 0.1 the last starts at 0, the middle one at 0.1 and
        // the first at 0.2.
        flights.Insert(static_cast<float>(count - 1 - i) * interval, presenters[i]->DoRewardEffect());
    }
    return flights;
}

}  // namespace Tavimo::Runtime::Presenter
