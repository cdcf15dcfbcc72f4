/*
 * Fills the ladder popup from one progress signal: the header shows the current stage, and the
 * board builds one row per stage of the ladder. The board keeps its rows and shows them either at
 * once or when it is next enabled, then scrolls from the bottom up to the stage in play. Stage
 * indices are 0-based in the progress and the board, while a row's `stage` is 1-based. The rows
 * run their own glow and shake tweens, which are tied to transforms so that they can be killed by
 * target.
 */
#include "events/hoard/ColorHoardPopUp.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/hoard/ColorHoardHomeBar.h"
#include "events/hoard/ColorHoardStageManifest.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"
#include "framework/widgets/SimpleSlider.h"

#include <algorithm>

namespace Tavimo::Runtime::Event::ColorHoard {

namespace {

// Tolerates an unset reference, so a row may leave out any of its optional parts.
void Show(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void ColorHoardStageElement::Setup(const ColorHoardStageInfo& given, int /*rank*/) {
    info = given;
    if (reward) {
        reward->Setup(info.reward);
        reward->GetObject().SetActive(!info.isCompleted);
    }
    Show(tickIcon, info.isCompleted);
    Show(lockIcon, !info.isUnlocked);
    if (lockIcon) {
        // A shake may have tilted the lock, so a row that is set up again starts with it upright.
        lockIcon->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    if (stageText) {
        stageText->SetText(std::to_string(info.stage));
    }
    // The first stage has no stage before it to be linked to.
    Show(stateLink, info.stage > 1);
    if (stageImage) {
        stageImage->SetSprite(info.isCompleted ? passedSprite : normalSprite);
    }
    // At most one row of the ladder glows: the current stage, and only until its requirement is
    // met.
    SetGlow(info.isUnlocked && !info.isCompleted);
}

void ColorHoardStageElement::SetGlow(bool on) {
    Show(glowParent, on);
    if (!glow) {
        return;
    }
    // The pulse has no end of its own. Killing the old one first keeps a repeated `Setup` from
    // running two pulses on the same image.
    Engine::Tweens::Kill(glow->GetTransform());
    if (!on) {
        return;
    }
    Engine::Sequence pulse;
    pulse.Append(Engine::Tweens::Fade(glow->ColorProperty(), 1, 2).SetEase(Engine::Ease::OutCubic));
    pulse.Append(Engine::Tweens::Fade(glow->ColorProperty(), 0.25f, 2).SetEase(Engine::Ease::InCubic));
    pulse.Append(Engine::Tweens::Fade(glow->ColorProperty(), 1, 2).SetEase(Engine::Ease::OutCubic));
    pulse.SetLoops(-1).SetTarget(glow->GetTransform());
}

// Stops the endless pulse with the row; a later `Setup` starts it again if the stage is still in
// play.
void ColorHoardStageElement::OnDisable() {
    if (glow) {
        Engine::Tweens::Kill(glow->GetTransform());
    }
}

void ColorHoardStageElement::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    if (info.isUnlocked || !lockIcon) {
        return;
    }
    Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Failure();
    Engine::Transform& lock = lockIcon->GetTransform();
    // A tap during a shake starts it over from upright, so quick taps don't add up their angles.
    Engine::Tweens::Kill(lock);
    lock.SetLocalEulerAngles({0, 0, 0});
    Engine::Sequence shake;
    shake.Append(Engine::Tweens::LocalRotate(lock, Engine::Vector3{0, 0, 10}, 0.03f));
    // The lock leans to 10 degrees, swings six times between -10 and 10, and returns to 0. Swing 5
    // ends on 10, so the first and last moves are half swings and take half the time: 0.03 + 6 *
    // 0.06 + 0.03 = 0.42 in all.
    for (int swing = 0; swing < 6; ++swing) {
        const float angle = swing % 2 == 0 ? -10.0f : 10.0f;
        shake.Append(Engine::Tweens::LocalRotate(lock, Engine::Vector3{0, 0, angle}, 0.06f));
    }
    shake.Append(Engine::Tweens::LocalRotate(lock, Engine::Vector3{0, 0, 0}, 0.03f));
    shake.SetTarget(lock);
}

void ColorHoardStageBoard::Setup(const std::vector<const ColorHoardStageData*>& stages, int currentStage,
                                 int currentScore) {
    currentState = currentStage;
    std::vector<ColorHoardStageInfo> rows;
    for (size_t index = 0; index < stages.size(); ++index) {
        const auto at = static_cast<int>(index);
        const ColorHoardStageData& stage = *stages[index];
        // With `currentStage` 2, the rows of stages 1 and 2 are complete, stage 3 is unlocked and
        // complete only once its score reaches the requirement, and stage 4 and up are locked.
        rows.push_back({.stage = at + 1,
                        .reward = stage.reward,
                        .isUnlocked = at <= currentStage,
                        .isCompleted = at < currentStage || (at == currentStage && currentScore >= stage.requirement)});
    }
    rankingInfos = std::move(rows);
    // An inactive board only keeps the rows; `OnEnable` shows them later.
    if (GetObject().ActiveInHierarchy()) {
        ShowCurrent();
    }
}

void ColorHoardStageBoard::InitListViewData() {
    if (!rankingInfos || !listView) {
        return;
    }
    // The ladder climbs: stage 1 at the bottom, the last stage on top.
    auto& rows = listView->data;
    rows.clear();
    for (auto at = rankingInfos->rbegin(); at != rankingInfos->rend(); ++at) {
        auto row = std::make_shared<ColorHoardStageElementData>();
        row->ParticipantInfo = *at;
        row->RankID = at->stage;
        rows.push_back(std::move(row));
    }
}

void ColorHoardStageBoard::OnEnable() {
    if (rankingInfos && !rankingInfos->empty()) {
        ShowCurrent();
    }
}

void ColorHoardStageBoard::ShowCurrent() {
    OnDataLoaded();
    if (listView) {
        listView->SetPosition(listView->ScrollableSize());
    }
    // The scroll takes longer the higher the stage: index 8 gives 5 * 0.16 = 0.8. Up to index 3
    // the duration is 0 or below, so the list jumps.
    ScrollToStage(currentState, static_cast<float>(currentState - 3) * SecondsPerStage);
}

void ColorHoardStageBoard::ScrollToStage(int index, float duration) {
    if (!listView || !rankingInfos || rankingInfos->empty()) {
        return;
    }
    const int rows = static_cast<int>(rankingInfos->size());
    const int stage = std::clamp(index, 0, rows - 1);
    // The list holds the rows in reverse, so the index is mirrored: of 10 rows, stage index 2 is
    // list row 7.
    listView->JumpTo(rows - 1 - stage, Brackwell::Runtime::Lists::Align::Center, duration);
}

void ColorHoardPopUp::Setup(const ColorHoardDataSignal& given) {
    data = given;
    const ColorHoardStageManifest& ladder = ColorHoardStageManifest::Default();
    const ColorHoardStageData* current = ladder.Get(given.currentStage);
    // A stage outside the ladder leaves the popup's widgets as they were.
    if (!current) {
        return;
    }
    if (progressText) {
        progressText->SetText(std::to_string(given.currentScore) + "/" + std::to_string(current->requirement));
    }
    if (hexIcon) {
        hexIcon->SetColor(current->color);
    }
    if (progressSlider) {
        progressSlider->SetMinValue(0);
        progressSlider->SetMaxValue(static_cast<float>(current->requirement));
        progressSlider->SetValue(static_cast<float>(given.currentScore));
    }
    if (rewardPresenter) {
        rewardPresenter->Setup(current->reward);
    }
    if (stageList) {
        stageList->Setup(ladder.All(), given.currentStage, given.currentScore);
    }
}

}  // namespace Tavimo::Runtime::Event::ColorHoard
