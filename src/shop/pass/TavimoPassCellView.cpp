/*
 * Shows one tier of the pass track as a list row. A tier is wrapped in a row object for the cell
 * class of its kind, and when the list sets that row up, the tier is bound to the cell, which
 * fills its marker and hands each reward to the lane item of the matching kind. Binding compares
 * the tier's experience range with two values of the screen's replay state, the one already shown
 * and the current one. Later calls unlock lanes and animate the marker on the tier that was bound
 * last.
 */
#include "shop/pass/TavimoPassCellView.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/widgets/SimpleSlider.h"
#include "shop/pass/TavimoPassItem.h"

#include <fmt/format.h>

namespace Tavimo::Runtime::Iap {
namespace {

using Tavimo::Runtime::Leaderboard::CustomListView::SimpleCellData;

// Shares ownership of the tier, so the tier stays alive as long as its row does, whichever cell
// currently shows it.
template <class View>
class PassCellRow : public SimpleCellData<View> {
public:
    explicit PassCellRow(std::shared_ptr<CellPassData> cell) : cell(std::move(cell)) {}

protected:
    void Setup(View* cellView) override {
        if (cellView) {
            cellView->SetData(cell, cell->Index());
        }
    }

private:
    std::shared_ptr<CellPassData> cell;
};

}  // namespace

void BackgroundSpriteTransition::SetNormalCellView() {
    if (bg) {
        bg->GetObject().SetActive(false);
    }
}

void BackgroundSpriteTransition::SetCurrentCellView() {
    if (bg) {
        bg->GetObject().SetActive(true);
    }
}

Engine::Sequence BackgroundSpriteTransition::CurrentToNormal(float /*duration*/, Engine::Ease /*easeFill*/,
                                                             Engine::Ease /*easeColor*/) {
    SetCurrentCellView();
    return {};
}

Engine::Sequence BackgroundSpriteTransition::NormalToCurrent(float /*duration*/, Engine::Ease /*easeFill*/,
                                                             Engine::Ease /*easeColor*/) {
    SetNormalCellView();
    return {};
}

void TavimoPassCellViewBase::OnCreate() {
    MapItems();
}

void TavimoPassCellViewBase::MapItems() {
    // Rebuilt from scratch, so a second call leaves no stale entries. Empty wrappers are skipped,
    // and if two items report the same kind, the later one replaces the earlier. The map holds
    // plain pointers and owns none of the items.
    tavimoPassItems.clear();
    for (const auto& item : items) {
        if (ITavimoPassItem* lane = item.Value()) {
            tavimoPassItems[lane->DataTye()] = lane;
        }
    }
}

void TavimoPassCellViewBase::OnDisable() {
    // A cell that goes off gives back the gifts of all its mapped items, not just those its last
    // tier used.
    ReleaseGifts();
}

void TavimoPassCellViewBase::ReleaseGifts() {
    for (auto& [kind, item] : tavimoPassItems) {
        item->ReleaseGift();
    }
}

ITavimoPassItem* TavimoPassCellViewBase::Item(std::type_index kind) const {
    const auto found = tavimoPassItems.find(kind);
    return found == tavimoPassItems.end() ? nullptr : found->second;
}

void TavimoPassCellViewBase::SetData(const std::shared_ptr<CellPassData>& cellData, int index) {
    cellPassData = cellData;
    tavimoPassIndex = index;
    // A list may fill a view before its object first comes on.
    if (tavimoPassItems.empty()) {
        MapItems();
    }
    // Named after its tier, so that a test can reach the items of a tier.
    GetObject().SetName(fmt::format("PassTier{}", index + 1));
    // Without replay state both values count as 0, so a tier with a positive target looks locked
    // and unfilled.
    const IScrollExpData* scroll = cellData->ScrollExpData();
    const int startScroll = scroll ? scroll->StartScrollExp() : 0;
    const int currentScroll = scroll ? scroll->CurrentScrollExp() : 0;
    // The lock follows the experience already shown, while the marker below follows the current
    // one. With a target of 10, 5 shown and 10 current, the lanes are still locked although the
    // marker is full; `RefreshCellView` opens them once the shown value reaches 10.
    const bool locked = startScroll < cellData->TargetExp();
    hasLock = locked;
    const float reached = currentScroll < cellData->TargetExp() ? 0.0f : 1.0f;
    if (slider) {
        slider->SetMinValue(0);
        slider->SetMaxValue(1);
        slider->SetValue(reached);
        slider->GetObject().SetActive(reached > 0);
    }
    if (levelText) {
        levelText->SetText(std::to_string(cellData->Index() + 1));
    }
    if (levelBg) {
        levelBg->SetFillAmount(reached);
    }
    // Cells are bound again to other tiers, so everything is hidden first; a lane the new tier has
    // no reward for then stays hidden.
    for (auto& [kind, item] : tavimoPassItems) {
        item->Hide();
    }
    for (const auto& reward : cellData->ItemPassData().RewardData) {
        const IRewardData* lane = reward.get();
        // Looks up by the reward's runtime type, the key under which `MapItems` stored the lane
        // item. An empty reward, or a kind this cell has no item for, is passed over.
        if (ITavimoPassItem* item = lane ? Item(typeid(*lane)) : nullptr) {
            item->Present(*reward, locked, tavimoPassIndex);
        }
    }
    if (bgTransition) {
        // The start belongs to the tier and the target to the next one. With tiers of 5 experience
        // each and 5 shown, the first tier (0 to 5) is not highlighted and the second (5 to 10)
        // is.
        if (cellData->StartExp() <= startScroll && startScroll < cellData->TargetExp()) {
            bgTransition->SetCurrentCellView();
        } else {
            bgTransition->SetNormalCellView();
        }
    }
}

void TavimoPassCellViewBase::RefreshCellView() {
    if (!cellPassData || !hasLock) {
        return;
    }
    const IScrollExpData* scroll = cellPassData->ScrollExpData();
    // The shown experience is read afresh, since it can have moved on after the cell was bound.
    if (scroll && scroll->StartScrollExp() < cellPassData->TargetExp()) {
        return;
    }
    for (const auto& reward : cellPassData->ItemPassData().RewardData) {
        const IRewardData* lane = reward.get();
        if (ITavimoPassItem* item = lane ? Item(typeid(*lane)) : nullptr) {
            item->Unlock();
        }
    }
}

void TavimoPassCellViewBase::OnIncreaseScroll(float duration, Engine::Ease ease) {
    if (slider) {
        slider->GetObject().SetActive(true);
        // The tween's functions capture their own reference and test it on each use, so they don't
        // touch a slider that is gone; the getter then reports the end value, 1.
        const Engine::Ref<UI::SimpleSlider> bar(slider);
        Engine::Tweens::To([bar] { return bar ? bar->Value() : 1.0f; },
                           [bar](float value) {
                               if (bar) {
                                   bar->SetValue(value);
                               }
                           },
                           1.0f, duration)
            .From(0.0f)
            .SetEase(ease)
            .SetTarget(GetTransform());
    }
    if (levelBg) {
        Engine::Sequence fill;
        // The level background fills in the middle of the slider's sweep: with a duration of 1
        // second it starts at 0.34 and is full at 0.66.
        fill.AppendInterval(0.34f * duration);
        fill.Append(Engine::Tweens::To(levelBg->FillAmountProperty(), 1.0f, 0.32f * duration).SetEase(ease));
        fill.SetTarget(GetTransform());
    }
}

Engine::Sequence TavimoPassCellViewBase::ConvertToCurrentView(float duration) {
    // A cell without a highlight returns an empty sequence, so callers need no check of their own.
    return bgTransition ? bgTransition->NormalToCurrent(duration, Engine::Ease::InQuad, Engine::Ease::InOutQuad)
                        : Engine::Sequence{};
}

Engine::Sequence TavimoPassCellViewBase::ConvertToNormalView(float duration) {
    return bgTransition ? bgTransition->CurrentToNormal(duration, Engine::Ease::OutQuad, Engine::Ease::InOutQuad)
                        : Engine::Sequence{};
}

std::shared_ptr<Brackwell::Runtime::Lists::ICellData> PassRow(std::shared_ptr<CellPassData> cell) {
    // The first and last kinds are tested before the fallback because they derive from the general
    // tier and would fit it too. `cell` must not be null: a null would fall through to the general
    // row, whose `Setup` dereferences it.
    if (dynamic_cast<FirstCellPassData*>(cell.get())) {
        return std::make_shared<PassCellRow<FirstTavimoPassCellView>>(std::move(cell));
    }
    if (dynamic_cast<LastCellPassData*>(cell.get())) {
        return std::make_shared<PassCellRow<LastTavimoPassCellView>>(std::move(cell));
    }
    return std::make_shared<PassCellRow<TavimoPassCellView>>(std::move(cell));
}

void RegisterPassCells() {
    using Engine::Types;
    Types::Component<BackgroundSpriteTransition>("BackgroundSpriteTransition");
    Types::Component<FirstTavimoPassCellView>("FirstTavimoPassCellView");
    Types::Component<TavimoPassCellView>("TavimoPassCellView");
    Types::Component<LastTavimoPassCellView>("LastTavimoPassCellView");
}

}  // namespace Tavimo::Runtime::Iap
