/*
 * Plays the start of a level: the HUD is hidden, the banner pops up, holds, and sends its goals to
 * the HUD as it slides away. A new level signal replaces the sequence still running; its end, or
 * an undo at once, raises OnCompleteEvents. The tweens are all built up front, so SetTarget must
 * come first: it resets the banner and makes the goal icons that DoMove collects. SetupTargetGroup
 * runs later, inside the sequence, just before the goals scale up.
 */
#include "session/hud/StartLevelEvent.h"

#include "board/level/LevelManager.h"
#include "board/view/RequirementVisuals.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopUp.h"
#include "session/hud/CanvasInGame.h"

namespace Tavimo::Runtime {
namespace {

using Brackwell::Runtime::PopUp;

}  // namespace

void StartLevelEvent::OnStart() {
    levelSubscription =
        Engine::Signals::Subscribe<LevelSignal>(*this, [this](const LevelSignal& signal) { OnSignal(signal); });
}

void StartLevelEvent::OnSignal(const LevelSignal& signal) {
    ShowEvent(signal.isUndo, signal.isPreviewRequirement);
}

void StartLevelEvent::ShowEvent(bool isUndo, bool isPreviewRequirement) {
    if (running) {
        running.Kill();
    }
    if (isUndo) {
        OnCompleteEvents();
        return;
    }
    running = ShowPreview(isPreviewRequirement);
    running.OnComplete([] { OnCompleteEvents(); });
}

Engine::Sequence StartLevelEvent::ShowPreview(bool isPreviewRequirement) {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    TargetLevelPreview* preview = PopUp::GetDefault<TargetLevelPreview>(false);
    if (preview) {
        preview->SetTarget(decorScoreBar ? decorScoreBar->Position() : Engine::Vector3(0));
    }
    if (CanvasInGame* canvas = CanvasInGame::Instance()) {
        if (Engine::Tween hide = canvas->HideDefaultUI()) {
            // Jumps to the end of the hide transition, so the HUD is gone before the banner shows.
            hide.Complete();
        }
    }
    // With a preview the banner starts to leave after 0.25 + 0.35 + 0.9 = 1.5 seconds, and the 0.6
    // second slide and 0.16 second flight end it at about 2.26. Without one, just this first wait
    // applies.
    sequence.AppendInterval(HIDE_WAIT_SECONDS);
    // The callbacks run later, so they test this reference instead of using the raw pointer.
    const Engine::Ref<TargetLevelPreview> banner(preview);
    auto showDefault = [] {
        if (CanvasInGame* canvas = CanvasInGame::Instance()) {
            if (Engine::Tween show = canvas->ShowDefaultUI()) {
                return show;
            }
        }
        return Engine::Tween(Engine::Sequence());
    };
    if (isPreviewRequirement && preview) {
        sequence.Append(Engine::Tweens::Call([banner] {
            if (banner) {
                PopUp::Show(banner->GetObject());
            }
        }));
        sequence.AppendCallback([banner] {
            if (banner) {
                banner->SetupTargetGroup();
            }
        });
        sequence.Append(preview->DoPreview());
        sequence.AppendInterval(HOLD_SECONDS);
        // The zero delay gives DoMove something to join, so the HUD comes in as the banner starts
        // to leave. The show tween is not part of this sequence, which does not wait for it.
        sequence.Append(Engine::Tweens::Delay(0).OnStart([showDefault] { showDefault(); }));
        sequence.Join(preview->DoMove());
        sequence.AppendCallback([banner] {
            if (banner) {
                PopUp::Hide(banner->GetObject());
            }
        });
    } else {
        sequence.AppendCallback([banner] {
            if (banner) {
                banner->SetupTargetGroup();
            }
        });
        sequence.AppendCallback([showDefault] { showDefault(); });
    }
    return sequence;
}

void TargetLevelPreview::OnCreate() {
    Refresh();
}

void TargetLevelPreview::OnDisable() {
    Refresh();
}

// Restores what DoMove changes: the faded colours, the dim, the container and the score icon. It
// runs on creation, on disabling and before each new show, so one that was cut short leaves
// nothing half-faded.
void TargetLevelPreview::Refresh() {
    for (Engine::UI::Graphic* graphic : std::initializer_list<Engine::UI::Graphic*>{bgImage.Get(), targetScore.Get(),
                                                                                    levelText.Get(), goalText.Get()}) {
        if (graphic) {
            graphic->SetColor(graphic->GetColor().WithAlpha(1));
        }
    }
    if (popupBg) {
        popupBg->SetColor(popupBg->GetColor().WithAlpha(DIM_ALPHA));
    }
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(container.Get())) {
        rect->SetAnchoredPosition(containerPos);
        rect->SetLocalPosition({0, 0, 0});
    }
    // The score's icon ends each show where it flew to, over the caption: it starts the next one at home.
    if (decor) {
        decor->SetLocalPosition({0, 0, 0});
        decor->SetLocalScale(Engine::Vector3(1));
    }
}

void TargetLevelPreview::SetTarget(Engine::Vector3 target) {
    if (targetGroup) {
        // Stays off until SetupTargetGroup, so the group is hidden while its content is replaced.
        targetGroup->SetActive(false);
    }
    Refresh();
    const LevelManager* manager = LevelManager::Instance();
    if (targetScore && manager) {
        targetScore->SetText(std::to_string(manager->TotalHexRequired()));
    }
    if (levelText && manager) {
        levelText->SetText("Level " + manager->CurrentLevelName());
    }
    // The first point given is kept; later calls do not change it.
    if (!movementTarget) {
        movementTarget = target;
    }
    for (const auto& icon : goalRequirementVisuals) {
        if (icon) {
            // Removed at once, so the row does not hold old icons beside the new ones.
            Engine::Scene::DestroyImmediate(icon->GetObject());
        }
    }
    goalRequirementVisuals.clear();
    RequirementVisualCreator* creator = RequirementVisualCreator::Instance();
    Engine::Object* row = horizontalLayoutGroup ? &horizontalLayoutGroup->GetObject() : targetGroup.Get();
    if (creator && row) {
        for (IRequirementVisualElement* view : creator->CreateRequirementVisuals(
                 *row, [](const IRequirementListener& listener) { return listener.GoalRequirementKey(); })) {
            if (auto* icon = dynamic_cast<GoalRequirementVisual*>(view)) {
                goalRequirementVisuals.emplace_back(icon);
            }
        }
    }
}

void TargetLevelPreview::SetupTargetGroup() {
    if (!targetGroup) {
        return;
    }
    // Set before the group is activated, so it does not flash at full size; DoPreview grows it
    // from here to 1.
    targetGroup->GetTransform().SetLocalScale(smallScale);
    targetGroup->SetActive(true);
    if (horizontalLayoutGroup) {
        // Needed on each show, since DoPreview switches the layout off when it ends.
        horizontalLayoutGroup->SetEnabled(true);
    }
}

Engine::Tween TargetLevelPreview::DoPreview() {
    if (!targetGroup) {
        // Keeps the sequence's timing the same when there is no group to scale.
        return Engine::Tweens::Delay(StartLevelEvent::PREVIEW_SECONDS);
    }
    return Engine::Tweens::Scale(targetGroup->GetTransform(), 1, StartLevelEvent::PREVIEW_SECONDS)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this] {
            if (horizontalLayoutGroup) {
                // With the layout off, the icons can fly out of the row without being put back in
                // place.
                horizontalLayoutGroup->SetEnabled(false);
            }
        });
}

Engine::Tween TargetLevelPreview::FadeRequirementText(float duration) {
    Engine::Sequence sequence;
    if (targetScore) {
        sequence.Join(Engine::Tweens::Fade(targetScore->ColorProperty(), 0, duration).SetEase(Engine::Ease::InQuad));
    }
    for (const auto& icon : goalRequirementVisuals) {
        if (icon) {
            sequence.Join(icon->FadeRequirementText(duration));
        }
    }
    return sequence;
}

Engine::Sequence TargetLevelPreview::MoveToTarget(float duration) {
    Engine::Sequence sequence;
    if (decor && movementTarget) {
        sequence.Join(Engine::Tweens::Move(*decor, *movementTarget, duration));
        sequence.Join(Engine::Tweens::Scale(*decor, smallScale, duration));
    }
    for (const auto& icon : goalRequirementVisuals) {
        if (icon) {
            sequence.Join(icon->MoveToTarget(duration));
        }
    }
    return sequence;
}

// Runs the fades and the slide side by side, then the flight, which waits for the longest of them:
// the 0.6 second slide, when there is a container and a target.
Engine::Sequence TargetLevelPreview::DoMove() {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    if (popupBg) {
        sequence.Join(
            Engine::Tweens::Fade(popupBg->ColorProperty(), 0, DIM_FADE_SECONDS).SetEase(Engine::Ease::InSine));
    }
    if (container && movementTarget) {
        // Read while the sequence is built, so the container must already be back at its start, as
        // Refresh leaves it.
        const Engine::Vector3 at = container->Position();
        const float targetY = movementTarget->y;
        // The first waypoint lies away from the target, so the banner draws back before it leaves:
        // from y 0 to a target at 4 it goes to 0 + 0.45 * (0 - 4) = -1.8, then to 4.
        sequence.Join(Engine::Tweens::Path(
                          *container, {{at.x, at.y + SLIDE_OVERSHOOT * (at.y - targetY), at.z}, {at.x, targetY, at.z}},
                          SLIDE_SECONDS)
                          .SetEase(Engine::Ease::OutQuad));
    }
    if (levelText) {
        sequence.Join(
            Engine::Tweens::Fade(levelText->ColorProperty(), 0, LEVEL_FADE_SECONDS).SetEase(Engine::Ease::InQuad));
    }
    sequence.Join(FadeRequirementText(TEXT_FADE_SECONDS));
    if (goalText) {
        sequence.Join(
            Engine::Tweens::Fade(goalText->ColorProperty(), 0, CAPTION_FADE_SECONDS).SetEase(Engine::Ease::InQuad));
    }
    if (bgImage) {
        sequence.Join(
            Engine::Tweens::Fade(bgImage->ColorProperty(), 0, BACK_FADE_SECONDS).SetEase(Engine::Ease::InSine));
    }
    sequence.Append(MoveToTarget(FLIGHT_SECONDS));
    sequence.AppendCallback([this] {
        if (targetGroup) {
            targetGroup->SetActive(false);
        }
    });
    return sequence;
}

}  // namespace Tavimo::Runtime
