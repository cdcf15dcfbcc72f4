#include "social/leaderboard/LoadingCountdown.h"

#include "engine/scene/Object.h"

namespace Tavimo::Runtime::Leaderboard {

void LoadingCountdown::OnEnable() {
    if (loadingIcon) {
        loadingIcon->SetActive(true);
    }
    if (notifyText) {
        notifyText->SetActive(false);
    }
    // Routines end when the object is switched off, so a hidden panel never reaches the notice.
    StartRoutine(Count());
}

Engine::Routine LoadingCountdown::Count() {
    co_await Engine::Seconds(MaxLoadingSec);
    if (loadingIcon) {
        loadingIcon->SetActive(false);
    }
    if (notifyText) {
        notifyText->SetActive(true);
    }
}

}  // namespace Tavimo::Runtime::Leaderboard
