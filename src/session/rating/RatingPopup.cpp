/*
 * Keeps the chosen star count and draws it on the star buttons. A tap on a star climbs to the
 * parent popup, which repaints the whole row through `SetStar`; `Rate` then passes the stored
 * count to the provider and closes the prompt.
 */
#include "session/rating/RatingPopup.h"

#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "session/rating/RatingManager.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

void UIStar::Show() {
    if (innerStar) {
        innerStar->GetObject().SetActive(true);
    }
}

void UIStar::Hide() {
    if (innerStar) {
        innerStar->GetObject().SetActive(false);
    }
}

bool UIStar::IsShow() const {
    return innerStar && innerStar->GetObject().ActiveSelf();
}

void UIStar::Select() {
    if (auto* popup = GetObject().GetComponentInParent<RatingPopup>()) {
        popup->SetStar(number);
    }
}

// Indices start at 0 and counts at 1, so `stars` must be ordered from the left: a count of 3 fills
// indices 0 to 2 and empties the rest. A null entry is skipped but still takes up its position.
void RatingPopup::SetStar(int count) {
    star = count;
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) {
            continue;
        }
        if (static_cast<int>(i) < count) {
            stars[i]->Show();
        } else {
            stars[i]->Hide();
        }
    }
}

void RatingPopup::SetRatingProvider(IRatingProvider* provider) {
    ratingProvider = provider;
    // A provider that is a scene component may go with its scene while the prompt stays cached.
    providerAlive = dynamic_cast<Engine::Tracked*>(provider);
}

void RatingPopup::SetReward(int coins) {
    if (rewardText) {
        rewardText->SetText(fmt::format("+{}", coins));
    }
}

void RatingPopup::Rate() {
    const bool gone = dynamic_cast<Engine::Tracked*>(ratingProvider) && !providerAlive;
    IRatingProvider& provider =
        ratingProvider && !gone ? *ratingProvider : Brackwell::Runtime::Service<IRatingProvider>::Impl();
    provider.Rate(star);
    Hide();
}

void RatingPopup::Hide() {
    // An already inactive popup is not hidden a second time.
    if (GetObject().ActiveSelf()) {
        Brackwell::Runtime::PopUp::Hide(GetObject());
    }
}

}  // namespace Tavimo::Runtime
