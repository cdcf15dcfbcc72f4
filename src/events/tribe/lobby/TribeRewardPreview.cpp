/*
 * Shows a rank's rewards behind a gift icon that opens and closes a bar. The previewer looks up
 * the manifest row for a rank and gives its sprite and gifts to the icon, which fills the bar when
 * tapped. Opening a bar raises OnShowRewardBar; the hider listens to it, remembers the icon and
 * closes the bar on a press elsewhere.
 */
#include "events/tribe/lobby/TribeRewardPreview.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "events/tribe/TribeRewardManifest.h"
#include "events/tribe/lobby/TribeLobby.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"

#include <algorithm>

namespace Tavimo::Runtime::Event::TribeBattle {

void TribeRewardPreviewIcon::OnCreate() {
    using namespace Reward;
    // Built here for Toggle to search; the slots hold plain pointers taken from the references at
    // this moment, and an unset reference leaves a null that Toggle skips.
    giftSlots = {
        {typeid(CoinGift), coinGift.Get(), coinValue.Get()},
        {typeid(InfHeartGift), infGift.Get(), infValue.Get()},
        {typeid(AddHeartGift), heartGift.Get(), heartValue.Get()},
        {typeid(HammerGift), hammerGift.Get(), hammerValue.Get()},
        {typeid(SwapGift), swapGift.Get(), swapValue.Get()},
        {typeid(RefreshGift), refreshGift.Get(), refreshValue.Get()},
    };
    OnTap(*this, GetObject(), [this] { Toggle(); });
}

void TribeRewardPreviewIcon::OnEnable() {
    DoHideRewardBar();
}

bool TribeRewardPreviewIcon::BarShown() const {
    return rewardsBar && rewardsBar->ActiveSelf();
}

void TribeRewardPreviewIcon::DoShowRewardBar() {
    if (rewardsBar) {
        rewardsBar->SetActive(true);
    }
}

void TribeRewardPreviewIcon::DoHideRewardBar() {
    if (rewardsBar) {
        rewardsBar->SetActive(false);
    }
}

void TribeRewardPreviewIcon::Toggle() {
    // Clearing the slots first keeps gifts of an earlier reward list from staying visible beside
    // the new ones.
    for (const GiftSlot& slot : giftSlots) {
        if (slot.object) {
            slot.object->SetActive(false);
        }
    }
    for (const auto& gift : rewards) {
        if (!gift) {
            continue;
        }
        const IGift& shown = *gift;
        // Taken through a reference to get the gift's actual class. The match is exact, so a class
        // derived from CoinGift would find no slot. With two gifts of one kind, the later text
        // replaces the earlier.
        const std::type_index kind(typeid(shown));
        const auto slot =
            std::find_if(giftSlots.begin(), giftSlots.end(), [&](const GiftSlot& one) { return one.kind == kind; });
        if (slot == giftSlots.end()) {
            continue;
        }
        if (slot->object) {
            slot->object->SetActive(true);
        }
        if (slot->value) {
            slot->value->SetText(gift->ToText());
        }
    }
    if (BarShown()) {
        DoHideRewardBar();
        return;
    }
    OnShowRewardBar(*this);
    DoShowRewardBar();
}

void TribeRewardPreviewer::Show(const TribeRewardData* row) {
    if (!previewIcon) {
        return;
    }
    if (!row) {
        previewIcon->GetObject().SetActive(false);
        return;
    }
    if (Engine::UI::Image* image = previewIcon->IconImage()) {
        image->SetSprite(row->iconSprite);
    }
    previewIcon->GetObject().SetActive(true);
    previewIcon->SetRewards(row->gifts);
}

void TribeRewardPreviewer::SetupRewards(int rank) {
    Show(TribeRewardManifest::Default().Get(rank));
}

void TribeRewardPreviewer::SetupMemberRewards(int rank, int matchPlayed) {
    // A member with 0 matches gets a null row, which makes Show hide the icon.
    Show(matchPlayed > 0 ? TribeMemberRewardManifest::Default().Get(rank) : nullptr);
}

void TribeHideRewardPreview::OnEnable() {
    shown = TribeRewardPreviewIcon::OnShowRewardBar.Subscribe(*this, [this](TribeRewardPreviewIcon& icon) {
        const auto found = std::find_if(rewardIconsMap.begin(), rewardIconsMap.end(),
                                        [&](const auto& entry) { return entry.first.Get() == &icon; });
        if (found == rewardIconsMap.end()) {
            rewardIconsMap.emplace_back(Engine::Ref<TribeRewardPreviewIcon>(&icon), true);
        } else {
            found->second = true;
        }
    });
}

void TribeHideRewardPreview::OnDisable() {
    shown.Unsubscribe();
    rewardIconsMap.clear();
}

void TribeHideRewardPreview::OnPointerDown(const Engine::UI::PointerData& pointer) {
    // Icons destroyed since they were recorded must go first, because the loop below dereferences
    // each open entry.
    std::erase_if(rewardIconsMap, [](const auto& entry) { return !entry.first; });
    for (auto& [icon, open] : rewardIconsMap) {
        if (!open) {
            continue;
        }
        const Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(*icon);
        const std::optional<Engine::Vector2> point = pointer.LocalPosition(rect);
        // A press inside the icon is left to its own tap; closing here would make that tap's
        // Toggle open the bar again. A press with no position in the rectangle's space counts as
        // outside.
        if (!point || !rect.GetRect().Contains(*point)) {
            icon->DoHideRewardBar();
            open = false;
        }
    }
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
