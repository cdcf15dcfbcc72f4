/*
 * Runs the hoard's part of the home screen: waits for the bar, asks the service whether the event
 * is on, then fetches the progress and turns it into a payout. While the event is on, the payout
 * goes to the bar as the callback that follows the climb; once the event is over, it is claimed
 * and shown at once. The steps are chained callbacks that may arrive late, so they check that the
 * manager still exists before going on.
 */
#include "events/hoard/ColorHoardHomeManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "events/hoard/ColorHoardHomeBar.h"
#include "events/hoard/ColorHoardStageManifest.h"
#include "events/hoard/IColorHoardService.h"
#include "framework/services/Service.h"
#include "net/analytics/Telmora.h"
#include "net/data/Database.h"
#include "rewards/display/RewardDisplayUtility.h"

#include <fmt/format.h>

namespace Tavimo::Runtime::Event::ColorHoard {

std::optional<ColorHoardPayout> ColorHoardPayout::Of(const ColorHoardDataSignal& data) {
    const ColorHoardStageManifest& ladder = ColorHoardStageManifest::Default();
    ColorHoardPayout payout;
    for (int index = data.lastStage; index < data.currentStage; ++index) {
        const ColorHoardStageData* stage = ladder.Get(index);
        if (!stage) {
            return std::nullopt;
        }
        // A last pair that already fills its stage was paid for it, so that stage is skipped. With
        // the last pair at stage 1, 10/10, and the current one at stage 3, 4/20, stage 1 is
        // skipped, stage 2 is paid and logged, and stage 3 waits for its requirement.
        if (index == data.lastStage && data.lastScore >= stage->requirement) {
            continue;
        }
        payout.clearedStages.push_back(index);
        payout.rewards.push_back(stage->reward);
    }
    const ColorHoardStageData* current = ladder.Get(data.currentStage);
    if (!current) {
        return std::nullopt;
    }
    // A full current stage is paid before it is passed, so `rewards` can be one longer than
    // `clearedStages`. When both pairs show the same full stage, nothing is added.
    const bool paidAlready = data.lastStage == data.currentStage && data.lastScore >= current->requirement;
    if (data.currentScore >= current->requirement && !paidAlready) {
        payout.rewards.push_back(current->reward);
    }
    return payout;
}

void PayOut(const ColorHoardPayout& payout, const std::string& title) {
    if (payout.rewards.empty()) {
        return;
    }
    for (const int stage : payout.clearedStages) {
        Brackwell::Runtime::Telmora::PropertyLog(Database::Level(), fmt::format("color_hoard_clear_stage_{}", stage),
                                                 "", 0);
    }
    Reward::RewardDisplayUtility::Claim(payout.rewards, "ColorHoard");
    Reward::RewardDisplayUtility::Show(payout.rewards, title);
}

void ColorHoardHomeManager::SetBarsActive(bool active) {
    if (homeBar) {
        homeBar->GetObject().SetActive(active);
    }
    if (homeBarPlaceholder) {
        homeBarPlaceholder->GetObject().SetActive(active);
    }
}

void ColorHoardHomeManager::OnStart() {
    StartRoutine(Begin());
}

Engine::Routine ColorHoardHomeManager::Begin() {
    // The bar lives in the home screen's interface, which is built after the scene's own objects.
    co_await Engine::Until([] { return Engine::Scene::Find<ColorHoardHomeBar>(true) != nullptr; });
    homeBar = Engine::Scene::Find<ColorHoardHomeBar>(true);
    homeBarPlaceholder = Engine::Scene::Find<ColorHoardHomeBarPlaceholder>(true);
    // Both stay hidden until the event's answer and a payable progress have arrived; below
    // `UnlockLevel` nothing is asked at all.
    SetBarsActive(false);
    if (Database::Level() < UnlockLevel) {
        co_return;
    }
    const Engine::Ref<ColorHoardHomeManager> self(this);
    ColorHoardStageManifest::Default().GetAsync(0, [self](const ColorHoardStageData*) {
        if (!self) {
            return;
        }
        Brackwell::Runtime::Service<IColorHoardService>::Impl().CheckEventExist(
            [self](Platform::DateTime endTime) {
                if (self) {
                    self->OnEventExist(endTime);
                }
            },
            [self] {
                if (self) {
                    self->OnEventNotExist();
                }
            });
    });
}

void ColorHoardHomeManager::FetchData(std::function<void(const ColorHoardDataSignal&)> onDataReceived) {
    Brackwell::Runtime::Service<IColorHoardService>::Impl().GetData(std::move(onDataReceived));
}

void ColorHoardHomeManager::OnEventExist(Platform::DateTime endTime) {
    // Static, because `ColorHoardTargetTime` reads it without a manager. It is set before the
    // fetch, so it is known by the time the bar is shown.
    EventEndTime = endTime;
    const Engine::Ref<ColorHoardHomeManager> self(this);
    FetchData([self](const ColorHoardDataSignal& data) {
        if (self) {
            self->OnDataReceived(data);
        }
    });
}

void ColorHoardHomeManager::OnDataReceived(const ColorHoardDataSignal& data) {
    const auto payout = ColorHoardPayout::Of(data);
    // With a stage unknown to the ladder, the bar stays hidden, as `Begin` left it.
    if (!payout) {
        return;
    }
    if (homeBar) {
        homeBar->GetObject().SetActive(true);
        // The callback holds its own copy of the payout, because it can run long after this method
        // has returned. The claim is sent first, then the rewards are given.
        homeBar->Setup(data, [payout = *payout] {
            Brackwell::Runtime::Service<IColorHoardService>::Impl().Claim();
            PayOut(payout, "Color Hoard Rewards");
        });
    }
    if (homeBarPlaceholder) {
        homeBarPlaceholder->GetObject().SetActive(true);
    }
}

void ColorHoardHomeManager::OnEventNotExist() {
    SetBarsActive(false);
    if (Database::Level() < LastRewardsLevel) {
        return;
    }
    const Engine::Ref<ColorHoardHomeManager> self(this);
    FetchData([self](const ColorHoardDataSignal& data) {
        if (self) {
            self->OnLastEventDataReceived(data);
        }
    });
}

void ColorHoardHomeManager::OnLastEventDataReceived(const ColorHoardDataSignal& data) {
    const auto payout = ColorHoardPayout::Of(data);
    // Sent even when the payout is null: the last pair is then closed without rewards being shown.
    Brackwell::Runtime::Service<IColorHoardService>::Impl().Claim();
    if (payout) {
        PayOut(*payout, "Color Hoard Last Rewards");
    }
}

}  // namespace Tavimo::Runtime::Event::ColorHoard
