/*
 * Keeps a working copy of the hoard progress during a level and writes it back to the shared cache
 * only on a win. Cleared runs arrive as signals and go through Count, while the level notices
 * decide whether the copy is reported, dropped or restored.
 */
#include "events/hoard/ColorHoardCounter.h"

#include "board/level/LevelNotices.h"
#include "events/hoard/ColorHoardCache.h"
#include "events/hoard/IColorHoardService.h"
#include "framework/services/Service.h"

namespace Tavimo::Runtime::Event::ColorHoard {

void ColorHoardCounter::OnCreate() {
    MonoSubscriber<StartEatSignal>::OnCreate();
    notices.push_back(LevelNotices::Won.Subscribe(*this, [this] { OnWin(); }));
    notices.push_back(LevelNotices::Lost.Subscribe(*this, [this] { OnLose(); }));
    notices.push_back(LevelNotices::Revived.Subscribe(*this, [this](bool) { OnRevive(); }));
    ResetFromCache();
}

void ColorHoardCounter::OnDestroy() {
    for (auto& notice : notices) {
        notice.Unsubscribe();
    }
    notices.clear();
    MonoSubscriber<StartEatSignal>::OnDestroy();
}

void ColorHoardCounter::ResetFromCache() {
    currentStage = ColorHoardCache::currentStage;
    currentScore = ColorHoardCache::currentScore;
    currentStageData = ColorHoardStageManifest::Default().Get(currentStage);
}

bool ColorHoardCounter::OnSignal(const StartEatSignal& signal) {
    Count(signal.hexColor, signal.amount);
    return true;
}

void ColorHoardCounter::Count(HexColor color, int amount) {
    // The stage data is null when the ladder has no such stage, and then no run counts.
    if (!currentStageData || color != currentStageData->color) {
        return;
    }
    currentScore += amount;
    if (currentScore < currentStageData->requirement) {
        return;
    }
    const ColorHoardStageManifest& ladder = ColorHoardStageManifest::Default();
    const ColorHoardStageData* next = ladder.Get(currentStage + 1);
    if (currentStage < ladder.TotalStage() - 1 && next) {
        // The surplus carries over only if the next stage wants the same colour. With a
        // requirement of 50, a score of 45 and a run of 12, 7 is left: it stays for the same
        // colour and becomes 0 for another.
        currentScore -= currentStageData->requirement;
        ++currentStage;
        currentStageData = next;
        if (color != currentStageData->color) {
            currentScore = 0;
        }
        return;
    }
    // The last stage is full: the score never goes above it.
    currentScore = currentStageData->requirement;
}

void ColorHoardCounter::OnWin() {
    if (!ColorHoardCache::isEventExist) {
        return;
    }
    Brackwell::Runtime::Service<IColorHoardService>::Impl().UpdateData(currentStage, currentScore);
    ColorHoardCache::currentStage = currentStage;
    ColorHoardCache::currentScore = currentScore;
}

// The progress is set aside before the reset, because OnRevive can restore only what was saved
// here.
void ColorHoardCounter::OnLose() {
    tempCurrentStage = currentStage;
    tempCurrentScore = currentScore;
    ResetFromCache();
}

void ColorHoardCounter::OnRevive() {
    currentStage = tempCurrentStage;
    currentScore = tempCurrentScore;
    // The stage data must follow the restored stage, or Count would compare against the wrong
    // colour and requirement.
    currentStageData = ColorHoardStageManifest::Default().Get(currentStage);
}

}  // namespace Tavimo::Runtime::Event::ColorHoard
