/*
 * Fills the gift views and builds their flights. Setting up a view turns its gift into label text;
 * flying takes the effector's sequence through FlyAndRelease, which appends the return to the
 * pool. CoinAmin stands apart and loops a coin's sprites.
 */
#include "rewards/presenters/GiftPresenters.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

/// The view's own flight, after which it goes back to its pool.
template <class View>
Engine::Sequence FlyAndRelease(View& view, Engine::Sequence flight) {
    Engine::Sequence whole;
    whole.Append(flight);
    // The view may be destroyed during its flight; the reference then tests false and the release
    // is skipped.
    const Engine::Ref<View> self(&view);
    whole.AppendCallback([self] {
        if (self) {
            self->Release();
        }
    });
    return whole;
}

void Write(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void CoinPresenter::SetupInfo(const std::shared_ptr<CoinGift>& reward) {
    coinGift = reward;
    SetText(reward->ToText());
}

void CoinPresenter::SetText(const std::string& text) {
    Write(coinText, text);
}

Engine::Sequence CoinPresenter::DoRewardEffect() {
    // The amount comes from the gift of the last SetupInfo, not from the label, so SetText alone
    // never changes it; without a gift it is 0.
    return FlyAndRelease(*this, coinRewardEffector.DoEffect(GetTransform(), coinGift ? coinGift->CoinValue() : 0));
}

void CoinAmin::OnEnable() {
    StopRoutines();
    // Flip indexes the list and takes a remainder by its size, so it must not start on an empty
    // one.
    if (sprites.empty()) {
        return;
    }
    currentSprite = Engine::Random::Range(0, static_cast<int>(sprites.size()));
    StartRoutine(Flip());
}

Engine::Routine CoinAmin::Flip() {
    while (true) {
        if (image) {
            image->SetSprite(sprites[static_cast<size_t>(currentSprite)]);
        }
        // A rate of 30 waits 1/30 s; zero or less counts as 1 and waits a full second.
        co_await Engine::Seconds(1.0f / static_cast<float>(std::max(framePerSec, 1)));
        currentSprite = (currentSprite + 1) % static_cast<int>(sprites.size());
    }
}

namespace Tavimo::Runtime::Presenter {

void AddHeartPresenter::SetupInfo(const std::shared_ptr<Reward::AddHeartGift>& reward) {
    SetText(reward->ToText());
}

void AddHeartPresenter::SetText(const std::string& text) {
    Write(amountText, text);
}

Engine::Sequence AddHeartPresenter::DoRewardEffect() {
    return FlyAndRelease(*this, effector.DoEffect(GetTransform()));
}

void InfHeartPresenter::SetupInfo(const std::shared_ptr<Reward::InfHeartGift>& reward) {
    // Only this path adds the unit; text passed straight to SetText must carry its own.
    SetText(reward->ToText() + " mins");
}

void InfHeartPresenter::SetText(const std::string& text) {
    Write(timeMinutesText, text);
}

Engine::Sequence InfHeartPresenter::DoRewardEffect() {
    return FlyAndRelease(*this, effector.DoEffect(GetTransform()));
}

template <class T>
void PowerUpPresenter<T>::SetText(const std::string& text) {
    Write(amountText, text);
}

template <class T>
Engine::Sequence PowerUpPresenter<T>::DoRewardEffect() {
    if (!effector) {
        // The empty flight still ends in the release.
        return FlyAndRelease(*this, Engine::Sequence());
    }
    return FlyAndRelease(*this, effector->DoEffect(this->GetTransform()));
}

// The member templates are defined in this file, so a new gift kind needs its own line here to
// link.
template class PowerUpPresenter<Reward::HammerGift>;
template class PowerUpPresenter<Reward::SwapGift>;
template class PowerUpPresenter<Reward::RefreshGift>;
template class PowerUpPresenter<Reward::UndoGift>;

}  // namespace Tavimo::Runtime::Presenter
