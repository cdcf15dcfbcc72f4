/*
 * Replays pass experience on a progress bar and keeps a badge count beside it. Each enable copies
 * the stored record into fields, turns the tier costs into running ranges, draws the state last
 * shown and then queues one tween per tier up to the current experience. FetchData has to run
 * before SetupVisual, which reads the ranges and indexes it fills. The tweens are targeted at the
 * icon's transform, so a tap, a disable or an expiry can end them together.
 */
#include "shop/pass/TavimoPassIcon.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/popups/PopUpKinds.h"
#include "net/data/Database.h"
#include "rewards/effects/EffectHelper.h"
#include "rewards/effects/PresentUtility.h"
#include "shop/pass/TavimoPass.h"
#include "shop/pass/TavimoPassManager.h"

#include <cmath>

namespace Tavimo::Runtime {

void TavimoPassIcon::CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) {
    if (Available()) {
        if (onAvailable) {
            onAvailable();
        }
    } else if (onUnavailable) {
        onUnavailable();
    }
}

bool TavimoPassIcon::Available() const {
    return Iap::TavimoPass::LevelAvailable();
}

void TavimoPassIcon::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    // Ended before the badge is hidden, so that whatever the finishing tweens do to the badge,
    // hidden is its last state.
    Engine::Tweens::Complete(GetTransform());
    if (tagObject) {
        tagObject->SetActive(false);
    }
    if (Brackwell::Runtime::IPopUp* popUp = Brackwell::Runtime::PopUpKinds::Get(openPopUp, false)) {
        Brackwell::Runtime::DoShow(*popUp);
    }
}

void TavimoPassIcon::OnEnable() {
    // An ended season is renewed in the store first, because the fetch below copies whatever
    // record it finds there.
    if (Platform::Clock::UtcNow() > Iap::ExpiredDay(Database::TavimoPass())) {
        Iap::TavimoPassManager::Instance().FetchData();
    }
    FetchData();
    SetupVisual();
    if (monoCountdown) {
        monoCountdown->RegistryExpireTime(*this, [this] { OnExpireTime(); });
    }
}

void TavimoPassIcon::OnDisable() {
    Engine::Tweens::Complete(GetTransform());
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
}

// The manager goes first so that the copy below sees the renewed record. The replay queued from
// the old numbers is killed before the fields are rebuilt.
void TavimoPassIcon::OnExpireTime() {
    Iap::TavimoPassManager::Instance().FetchData();
    Engine::Tweens::Kill(GetTransform());
    FetchData();
    SetupVisual();
}

// Tiers costing 10, 20 and 30 become the ranges 0-10, 10-30 and 30-60. An index counts the tiers
// completed, and landing exactly on an end completes that tier: 30 experience gives index 2.
void TavimoPassIcon::FetchData() {
    const Iap::TavimoPassGameData record = Database::TavimoPass();
    recentExpInIcon = record.recentExpInIcon;
    recentExp = record.recentExp;
    targetExp = record.currentExp;
    recentIndexInIcon = recentIndex = 0;
    cellData.clear();
    int sum = 0;
    const auto& tiers = Iap::TavimoPassManager::Instance().TavimoPassData().itemsPassData;
    for (size_t i = 0; i < tiers.size(); ++i) {
        sum += tiers[i]->Exp;
        cellData.push_back({tiers[i], sum - tiers[i]->Exp, sum, static_cast<int>(i)});
        if (recentExpInIcon >= sum) {
            recentIndexInIcon = static_cast<int>(i) + 1;
        }
        if (recentExp >= sum) {
            recentIndex = static_cast<int>(i) + 1;
        }
    }
}

void TavimoPassIcon::SetupVisual() {
    SetupStartVisual();
    if (recentExpInIcon != targetExp) {
        IncreaseProgress();
    }
}

void TavimoPassIcon::SetFill(float amount) {
    if (fill) {
        fill->SetFillAmount(amount);
    }
}

// With 18 shown in the range 10-30, the bar stands at 8 / 20 = 0.4. An index past the last tier,
// or an empty tier list, draws a full bar.
void TavimoPassIcon::SetupStartVisual() {
    if (static_cast<size_t>(recentIndexInIcon) >= cellData.size()) {
        SetFill(1);
    } else {
        const ItemPassExtendData& tier = cellData[static_cast<size_t>(recentIndexInIcon)];
        SetFill(static_cast<float>(recentExpInIcon - tier.StartExp) / static_cast<float>(tier.ItemPassData->Exp));
    }
    SetupTag(recentIndexInIcon);
}

// The badge shows completed tiers beyond recentIndex: index 3 with recentIndex 1 gives 2.
void TavimoPassIcon::SetupTag(int index) {
    const int count = index - recentIndex;
    if (countNew) {
        countNew->SetText(std::to_string(count));
    }
    // A badge already in the wanted state is left alone, so the pop-in does not restart at each
    // tier of a replay.
    if (!tagObject || tagObject->ActiveSelf() == (count > 0)) {
        return;
    }
    if (count <= 0) {
        tagObject->SetActive(false);
        return;
    }
    Presenter::PresentUtility::Show(tagObject->GetTransform(), 0.2f, 1, Engine::Ease::OutBack)
        .SetTarget(GetTransform());
}

// The loop moves recentExpInIcon and recentIndexInIcon to their final values at once, while the
// tweens play later from copies. From 5 to 45 over costs 10, 20 and 30, it queues 5-10, 10-30 and
// 30-45 and leaves the index at 2.
void TavimoPassIcon::IncreaseProgress() {
    Engine::Sequence sequence;
    sequence.AppendInterval(0.5f);
    float wait = 0;
    while (static_cast<size_t>(recentIndexInIcon) < cellData.size()) {
        const ItemPassExtendData& tier = cellData[static_cast<size_t>(recentIndexInIcon)];
        const int target = std::min(tier.TargetExp, targetExp);
        if (target >= recentExpInIcon) {
            // This pause was set by the previous step, so it falls between two tiers and not
            // before the first.
            if (wait > 0) {
                sequence.AppendInterval(wait);
            }
            sequence.Append(IncreaseSingleTask(tier, recentExpInIcon, target, durationSingleTask, wait));
            recentExpInIcon = target;
            if (targetExp < tier.TargetExp) {
                break;
            }
        }
        ++recentIndexInIcon;
    }
    const Engine::Ref<TavimoPassIcon> self(this);
    // Needed after the last step, since steps pass their own tier's index: finishing three tiers
    // ends on index 3, but the third step showed 2. The record is read afresh here, keeping
    // changes stored during the replay.
    sequence.AppendCallback([self] {
        if (!self) {
            return;
        }
        self->SetupTag(self->recentIndexInIcon);
        Iap::TavimoPassGameData record = Database::TavimoPass();
        record.recentExpInIcon = record.currentExp;
        Database::SetTavimoPass(record);
    });
    sequence.SetTarget(GetTransform());
}

Engine::Sequence TavimoPassIcon::IncreaseSingleTask(const ItemPassExtendData& tier, int value, int target,
                                                    float duration, float& wait) {
    wait = target >= tier.TargetExp ? waitTime : 0;
    const float exp = static_cast<float>(tier.ItemPassData->Exp);
    // Time follows the share of the tier covered: 10 of 20 at 0.35 takes 0.175 seconds. Equal
    // values occur when the target is exactly a tier's end; the next tier then gets a brief step
    // that shows its bar empty.
    const float time = value == target ? 0.05f : static_cast<float>(target - value) * duration / exp;
    auto number = std::make_shared<float>(static_cast<float>(value));
    const Engine::Ref<TavimoPassIcon> self(this);
    // Copied out because the callbacks run later, when FetchData may have cleared the list that
    // holds the tier.
    const float start = static_cast<float>(tier.StartExp);
    const float reached = static_cast<float>(tier.TargetExp);
    const int index = tier.Index;
    Engine::Tween step = Engine::Tweens::To([number] { return *number; }, [number](float now) { *number = now; },
                                            static_cast<float>(target), time)
                             .SetEase(Engine::Ease::OutQuad)
                             .SetTarget(GetTransform());
    step.OnStart([self, index] {
        if (self) {
            self->SetupTag(index);
        }
    });
    step.OnUpdate([self, number, start, exp] {
        if (self) {
            self->SetFill((*number - start) / exp);
        }
    });
    step.OnComplete([self, number, start, exp, target, reached] {
        if (!self) {
            return;
        }
        self->SetFill((static_cast<float>(target) - start) / exp);
        // Blinks only for a tier filled to its end; the tolerance absorbs float rounding.
        if (std::abs(*number - reached) < 0.1f && self->blinkContainer) {
            Presenter::RewardEffector::EffectHelper::BlinkImpactEffect(*self->blinkContainer, 1);
        }
    });
    return Engine::Sequence().Append(step);
}

void RegisterPassIcon() {
    Engine::Types::Component<TavimoPassIcon>("TavimoPassIcon");
}

}  // namespace Tavimo::Runtime
