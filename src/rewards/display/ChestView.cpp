/*
 * Runs a row of chests, each known by its index in chestViewElements. A click reaches ShowReward
 * with that index and opens or closes previews, while claims arrive separately and change only the
 * tick and the button. Each ChestView method that changes previews ends in ShowClose, which keeps
 * the close button in step with them.
 */
#include "rewards/display/ChestView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "net/data/Database.h"
#include "rewards/display/PreviewRewardDisplay.h"

void ChestViewElement::SetupPreview(bool show) {
    // Hiding a hidden preview ends here, while showing a shown one goes on and refills it.
    if (!preview || (!show && !preview->ActiveSelf())) {
        return;
    }
    auto* display = preview->GetComponent<PreviewRewardDisplay>();
    if (show && display) {
        display->Show(gifts, preview->GetTransform().Position());
    }
    preview->SetActive(show);
}

bool ChestViewElement::PreviewShown() const {
    return preview && preview->ActiveSelf();
}

void ChestViewElement::SetClaimed(bool claimed, bool animate) {
    if (button) {
        button->SetInteractable(!claimed);
    }
    // Without a tick the button is still locked, but Claimed stays false.
    if (!completeTick) {
        return;
    }
    completeTick->GetObject().SetActive(claimed);
    // Full size is the resting state; an animated claim then starts from zero, and OutBack carries
    // it slightly past 1 before it settles.
    completeTick->SetLocalScale({1, 1, 1});
    if (claimed && animate) {
        completeTick->SetLocalScale({0, 0, 0});
        Engine::Tweens::Scale(*completeTick, 1, ChestView::TICK_SECONDS).SetEase(Engine::Ease::OutBack).SetLink(*this);
    }
}

bool ChestViewElement::Claimed() const {
    return completeTick && completeTick->GetObject().ActiveSelf();
}

void ChestView::OnCreate() {
    for (size_t i = 0; i < chestViewElements.size(); ++i) {
        if (chestViewElements[i]) {
            chestViewElements[i]->OnClick.Subscribe(*this, [this, i] { ShowReward(static_cast<int>(i)); });
        }
    }
    HidePreviews();
}

void ChestView::SetupChestView(int milestone) {
    if (milestone == 0) {
        return;
    }
    // Past the zero check milestone is not used: the count comes from the database. With 2 opened,
    // chests 0 and 1 are ticked. No tick is removed here; OnNextDay does that.
    const int opened = Tavimo::Runtime::Database::DailyTaskRewardMilestone();
    for (size_t i = 0; i < chestViewElements.size(); ++i) {
        if (chestViewElements[i] && static_cast<int>(i) < opened) {
            chestViewElements[i]->SetClaimed(true);
        }
    }
}

void ChestView::OnClaimReward(int milestone) {
    if (milestone >= 0 && milestone < static_cast<int>(chestViewElements.size()) && chestViewElements[milestone]) {
        chestViewElements[milestone]->SetClaimed(true, true);
    }
}

void ChestView::OnNextDay() {
    for (const auto& element : chestViewElements) {
        if (element) {
            element->SetClaimed(false);
        }
    }
    HidePreviews();
}

void ChestView::ShowReward(int index) {
    for (size_t i = 0; i < chestViewElements.size(); ++i) {
        if (!chestViewElements[i]) {
            continue;
        }
        ChestViewElement& element = *chestViewElements[i];
        // PreviewShown is read before the change, so a second tap on the same chest closes it.
        element.SetupPreview(static_cast<int>(i) == index && !element.PreviewShown());
    }
    ShowClose();
}

void ChestView::ShowClose() {
    if (!close) {
        return;
    }
    bool shown = false;
    for (const auto& element : chestViewElements) {
        shown = shown || (element && element->PreviewShown());
    }
    if (close->GetObject().ActiveSelf() != shown) {
        close->GetObject().SetActive(shown);
    }
}

void ChestView::HidePreviews() {
    for (const auto& element : chestViewElements) {
        if (element) {
            element->SetupPreview(false);
        }
    }
    ShowClose();
}

void ChestView::SetGifts(size_t index, std::vector<std::shared_ptr<IGift>> gifts) {
    // An index out of range or an empty slot drops the gifts. A preview already open keeps its
    // contents until it is shown again.
    if (index < chestViewElements.size() && chestViewElements[index]) {
        chestViewElements[index]->SetGifts(std::move(gifts));
    }
}

void ChestView::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    HidePreviews();
}
