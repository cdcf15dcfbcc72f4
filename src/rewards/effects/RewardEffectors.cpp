/*
 * Builds the flights that carry a reward view, or coins in its place, to a counter. Each effector
 * assembles a sequence and returns it: the target position and the screen block are taken while
 * building, and landing work such as the flash, the counter update and the unblocking sits in
 * callbacks at the end. The coin burst is made of single coin flights, which in turn wrap a pooled
 * coin's own path.
 */
#include "rewards/effects/RewardEffectors.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/ISound.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/effects/EffectHelper.h"
#include "rewards/effects/PresentUtility.h"
#include "rewards/effects/RewardEffectLayer.h"
#include "rewards/hearts/IHeartSystem.h"

#include <algorithm>
#include <memory>

namespace Tavimo::Runtime::Presenter::RewardEffector {
namespace {

constexpr float COIN_VOLUME = 2;
constexpr float OWNER_HIDE_SECONDS = 0.2f;
constexpr float BURST_HIDE_SECONDS = 0.15f;
constexpr float HIDDEN_SCALE = 0.05f;
constexpr int BURST_MIN = 8;
constexpr int BURST_MAX = 10;
constexpr float BURST_START = 0.15f;
constexpr float BURST_SPACING = 0.1f;
constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 0.05f;
constexpr float SWELL = 1.2f;
constexpr float BACKSWING_SECONDS = 0.15f;
constexpr float BOOSTER_END_SCALE = 0.35f;

/// The screen blocker, held from a flight's making until its end. A flight cut short (killed, or left out of its
/// sequence because what it flies is gone) never reaches its last callback: it lets go when the flight is freed, so
/// the screen is never left blocked. Only the blocker it raised is lowered; a later scene's is left alone.
class Hold {
public:
    Hold() : blocker(Runtime::UI::BlockUI::Instance()) {
        if (blocker) {
            blocker->Block();
        }
    }
    // A copy would lower the same blocker twice.
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { Release(); }

    void Release() {
        if (Runtime::UI::BlockUI* raised = blocker.Get()) {
            // Cleared before unlocking, so a second call, such as the destructor's after the
            // landing callback, does nothing.
            blocker = nullptr;
            raised->Unlock();
        }
    }

private:
    Engine::Ref<Runtime::UI::BlockUI> blocker;
};

/// Blocks the screen now, until the returned callback runs or is destroyed unrun.
std::function<void()> Block() {
    // `std::function` needs a copyable callable, so the hold is shared: copies of the callback
    // refer to one block, released by the first call or when the last copy is destroyed.
    return [hold = std::make_shared<Hold>()] { hold->Release(); };
}

Engine::Vector3 PositionOf(const Engine::Ref<Engine::Transform>& target) {
    return target ? target->Position() : Engine::Vector3(0, 0, 0);
}

/// Back to scale 1, then a short pulse.
void Pulse(Engine::Transform& target) {
    // Burst coins land about 0.1 s apart and a pulse lasts 0.1 s, so a new pulse may catch the
    // target mid-swell; the reset gives each the same start.
    target.SetLocalScale({1, 1, 1});
    Engine::Sequence pulse;
    pulse.SetTarget(target);
    pulse.Append(Engine::Tweens::Scale(target, PULSE_SCALE, PULSE_SECONDS));
    pulse.Append(Engine::Tweens::Scale(target, 1, PULSE_SECONDS));
}

}  // namespace

// The coin's position is read here, so it must be placed before the call. The path starts up to 50
// units to either side, dips, then goes to `targetPos`. Timeline: grow 0 to 0.1, fade 0 to 0.2,
// dip 0.05 to 0.25, rest until 0.45, final move until 0.7 s.
Engine::Sequence CoinEffect::DoEffect(Engine::Vector3 targetPos) {
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 p0 = transform.Position() + Engine::Vector3(Engine::Random::Range(-50.0f, 50.0f), 0, 0);
    const Engine::Vector3 p1 =
        p0 + Engine::Vector3(Engine::Random::Range(-30.0f, -10.0f), Engine::Random::Range(-80.0f, -40.0f), 0);
    Engine::Sequence flight;
    flight.SetLink(*this);
    const Engine::Ref<CoinEffect> self(this);
    // A coin from the pool carries the scale and alpha its last flight left, so both are reset
    // when the flight starts.
    flight.AppendCallback([self, p0] {
        if (!self) {
            return;
        }
        self->GetTransform().SetLocalScale({0, 0, 0});
        self->GetTransform().SetPosition(p0);
        if (self->image) {
            Engine::Color color = self->image->GetColor();
            color.a = 0.3f;
            self->image->SetColor(color);
        }
    });
    flight.Append(Engine::Tweens::Scale(transform, 1, 0.1f));
    if (image) {
        flight.Join(Engine::Tweens::Fade(image->ColorProperty(), 1, 0.2f));
    }
    flight.Insert(0.05f, Engine::Tweens::Move(transform, p1, 0.2f).SetEase(Engine::Ease::InOutCubic));
    flight.AppendInterval(0.2f);
    flight.Append(Engine::Tweens::Move(transform, targetPos, 0.25f).SetEase(Engine::Ease::InBack));
    flight.AppendCallback([self] {
        if (!self) {
            return;
        }
        if (!self->coinAudio.empty()) {
            Brackwell::Runtime::Service<Brackwell::Runtime::ISound>::Impl().Play(self->coinAudio, COIN_VOLUME);
        }
        if (auto* pool = PoolManagerInGame<CoinEffect>::Instance()) {
            pool->Release(*self);
        }
    });
    return flight;
}

Engine::Sequence CoinRewardEffector::DoEffect(Engine::Transform& effectorOwner, Engine::Vector3 targetPos) {
    Engine::Sequence flight;
    auto* pool = PoolManagerInGame<CoinEffect>::Instance();
    auto* layer = RewardEffectLayer::Instance();
    // The layer is preferred as parent; without it the coin flies beside the owner. With no coin
    // to be had, the flight is only the owner's shrinking.
    CoinEffect* coin = pool ? pool->Get(layer ? &layer->GetTransform() : effectorOwner.Parent()) : nullptr;
    auto unlock = Block();
    flight.Append(PresentUtility::Hide(effectorOwner, OWNER_HIDE_SECONDS, HIDDEN_SCALE, Engine::Ease::InBack));
    if (coin) {
        // Placed before `DoEffect` reads the position, then kept off until the owner has shrunk
        // away, 0.2 s in.
        coin->GetTransform().SetPosition(effectorOwner.Position());
        coin->GetObject().SetActive(false);
        Engine::Ref<CoinEffect> kept(coin);
        flight.AppendCallback([kept] {
            if (kept) {
                kept->GetObject().SetActive(true);
            }
        });
        flight.Append(coin->DoEffect(targetPos));
    }
    flight.AppendCallback(std::move(unlock));
    return flight;
}

Engine::Sequence CoinRewardEffector::DoEffect(Engine::Transform& effectorOwner) {
    return DoEffect(effectorOwner, PositionOf(target));
}

Engine::Sequence CoinRewardEffector::DoEffect(Engine::Transform& effectorOwner, int addAmount) {
    ICoinManager& coins = Brackwell::Runtime::Service<ICoinManager>::Impl();
    const int final = coins.CurrentCoin();
    Engine::Sequence burst;
    burst.Append(PresentUtility::Hide(effectorOwner, BURST_HIDE_SECONDS, HIDDEN_SCALE, Engine::Ease::InBack));
    if (!target) {
        // Nothing to fly to: the counters still end on the stored balance.
        burst.AppendCallback([final] { Brackwell::Runtime::Service<ICoinManager>::Impl().OnCoinChange(final); });
        return burst;
    }
    auto unlock = Block();
    // The upper bound is exclusive, giving 8 to 10; the loop below runs once more, for the coin
    // that carries the exact total.
    const int n = Engine::Random::Range(BURST_MIN, BURST_MAX + 1);
    // The stored balance already includes the amount, so counting starts below it. With 1000
    // stored, 100 added and `n` = 8 the step is 12: the counters show 912, 924 and so on to 996,
    // and the ninth coin shows 1000. An amount smaller than `n` gives a step of 0, and the last
    // coin shows the whole gain.
    int shown = final - addAmount;
    const int step = addAmount / n;
    const Engine::Vector3 targetPos = target->Position();
    // Copied along with the position, so the pulse stays on the counter the coins fly to even if
    // the static target changes during the burst.
    const Engine::Ref<Engine::Transform> landing = target;
    for (int i = 0; i <= n; ++i) {
        const int value = i == n ? final : std::min(shown + step, final);
        shown = value;
        Engine::Sequence one;
        // The jitter is at most half a spacing either way: the first coin waits 0.10 to 0.20 s,
        // the second 0.20 to 0.30 s. Neighbouring windows meet but do not overlap, so the coins
        // set off in the order of their values.
        one.AppendInterval(BURST_START + (static_cast<float>(i) + Engine::Random::Range(-0.5f, 0.5f)) * BURST_SPACING);
        one.Append(DoEffect(effectorOwner, targetPos));
        one.AppendCallback([landing, value] {
            if (landing) {
                EffectHelper::BlinkImpactEffect(*landing, 1);
                Pulse(*landing);
            }
            Brackwell::Runtime::Service<ICoinManager>::Impl().OnCoinChange(value);
        });
        burst.Insert(0, one);
    }
    // Appended after the inserts, so it runs once the last coin has landed.
    burst.AppendCallback(std::move(unlock));
    return burst;
}

// Two steps of `duration` each, 1.2 s with the default: the swell to 1.2 times the scale found
// here, then the swoop while scaling to `targetScale`.
Engine::Sequence HeartRewardEffector::DoEffect(Engine::Transform& effectorOwner, Engine::Vector3 targetPos) {
    auto unlock = Block();
    Engine::Sequence flight;
    flight.SetLink(effectorOwner);
    flight.Append(Engine::Tweens::Scale(effectorOwner, effectorOwner.LocalScale() * SWELL, duration)
                      .SetEase(Engine::Ease::OutBack));
    flight.Append(Engine::Tweens::Scale(effectorOwner, targetScale, duration).SetEase(Engine::Ease::OutBack));
    flight.Join(Engine::Tweens::Move(effectorOwner, targetPos, duration).SetEase(Engine::Ease::InQuint));
    Engine::Ref<Engine::Transform> owner(&effectorOwner);
    flight.AppendCallback([owner, unlock] {
        unlock();
        if (owner) {
            // The flash sits beside the owner under its parent, so switching the owner off does
            // not hide it.
            EffectHelper::BlinkImpactEffect(*owner, 1);
            owner->GetObject().SetActive(false);
        }
        Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().OnUpdateData();
    });
    return flight;
}

Engine::Sequence HeartRewardEffector::DoEffect(Engine::Transform& effectorOwner) {
    return DoEffect(effectorOwner, PositionOf(target));
}

Engine::Sequence ItemInGameRewardEffector::DoEffect(Engine::Transform& effectorOwner, Engine::Vector3 targetPos) {
    const Engine::Vector3 start = effectorOwner.Position();
    auto unlock = Block();
    Engine::Sequence flight;
    flight.SetLink(effectorOwner);
    // The button is the current target, whatever `targetPos` the caller passed; bringing it to
    // scale 1 delays the backswing by 0.05 s.
    if (Engine::Transform* button = Target()) {
        flight.Append(Engine::Tweens::Scale(*button, 1, PULSE_SECONDS));
    }
    // Directly away from the target: going from x 100 to x 600 with 0.14, the view first moves to
    // 100 - 500 * 0.14 = 30.
    flight.Append(Engine::Tweens::Move(effectorOwner, start + (start - targetPos) * backValue, BACKSWING_SECONDS));
    flight.Append(Engine::Tweens::Move(effectorOwner, targetPos, duration).SetEase(Engine::Ease::InQuad));
    flight.Join(PresentUtility::Hide(effectorOwner, duration, BOOSTER_END_SCALE, Engine::Ease::InBack));
    Engine::Ref<Engine::Transform> owner(&effectorOwner);
    flight.AppendCallback([owner, unlock] {
        if (owner) {
            EffectHelper::BlinkImpactEffect(*owner, 1);
        }
        unlock();
    });
    return flight;
}

Engine::Sequence ItemInGameRewardEffector::DoEffect(Engine::Transform& effectorOwner) {
    Engine::Transform* button = Target();
    return DoEffect(effectorOwner, button ? button->Position() : Engine::Vector3(0, 0, 0));
}

}  // namespace Tavimo::Runtime::Presenter::RewardEffector
