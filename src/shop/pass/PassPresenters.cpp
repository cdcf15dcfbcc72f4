/*
 * Shows the rewards of the pass and plays the label that rises when one is claimed. A presenter's
 * `SetupInfo` writes the gift's text and keeps a copy in `textReward`, so it has to run before
 * `DoRewardEffect`. That method borrows a `PassRewardDisplay` from a pool, gives it the
 * presenter's icon and text, and wraps its animation in a sequence that returns the label at the
 * end. `RegisterPassPresenters` makes the components known by name and ties each gift type to its
 * presenter.
 */
#include "shop/pass/PassPresenters.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/buildings/BrickGift.h"
#include "home/profile/FrameGift.h"
#include "rewards/effects/PresentUtility.h"
#include "rewards/effects/RewardEffectLayer.h"

namespace Tavimo::Runtime::Iap {
namespace {

/// World units the label rises.
constexpr float RISE_HEIGHT = 100;

}  // namespace

// Labels are pooled, so scale, position, text and opacity are set again for each showing. The
// position has to be set before `DoEffect`, which measures the rise from it.
Engine::Sequence PassRewardDisplay::Display(const std::string& imageDisplay, const std::string& content,
                                            const Engine::Transform& owner, float duration) {
    GetTransform().SetLocalScale({0, 0, 0});
    GetTransform().SetPosition(owner.Position());
    if (image && !imageDisplay.empty()) {
        image->SetSprite(imageDisplay);
    }
    if (text) {
        text->SetText(content);
    }
    // The previous showing faded the image and text to alpha 0; without this a reused label would
    // stay invisible.
    ResetColor();
    return DoEffect(duration);
}

void PassRewardDisplay::ResetColor() {
    // The casts to the common base let both parts share one loop. Only alpha changes, so the tint
    // of the template is kept.
    for (Engine::UI::Graphic* graphic :
         {static_cast<Engine::UI::Graphic*>(image.Get()), static_cast<Engine::UI::Graphic*>(text.Get())}) {
        if (graphic) {
            Engine::Color color = graphic->GetColor();
            color.a = 1;
            graphic->SetColor(color);
        }
    }
}

Engine::Sequence PassRewardDisplay::DoEffect(float duration) {
    // Cleared before the tweens are built, so that `OnDisable` can tell a running label from a
    // finished one.
    tweenCompleted = false;
    Engine::Transform& label = GetTransform();
    Engine::Sequence sequence;
    sequence.Append(Presenter::PresentUtility::Show(label, duration, scale, Engine::Ease::OutCubic));
    // The target is absolute: a label that starts at y 40 ends at y 140.
    sequence.Join(
        Engine::Tweens::MoveY(label, label.Position().y + RISE_HEIGHT, duration).SetEase(Engine::Ease::OutSine));
    const float fade = fadeTimeRate * duration;
    // The interval and the fade add up to one `duration`. With a rate of 0.4 and 0.35 seconds, the
    // interval is 0.21 and the fade 0.14.
    sequence.AppendInterval((1 - fadeTimeRate) * duration);
    if (image) {
        sequence.Join(Engine::Tweens::Fade(image->ColorProperty(), 0, fade).SetEase(Engine::Ease::InCubic));
    }
    if (text) {
        sequence.Join(Engine::Tweens::Fade(text->ColorProperty(), 0, fade).SetEase(Engine::Ease::InCubic));
    }
    const Engine::Ref<PassRewardDisplay> self(this);
    sequence.AppendCallback([self] {
        // Checked because the label may be gone by the time the callback runs.
        if (self) {
            self->tweenCompleted = true;
        }
    });
    // `OnDisable` kills by this same transform, so the target must match it.
    sequence.SetTarget(label);
    return sequence;
}

void PassRewardDisplay::OnDisable() {
    // After a full run the flag is already set when the presenter's callback releases the label,
    // so being switched off at that point kills nothing.
    if (!tweenCompleted) {
        Engine::Tweens::Kill(GetTransform());
    }
}

}  // namespace Tavimo::Runtime::Iap

namespace Tavimo::Runtime::Presenter {
namespace {

/// Seconds a claimed reward's label takes to grow and rise.
constexpr float LABEL_SECONDS = 0.35f;

void Write(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

// Gives back an empty sequence when there is no pool or the pool has no label to lend, so a claim
// then goes on without the effect.
template <class T>
Engine::Sequence MonoPassPresenter<T>::DoRewardEffect() {
    auto* pool = PoolManagerInGame<Iap::PassRewardDisplay>::Instance();
    RewardEffectLayer* layer = RewardEffectLayer::Instance();
    Iap::PassRewardDisplay* display = pool ? pool->Get(layer ? &layer->GetTransform() : nullptr) : nullptr;
    if (!display) {
        return {};
    }
    // Without an `effectStart` in the template the label rises from the presenter itself.
    const Engine::Transform& start = effectStart ? *effectStart : this->GetTransform();
    Engine::Sequence sequence = display->Display(icon ? icon->SpriteKey() : "", textReward, start, LABEL_SECONDS);
    const Engine::Ref<Iap::PassRewardDisplay> shown(display);
    // Completing the presenter's tweens completes the label's as well, and hands it back.
    Engine::Sequence bound;
    bound.Append(sequence);
    bound.AppendCallback([shown] {
        // The pool is looked up again rather than captured, since it or the label may be gone when
        // the animation ends.
        if (auto* pool = PoolManagerInGame<Iap::PassRewardDisplay>::Instance(); shown && pool) {
            pool->Release(*shown);
        }
    });
    bound.SetTarget(this->GetTransform());
    return bound;
}

template <class T>
void MonoPassPresenter<T>::OnDisable() {
    // Completing, unlike killing, still runs the callback that releases the label, so a presenter
    // hidden midway does not keep it out of the pool.
    Engine::Tweens::Complete(this->GetTransform());
}

void CoinPassPresenter::SetupInfo(const std::shared_ptr<CoinGift>& reward) {
    SetText("x" + reward->ToText());
    if (icon) {
        const std::string sprite = GetIcon(reward->CoinValue());
        if (!sprite.empty()) {
            icon->SetSprite(sprite);
        }
    }
    // Read back from the label, so the rising text is the same as the one on the track, "x50" for
    // a gift text of "50". Without a label it is empty.
    textReward = coinText ? coinText->GetText() : "";
}

void CoinPassPresenter::SetText(const std::string& text) {
    Write(coinText, text);
}

// Picks the last entry whose `minValue` the value reaches. With entries at 0, 100 and 500, a value
// of 250 gives the second and 500 the third. The entries must be in ascending order, because the
// scan stops at the first one above the value. A value below the first entry still gets that
// entry, and an empty list gives an empty key, which leaves the icon alone.
std::string CoinPassPresenter::GetIcon(int value) const {
    if (iconSprites.empty()) {
        return {};
    }
    size_t kept = 0;
    // Testing `kept + 1` against the size first keeps the look-ahead inside the list.
    while (kept + 1 < iconSprites.size() && iconSprites[kept + 1].minValue <= value) {
        ++kept;
    }
    return iconSprites[kept].sprite;
}

void AddHeartPassPresenter::SetupInfo(const std::shared_ptr<Reward::AddHeartGift>& reward) {
    // Lives appear as the bare text, without the "x" that coins and boosters carry.
    SetText(reward->ToText());
    textReward = amountText ? amountText->GetText() : "";
}

void AddHeartPassPresenter::SetText(const std::string& text) {
    Write(amountText, text);
}

void InfHeartPassPresenter::SetupInfo(const std::shared_ptr<Reward::InfHeartGift>& reward) {
    // A gift text of "30" reads "30 mins".
    SetText(reward->ToText() + " mins");
    textReward = timeMinutesText ? timeMinutesText->GetText() : "";
}

void InfHeartPassPresenter::SetText(const std::string& text) {
    Write(timeMinutesText, text);
}

template <class T>
void PowerUpPassPresenter<T>::SetupInfo(const std::shared_ptr<T>& reward) {
    SetText("x" + reward->ToText());
    // The base depends on `T`, so its member is found only through `this->`.
    this->textReward = amountText ? amountText->GetText() : "";
}

template <class T>
void PowerUpPassPresenter<T>::SetText(const std::string& text) {
    Write(amountText, text);
}

// The template bodies are in this source file, so the types used elsewhere have to be instantiated
// here. A new booster needs a line in this list as well as a component and a gift entry in
// `RegisterPassPresenters`.
template class MonoPassPresenter<CoinGift>;
template class MonoPassPresenter<Reward::AddHeartGift>;
template class MonoPassPresenter<Reward::InfHeartGift>;
template class PowerUpPassPresenter<Reward::HammerGift>;
template class PowerUpPassPresenter<Reward::SwapGift>;
template class PowerUpPassPresenter<Reward::RefreshGift>;
template class PowerUpPassPresenter<Reward::UndoGift>;

}  // namespace Tavimo::Runtime::Presenter

namespace Tavimo::Runtime::Iap {

void RegisterPassPresenters() {
    using Engine::Types;
    using Presenter::AddHeartPassPresenter;
    using Presenter::CoinPassPresenter;
    using Presenter::InfHeartPassPresenter;
    Types::Component<PassRewardDisplay>("PassRewardDisplay");
    Types::Component<PassGiftRewardPool>("PassGiftRewardPool");
    // The only component here registered with an execution order of its own.
    Types::Component<TavimoPassPresentPool>("TavimoPassPresentPool", TavimoPassPresentPool::EXECUTION_ORDER);
    Types::Component<CoinPassPresenter>("CoinPassPresenter");
    Types::Component<AddHeartPassPresenter>("AddHeartPassPresenter");
    Types::Component<InfHeartPassPresenter>("InfHeartPassPresenter");
    Types::Component<HammerPassPresenter>("HammerPassPresenter");
    Types::Component<SwapPassPresenter>("SwapPassPresenter");
    Types::Component<RefreshPassPresenter>("RefreshPassPresenter");
    Types::Component<UndoPassPresenter>("UndoPassPresenter");
    RewardAttribute<PassPresenterAttribute>::Set<CoinGift, CoinPassPresenter>();
    // Bricks have no presenter of their own and use the coin one.
    RewardAttribute<PassPresenterAttribute>::Set<BrickGift, CoinPassPresenter>();
    RewardAttribute<PassPresenterAttribute>::Set<Reward::AddHeartGift, AddHeartPassPresenter>();
    RewardAttribute<PassPresenterAttribute>::Set<Reward::InfHeartGift, InfHeartPassPresenter>();
    RewardAttribute<PassPresenterAttribute>::Set<Reward::HammerGift, HammerPassPresenter>();
    RewardAttribute<PassPresenterAttribute>::Set<Reward::SwapGift, SwapPassPresenter>();
    RewardAttribute<PassPresenterAttribute>::Set<Reward::RefreshGift, RefreshPassPresenter>();
    RewardAttribute<PassPresenterAttribute>::Set<Reward::UndoGift, UndoPassPresenter>();
    // A frame on the track is the reward popup's own view, which flies to the player's badge.
    RewardAttribute<PassPresenterAttribute>::Set<AvatarFrameGift, FrameGiftPresenter>();
}

}  // namespace Tavimo::Runtime::Iap
