/*
 * Counts the score bar up toward the progress record's score. SetTargetScore must come before a
 * count, since the text and slider are clamped to its target; UpdateScoreUI then starts a count
 * from the number last reached, and a separate pulse. A new count replaces the one in progress, so
 * quick clears add up without a jump.
 */
#include "session/hud/TargetBar.h"

#include "board/level/LevelManager.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/widgets/SimpleSlider.h"

#include <algorithm>

namespace Tavimo::Runtime {

void TargetBar::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    if (slider) {
        slider->SetValue(slider->MinValue());
    }
    if (scoreText) {
        scoreText->SetText("");
    }
    LevelProgress::OnChange.Subscribe(*this, [this] { UpdateMoveCountUI(); });
}

int TargetBar::Score() const {
    const LevelManager* manager = LevelManager::Instance();
    return manager ? manager->Progress().Score() : 0;
}

int TargetBar::MoveCount() const {
    const LevelManager* manager = LevelManager::Instance();
    return manager ? manager->Progress().MoveCount() : 0;
}

void TargetBar::OnDisable() {
    if (currentTween) {
        currentTween.Kill();
    }
    Engine::Tweens::Kill(GetTransform());
}

float TargetBar::RemainBarFill() const {
    // Gives 0 without a slider, so a wait for the bar to fill can end.
    return slider ? slider->MaxValue() - slider->Value() : 0;
}

void TargetBar::SetTargetScore(int target) {
    if (hexScoreBar) {
        hexScoreBar->SetActive(target > 0);
    }
    targetScore = target;
    if (slider) {
        slider->SetMaxValue(static_cast<float>(target));
        slider->SetMinValue(0);
    }
    // Shows 0 but leaves currentScore alone; the next UpdateScoreUI redraws from it, even if the
    // score is unchanged.
    UpdateScoreText(0);
}

void TargetBar::UpdateMoveCountUI() {
    if (!moveText) {
        return;
    }
    const LevelManager* manager = LevelManager::Instance();
    moveText->SetText(std::to_string(manager ? manager->Progress().MovesLeft() : 0));
}

void TargetBar::UpdateScoreText(int shown) {
    // Clamps what is shown, not the score: 130 of 100 reads 100/100 and fills the slider.
    const int value = std::min(shown, targetScore);
    if (scoreText) {
        scoreText->SetText(fmt::format("{}/{}", value, targetScore));
    }
    if (slider) {
        slider->SetValue(static_cast<float>(value));
    }
}

Engine::Sequence TargetBar::AppendZoom() {
    // Clears a pulse in progress and its scale, so pulses in quick succession do not build up.
    Engine::Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(Engine::Vector3(1));
    Engine::Sequence zoom;
    // Lets a Kill on the transform find the whole sequence.
    zoom.SetTarget(GetTransform());
    zoom.Append(Engine::Tweens::Scale(GetTransform(), zoomScale, ZOOM_SECONDS).SetEase(Engine::Ease::OutExpo));
    zoom.Append(Engine::Tweens::Scale(GetTransform(), 1, ZOOM_SECONDS).SetEase(Engine::Ease::InExpo));
    return zoom;
}

Engine::Tween TargetBar::IncreaseScoreTween(int endScore, float speed) {
    // At speed 0.05, going from 20 to 32 takes 0.6 seconds. An equal or lower score gives no
    // positive duration and is set at once.
    const float duration = static_cast<float>(endScore - currentScore) * speed;
    if (duration <= 0) {
        currentScore = endScore;
        UpdateScoreText(currentScore);
        return Engine::Tweens::Delay(0);
    }
    return Engine::Tweens::To([this] { return currentScore; },
                              [this](int value) {
                                  currentScore = value;
                                  UpdateScoreText(currentScore);
                              },
                              endScore, duration)
        .SetEase(Engine::Ease::Linear)
        .SetLink(*this);
}

Engine::Tween TargetBar::UpdateScoreUI(float speed) {
    if (currentTween) {
        currentTween.Kill();
    }
    AppendZoom();
    currentTween = IncreaseScoreTween(Score(), speed);
    return currentTween;
}

}  // namespace Tavimo::Runtime
