/*
 * Shows a tier's reward for one lane and pays it out. Present leads to PresentReward, which takes
 * a gift view from the pool and picks a locked, claimed or available look; the look also sets
 * onClick, and so decides what a tap does. A claim passes through ClaimGift, which stores the
 * lane's flag, grants the gift and starts the animation. The lane classes supply the flag and
 * adjust the looks, putting an ad or a purchase in front of the claim.
 */
#include "shop/pass/TavimoPassItem.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "net/data/Database.h"
#include "rewards/effects/EffectHelper.h"
#include "rewards/effects/PresentUtility.h"
#include "rewards/presenters/IPresenter.h"
#include "shop/ads/AdNotify.h"
#include "shop/pass/PassPresenters.h"

namespace Tavimo::Runtime::Iap {
namespace {

using Presenter::PresentUtility;

constexpr const char* CLAIM_WHERE = "TavimoPass";

// Parts left unset in the scene are skipped, so callers need no checks of their own.
template <class T>
void SetShown(const Engine::Ref<T>& part, bool shown) {
    if (part) {
        part->GetObject().SetActive(shown);
    }
}

void Rescale(const Engine::Ref<Engine::UI::RectTransform>& part) {
    if (part) {
        part->SetLocalScale({1, 1, 1});
    }
}

}  // namespace

void TavimoPassItemBase::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    if (onClick) {
        // The action may replace itself.
        std::function<void()> action = onClick;
        action();
    }
}

void TavimoPassItemBase::PresentReward(const IRewardData& rewardData, bool isLock, int dataIndex) {
    GetObject().SetActive(true);
    // The old view goes back to the pool before the pointer to it is overwritten, as an item may
    // be presented many times.
    ReleaseGift();
    gift = rewardData.Gift();
    index = dataIndex;
    // Named after its lane and tier ("FreeItem3"), so that a test can reach it.
    if (laneName.empty()) {
        // Kept from the first present only; otherwise "FreeItem3" shown next as tier index 3 would
        // become "FreeItem34".
        laneName = GetObject().Name();
    }
    GetObject().SetName(laneName + std::to_string(dataIndex + 1));
    ResetSize();
    // Without a pool or container there is no view, but the gift is still held and can be claimed.
    if (gift && TavimoPassPresentPool::Instance() && giftContainer) {
        // Taken through a reference so that typeid yields the gift's actual class, which is the
        // pool's key.
        const IGift& kind = *gift;
        presenter = &TavimoPassPresentPool::Instance()->Get(typeid(kind));
        presenter->SetupInfo(gift);
        presenter->Present(*giftContainer, {0, 0, 0}, true, 1);
    }
    ShowState(isLock);
}

// The lock is tested first, so a locked tier looks locked whatever its stored flag says. The index
// must be set by now, since IsClaimed reads it.
void TavimoPassItemBase::ShowState(bool isLock) {
    if (isLock) {
        SetLock();
    } else if (IsClaimed()) {
        SetClaimed();
    } else {
        SetAvailable();
    }
}

void TavimoPassItemBase::ResetSize() {
    Rescale(claim);
    Rescale(tick);
}

// A missing flag reads as claimed, which blocks a payout that could not be recorded: with five
// stored claims, index 5 counts as claimed.
bool TavimoPassItemBase::IsClaimed() const {
    TavimoPassGameData record = Database::TavimoPass();
    if (!record.tavimoPassItemData || index < 0 || static_cast<size_t>(index) >= record.tavimoPassItemData->size()) {
        return true;
    }
    return Flag((*record.tavimoPassItemData)[static_cast<size_t>(index)]) > 0;
}

// Changes a copy of the whole record and writes it back; an index without a stored claim changes
// nothing.
void TavimoPassItemBase::SetIsClaimed(bool claimed) {
    TavimoPassGameData record = Database::TavimoPass();
    if (!record.tavimoPassItemData || index < 0 || static_cast<size_t>(index) >= record.tavimoPassItemData->size()) {
        return;
    }
    Flag((*record.tavimoPassItemData)[static_cast<size_t>(index)]) = claimed ? 1 : 0;
    Database::SetTavimoPass(record);
}

void TavimoPassItemBase::ClaimGift() {
    if (!gift || IsClaimed() || !onClick) {
        return;
    }
    // Cleared before anything is granted, so a second tap or a repeated ad callback stops at the
    // check above.
    onClick = nullptr;
    // Stored before the grant: a game cut off between the two has lost this reward rather than pay it twice.
    SetIsClaimed(true);
    gift->ClaimGift(CLAIM_WHERE);
    SetClaimed();
    ClaimTween();
}

void TavimoPassItemBase::ClaimTween() {
    Engine::Sequence sequence;
    if (claim) {
        sequence.Append(PresentUtility::Hide(*claim, 0.2f, 0.05f, Engine::Ease::InBack));
    } else {
        // Stands in for the hide time of the missing claim mark, so the reward effect does not
        // start early.
        sequence.AppendInterval(0.2f);
    }
    sequence.AppendInterval(0.1f);
    IPresenter* shown = presenter;
    const Engine::Ref<TavimoPassItemBase> self(this);
    sequence.AppendCallback([self, shown] {
        // The item may have been released or given another gift while the sequence ran. Comparing
        // the pointers keeps the effect off a view this item no longer holds.
        if (self && shown && self->presenter == shown) {
            shown->DoRewardEffect();
        }
    });
    if (tick) {
        sequence.Join(PresentUtility::Show(*tick, 0.2f, 1, Engine::Ease::OutBack));
    }
    sequence.SetTarget(GetTransform());
}

// The tap action changes only when the pop-in completes; until then the previous one stays in
// force. Without a claim mark there is nothing to wait for.
void TavimoPassItemBase::Unlock() {
    if (!claim) {
        SetAvailable();
        return;
    }
    const Engine::Ref<TavimoPassItemBase> self(this);
    PresentUtility::Show(*claim, 0.35f, 1, Engine::Ease::OutBack).SetTarget(GetTransform()).OnComplete([self] {
        if (self) {
            self->SetAvailable();
        }
    });
}

void TavimoPassItemBase::Hide() {
    GetObject().SetActive(false);
}

// The item only borrows the view. Clearing the pointer makes a second release do nothing.
void TavimoPassItemBase::ReleaseGift() {
    gift.reset();
    if (presenter) {
        presenter->Release(TavimoPassPresentPool::Instance());
        presenter = nullptr;
    }
}

// Ends the claim and unlock animations, which is why both are targeted at this transform.
void TavimoPassItemBase::OnDisable() {
    Engine::Tweens::Complete(GetTransform());
}

void TavimoPassItemBase::SetLock() {
    onClick = nullptr;
    SetShown(claim, false);
    SetShown(tick, false);
    SetShown(availableBg, false);
}

void TavimoPassItemBase::SetClaimed() {
    onClick = nullptr;
    SetShown(tick, true);
    SetShown(claim, false);
    SetShown(availableBg, false);
}

void TavimoPassItemBase::ShowClaimable() {
    SetShown(claim, true);
    SetShown(availableBg, true);
    SetShown(tick, false);
    onClick = [this] { ClaimGift(); };
}

void AdsRewardVisualItem::ResetSize() {
    TavimoPassItemBase::ResetSize();
    Rescale(adsIcon);
}

void AdsRewardVisualItem::ClaimTween() {
    if (adsIcon) {
        PresentUtility::Hide(*adsIcon, 0.2f, 0.05f, Engine::Ease::InBack).SetTarget(GetTransform());
    }
    TavimoPassItemBase::ClaimTween();
}

void AdsRewardVisualItem::SetLock() {
    TavimoPassItemBase::SetLock();
    SetShown(adsIcon, true);
}

void AdsRewardVisualItem::SetClaimed() {
    TavimoPassItemBase::SetClaimed();
    SetShown(adsIcon, false);
}

void AdsRewardVisualItem::SetAvailable() {
    ShowClaimable();
    SetShown(adsIcon, true);
    // Has to follow ShowClaimable, which sets a direct claim; in the other order a tap would pay
    // out without the ad.
    onClick = [this] { WatchAd(); };
}

// The item can be gone by the time the ad ends, hence the checked reference. The reward still goes
// through ClaimGift, which tests the flag and the action again.
void AdsRewardVisualItem::WatchAd() {
    const Engine::Ref<AdsRewardVisualItem> self(this);
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Impl().Show(
        AD_PLACEMENT, Database::Level(),
        [self] {
            if (self) {
                self->ClaimGift();
            }
        },
        [] { AdNotify::Notify(); });
}

// Reads the purchase from the store on each call. When the pass is not bought it hides both marks,
// makes a tap shake the lock and returns true, telling the caller to skip its usual look.
bool PayRewardVisualItem::ShowPassLock() {
    const bool bought = Database::TavimoPass().available;
    SetShown(lockIcon, !bought);
    if (bought) {
        return false;
    }
    SetShown(claim, false);
    SetShown(tick, false);
    onClick = [this] {
        if (lockIcon) {
            Presenter::RewardEffector::EffectHelper::VibrationLockEffect(*lockIcon, 12.5f, 0.06f, 6);
        }
    };
    return true;
}

void PayRewardVisualItem::SetLock() {
    if (!ShowPassLock()) {
        TavimoPassItemBase::SetLock();
    }
}

void PayRewardVisualItem::SetClaimed() {
    if (!ShowPassLock()) {
        TavimoPassItemBase::SetClaimed();
    }
}

void PayRewardVisualItem::SetAvailable() {
    if (!ShowPassLock()) {
        ShowClaimable();
    }
}

// Without the pass, reaching a tier changes nothing here and the lock stays.
void PayRewardVisualItem::Unlock() {
    if (Database::TavimoPass().available) {
        TavimoPassItemBase::Unlock();
    }
}

void RegisterPassItems() {
    using Engine::Types;
    Types::Component<FreeRewardVisualItem>("FreeRewardVisualItem");
    Types::Component<AdsRewardVisualItem>("AdsRewardVisualItem");
    Types::Component<PayRewardVisualItem>("PayRewardVisualItem");
}

}  // namespace Tavimo::Runtime::Iap
