/*
 * Replays on the pass screen the experience earned since it was last shown.
 * TavimoPassViewGenerator turns the tiers into cells with running totals, hands them to the bar
 * and the list, and starts two tween sequences: the bar fills and stores its progress, then the
 * list scrolls. The generator's counters and the database record are the state they share. The
 * tweens are targeted at their component's transform, so that a disable or a rebuild can kill
 * them. TavimoPassPopup handles the countdown and the buy button separately.
 */
#include "shop/pass/TavimoPassPopup.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ParticleSystem.h"
#include "framework/lists/SimpleListView.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/InputBlockers.h"
#include "framework/widgets/SimpleSlider.h"
#include "net/data/Database.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/pass/TavimoPassCellView.h"
#include "shop/pass/TavimoPassManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tavimo::Runtime::Iap {
namespace {

/// The pause between the bar's replay and the list's.
constexpr float SCROLL_AFTER_BAR_SECONDS = 0.12f;

}  // namespace

void TavimoPassProgress::OnDisable() {
    Engine::Tweens::Kill(GetTransform());
}

void TavimoPassProgress::SetStartVisual(int index) {
    if (cellData.empty()) {
        return;
    }
    // The generator passes the tier after the last one completed. With 3 tiers all complete that
    // is 3, which falls through to the last tier, drawn full.
    if (index >= 0 && static_cast<size_t>(index) < cellData.size()) {
        const CellPassData& cell = *cellData[static_cast<size_t>(index)];
        if (levelText) {
            levelText->SetText(std::to_string(cell.Index() + 1));
        }
        // Experience is a running total over the tiers, while the bar counts inside one: a total
        // of 120 in a tier that starts at 100 and needs 150 reads 20/150.
        const int current = cell.ScrollExpData() ? cell.ScrollExpData()->CurrentScrollExp() : 0;
        UpdateVisual(cell.ItemPassData().Exp, current - cell.StartExp());
        return;
    }
    const CellPassData& last = *cellData.back();
    if (levelText) {
        levelText->SetText(std::to_string(last.Index() + 1));
    }
    UpdateVisual(last.ItemPassData().Exp, last.ItemPassData().Exp);
}

void TavimoPassProgress::UpdateVisual(int maxValue, int value) {
    if (simpleSlider) {
        simpleSlider->SetMinValue(0);
        simpleSlider->SetMaxValue(static_cast<float>(maxValue));
        simpleSlider->SetValue(static_cast<float>(value));
        simpleSlider->GetObject().SetActive(value > 0);
    }
    if (progressText) {
        progressText->SetText(fmt::format("{0}/{1}", value, maxValue));
    }
}

void TavimoPassProgress::UpdateVisual(int maxValue, float value) {
    UpdateVisual(maxValue, static_cast<int>(std::nearbyint(value)));
}

void TavimoPassProgress::ShowEffect() {
    if (progressParticle) {
        progressParticle->Play();
    }
    if (frameParticle) {
        frameParticle->Play();
    }
}

// Lays out the whole replay in advance. With tiers of 100, 150 and 200, whose running totals are
// 100, 250 and 450, going from 120 to 300 starts at index 1 and appends 120 to 250, a pause of
// `zoomDuration`, then 250 to 300.
Engine::Sequence TavimoPassProgress::IncreaseProgress(int recentIndex, int recentExp, int targetExp,
                                                      float durationSingleTask) {
    Engine::Sequence sequence;
    sequence.AppendInterval(0.2f);
    float wait = 0;
    for (size_t i = static_cast<size_t>(std::max(recentIndex, 0)); i < cellData.size(); ++i) {
        const std::shared_ptr<CellPassData>& cell = cellData[i];
        const int target = std::min(cell->TargetExp(), targetExp);
        if (target >= recentExp) {
            if (wait > 0) {
                sequence.AppendInterval(wait);
            }
            sequence.Append(IncreaseSingleTask(cell, recentExp, target, durationSingleTask, wait));
            recentExp = target;
        }
        // The strict comparison lets a total that exactly completes a tier go on to the next one:
        // reaching 250 adds a short step from 250 to 250 that shows the following tier at 0.
        if (cell->TargetExp() > targetExp) {
            break;
        }
    }
    IScrollExpData* screen = cellData.empty() ? nullptr : cellData.front()->ScrollExpData();
    const Engine::Ref<TavimoPassProgress> self(this);
    // Stores the full total even when it passes the last tier. With 450 needed in all and 500
    // earned, the steps stop at 450, and the record would otherwise never catch up with the earned
    // total.
    sequence.AppendCallback([self, screen, targetExp] {
        if (self && screen) {
            screen->UpdateProgressExp(targetExp);
        }
    });
    sequence.SetTarget(GetTransform());
    return sequence;
}

// The tween moves a number held by a shared pointer, so that it outlives this call, and each
// update draws it less the tier's start. `wait` returns the pause to insert before the next tier,
// non-zero only when this one gets filled.
Engine::Sequence TavimoPassProgress::IncreaseSingleTask(const std::shared_ptr<CellPassData>& cell, int value,
                                                        int target, float duration, float& wait) {
    wait = target >= cell->TargetExp() ? zoomDuration : 0;
    const int exp = cell->ItemPassData().Exp;
    // Time follows the share of the tier covered: 130 of 150 points at 0.45 seconds a tier take
    // 0.39. A step with no distance gets a fixed 0.05.
    const float time =
        value == target ? 0.05f : static_cast<float>(target - value) * duration / static_cast<float>(exp);
    auto number = std::make_shared<float>(static_cast<float>(value));
    const Engine::Ref<TavimoPassProgress> self(this);
    Engine::Tween fill = Engine::Tweens::To([number] { return *number; }, [number](float now) { *number = now; },
                                            static_cast<float>(target), time)
                             .SetEase(Engine::Ease::OutQuad)
                             .SetTarget(GetTransform());
    fill.OnStart([self, cell] {
        if (self && self->levelText) {
            self->levelText->SetText(std::to_string(cell->Index() + 1));
        }
    });
    fill.OnUpdate([self, cell, number, exp] {
        if (self) {
            self->UpdateVisual(exp, *number - static_cast<float>(cell->StartExp()));
        }
    });
    fill.OnComplete([self, cell, number, exp, target] {
        if (!self) {
            return;
        }
        // Progress is stored as each step ends, so a replay cut short resumes from the last value
        // stored.
        if (IScrollExpData* screen = cell->ScrollExpData()) {
            screen->UpdateProgressExp(target);
        }
        self->UpdateVisual(exp, target - cell->StartExp());
        // Compares floats with a tolerance below one point. A step that ends inside a tier, such
        // as at 300 of 450, sets off no effect.
        if (std::abs(*number - static_cast<float>(cell->TargetExp())) < 0.1f) {
            self->ShowEffect();
            if (Engine::Transform* zoom = self->zoomGroup.Get()) {
                // The scale restarts from 1 in case an earlier pulse left it stretched. The pulse
                // is not part of the returned sequence, so it needs its own target to be killed on
                // disable.
                zoom->SetLocalScale({1, 1, 1});
                Engine::Sequence pulse;
                pulse.Append(Engine::Tweens::Scale(*zoom, Engine::Vector3(0.8f, 1.2f, 1), self->zoomDuration)
                                 .SetEase(Engine::Ease::InQuad));
                pulse.Append(Engine::Tweens::Scale(*zoom, 1, self->zoomDuration).SetEase(Engine::Ease::OutQuad));
                pulse.SetTarget(self->GetTransform());
            }
        }
    });
    return Engine::Sequence().Append(fill);
}

void TavimoPassScroller::OnDisable() {
    Engine::Tweens::Kill(GetTransform());
}

// Adds one row per cell in the same order, so a row's index is its tier's index, which ShownCell
// and ScrollToItem rely on.
void TavimoPassScroller::Initialize(const PassCells& cells, TavimoPassViewGenerator& owner) {
    generator = Engine::Ref<TavimoPassViewGenerator>(&owner);
    dataCount = static_cast<int>(cells.size());
    if (!scrollView) {
        return;
    }
    scrollView->data.clear();
    for (const auto& cell : cells) {
        scrollView->data.push_back(PassRow(cell));
    }
    scrollView->Initialize();
}

void TavimoPassScroller::ReloadData() {
    if (scrollView) {
        scrollView->Relayout();
    }
}

// An index of -1, for no tier completed, is clamped to the first row. An empty list is ruled out
// first, as std::clamp needs ordered bounds.
void TavimoPassScroller::ScrollToItem(int index, float duration, Engine::Ease ease) {
    if (scrollView && dataCount > 0) {
        scrollView->JumpTo(std::clamp(index, 0, dataCount - 1), Brackwell::Runtime::Lists::Align::Center, duration,
                           ease);
    }
}

void TavimoPassScroller::ScrollToItem(int targetIndex, float duration, float delayTime, Engine::Ease ease) {
    const Engine::Ref<TavimoPassScroller> self(this);
    Engine::Tweens::Delay(delayTime)
        .SetUpdate(true)
        .SetTarget(GetTransform())
        .OnComplete([self, targetIndex, duration, ease] {
            if (self) {
                self->ScrollToItem(targetIndex, duration, ease);
            }
        });
}

// Null when the index is out of range, the row has no view now, or the view is of another type.
// The sequence looks cells up inside its callbacks because scrolling changes which rows have
// views.
TavimoPassCellViewBase* TavimoPassScroller::ShownCell(int index) const {
    if (!scrollView || index < 0 || static_cast<size_t>(index) >= scrollView->Cells().size()) {
        return nullptr;
    }
    Brackwell::Runtime::Lists::ICellView* view = scrollView->Cells()[static_cast<size_t>(index)].view.Get();
    return dynamic_cast<TavimoPassCellViewBase*>(view);
}

// After the delay, the tier that was in progress turns normal, each tier reached gets its step,
// the tier after them turns current, and the shown cells refresh. From index 0 to 1 with the
// default durations this takes 0.5 + 0.3 + 0.5 seconds.
Engine::Sequence TavimoPassScroller::SetupScrollTween(int recentIndex, int targetIndex, float delayTime) {
    const Engine::Ref<TavimoPassScroller> self(this);
    Engine::Sequence sequence;
    sequence.AppendInterval(delayTime);
    sequence.AppendCallback([self, recentIndex] {
        if (TavimoPassCellViewBase* cell = self ? self->ShownCell(recentIndex + 1) : nullptr) {
            cell->ConvertToNormalView(self->backgroundDuration);
        }
    });
    sequence.AppendInterval(backgroundDuration);
    int steps = 0;
    for (int i = recentIndex + 1; i <= targetIndex; ++i) {
        sequence.AppendCallback([self, i] {
            if (TavimoPassCellViewBase* cell = self ? self->ShownCell(i) : nullptr) {
                cell->OnIncreaseScroll(self->partDuration, Engine::Ease::Linear);
            }
        });
        sequence.AppendInterval(partDuration);
        // Tier 0 needs no scrolling, as the list already stands there: going from -1 to 2 runs
        // three cell steps but counts two scroll steps.
        if (i > 0) {
            ++steps;
        }
    }
    // The current value is set first because UpdateScrollExp copies it into the start value. Both
    // must change before the final refresh, or the cells would be redrawn with the old experience.
    sequence.AppendCallback([self] {
        if (self && self->generator) {
            self->generator->SetCurrentScrollExp(Database::TavimoPass().currentExp);
            self->generator->UpdateScrollExp();
        }
    });
    if (targetIndex + 1 < dataCount) {
        sequence.AppendCallback([self, targetIndex] {
            if (TavimoPassCellViewBase* cell = self ? self->ShownCell(targetIndex + 1) : nullptr) {
                cell->ConvertToCurrentView(self->backgroundDuration);
            }
        });
        sequence.AppendInterval(backgroundDuration);
    }
    sequence.AppendCallback([self] {
        if (!self || !self->scrollView) {
            return;
        }
        const auto& cells = self->scrollView->Cells();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (auto* cell = dynamic_cast<TavimoPassCellViewBase*>(cells[i].view.Get())) {
                cell->RefreshCellView();
            }
        }
    });
    sequence.SetTarget(GetTransform());
    // The list moves beside the sequence, not inside it. From -1 to 2 with a `partDuration` of 0.3
    // it scrolls for 0.6 seconds and starts 0.63 after the delay: 0.3 + 0.03, plus 0.3 for tier 0.
    const float scrollTime = partDuration * static_cast<float>(steps);
    float start = delayTime + partDuration + 0.1f * partDuration;
    if (recentIndex == -1) {
        start += partDuration;
    }
    ScrollToItem(targetIndex, scrollTime, start, Engine::Ease::Linear);
    return sequence;
}

void TavimoPassViewGenerator::OnStart() {
    Initialize();
}

void TavimoPassViewGenerator::OnEnable() {
    bought = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { Initialize(); });
    CheckAndReload();
}

void TavimoPassViewGenerator::OnDisable() {
    bought.Unsubscribe();
    // The bar's and the list's replays stop with the screen; the input they held comes back.
    while (blocks > 0) {
        Unblock();
    }
}

// `blocks` counts this screen's own holds on the shared blocker, so that it gives back as many as
// it took. The bar and the list can each hold one.
void TavimoPassViewGenerator::Block() {
    ++blocks;
    if (auto* blocker = UI::BlockUI::Instance()) {
        blocker->Block();
    }
}

void TavimoPassViewGenerator::Unblock() {
    // A kill callback can come after OnDisable or Initialize has already released the holds.
    // Returning here keeps it from releasing a hold taken elsewhere.
    if (blocks <= 0) {
        return;
    }
    --blocks;
    if (auto* blocker = UI::BlockUI::Instance()) {
        blocker->Unlock();
    }
}

void TavimoPassViewGenerator::UpdateProgressExp(int exp) {
    TavimoPassGameData record = Database::TavimoPass();
    record.recentExp = std::min(exp, record.currentExp);
    Database::SetTavimoPass(record);
}

void TavimoPassViewGenerator::CheckAndReload() {
    if (!isInit) {
        return;
    }
    const TavimoPassGameData record = Database::TavimoPass();
    // A relayout is enough only if nothing is left to replay and the cells were built from the
    // same value. After a replay from 100 to 250 the cache still says 100, so the next enabling
    // rebuilds once and later ones come through here.
    if (record.currentExp == record.recentExp && recentExpCache == record.recentExp) {
        if (scroller) {
            scroller->ReloadData();
            scroller->ScrollToItem(targetIndex, 0, Engine::Ease::Linear);
        }
        return;
    }
    recentExpCache = record.recentExp;
    Initialize();
}

void TavimoPassViewGenerator::Initialize() {
    isInit = true;
    // A purchase can rebuild the screen in the middle of a replay, so the old holds and tweens go
    // before new ones start.
    while (blocks > 0) {
        Unblock();
    }
    if (progressBar) {
        Engine::Tweens::Kill(progressBar->GetTransform());
    }
    if (scroller) {
        Engine::Tweens::Kill(scroller->GetTransform());
    }
    const TavimoPassData& tiers = TavimoPassManager::Instance().TavimoPassData();
    const TavimoPassGameData record = Database::TavimoPass();
    recentExpCache = record.recentExp;
    startScrollExp = currentScrollExp = record.recentExp;
    recentIndex = targetIndex = -1;
    tavimoPassCellData.clear();
    int target = 0;
    for (size_t i = 0; i < tiers.itemsPassData.size(); ++i) {
        const ItemPassData& tier = *tiers.itemsPassData[i];
        // `target` is the running total that completes tier `i`. With tiers of 100, 150 and 200, a
        // shown total of 120 and an earned one of 300 give `recentIndex` 0 and `targetIndex` 1; -1
        // means no tier is complete.
        target += tier.Exp;
        tavimoPassCellData.push_back(tier.ToCellData(static_cast<int>(i), target, this));
        if (record.recentExp >= target) {
            recentIndex = static_cast<int>(i);
        }
        if (record.currentExp >= target) {
            targetIndex = static_cast<int>(i);
        }
    }
    float animationTime = 0;
    if (progressBar) {
        progressBar->SetData(tavimoPassCellData);
        progressBar->SetStartVisual(recentIndex + 1);
        if (record.currentExp != record.recentExp) {
            Engine::Sequence replay = progressBar->IncreaseProgress(recentIndex + 1, record.recentExp,
                                                                    record.currentExp, durationSingleTaskProgress);
            Block();
            const Engine::Ref<TavimoPassViewGenerator> self(this);
            replay.OnKill([self] {
                if (self) {
                    self->Unblock();
                }
            });
            animationTime = replay.Duration();
        }
    }
    if (scroller) {
        scroller->Initialize(tavimoPassCellData, *this);
        scroller->ScrollToItem(recentIndex, 0, Engine::Ease::Linear);
        // Experience that completes no further tier, such as 120 to 200 of 250, moves only the
        // bar.
        if (targetIndex != recentIndex) {
            Engine::Sequence scroll =
                scroller->SetupScrollTween(recentIndex, targetIndex, animationTime + SCROLL_AFTER_BAR_SECONDS);
            Block();
            const Engine::Ref<TavimoPassViewGenerator> self(this);
            scroll.OnKill([self] {
                if (self) {
                    self->Unblock();
                }
            });
        }
    }
}

// Runs on enabling and again on the purchase signal, so buying the pass while the popup is open
// hides the button.
void TavimoPassPopup::Refresh() {
    const bool bought = Database::TavimoPass().available;
    if (bought && taskProgress) {
        taskProgress->SetPivot({0.5f, 0.5f});
    }
    if (popupBtn) {
        popupBtn->SetActive(!bought);
    }
}

void TavimoPassPopup::OnEnable() {
    Refresh();
    if (monoCountdown) {
        const Engine::Ref<TavimoPassPopup> self(this);
        // The handler holds a Ref because it may run after the popup is gone. OnDisable removes it
        // by the same owner.
        monoCountdown->RegistryExpireTime(*this, [self] {
            if (!self) {
                return;
            }
            TavimoPassManager::Instance().FetchData();
            Brackwell::Runtime::PopUp::Hide(self->GetObject());
        });
    }
    bought = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { Refresh(); });
}

void TavimoPassPopup::OnDisable() {
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
    bought.Unsubscribe();
}

void RegisterPassScreen() {
    using Engine::Types;
    Types::Component<TavimoPassProgress>("TavimoPassProgress");
    Types::Component<TavimoPassScroller>("TavimoPassScroller");
    Types::Component<TavimoPassViewGenerator>("TavimoPassViewGenerator");
    Types::Component<TavimoPassPopup>("TavimoPassPopup");
}

}  // namespace Tavimo::Runtime::Iap
