#pragma once

#include "engine/records/Json.h"
#include "engine/tweens/Sequence.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

namespace Engine::UI {
class Label;
}
namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

namespace Tavimo::Runtime {

/// The level's score bar. It shows the board session's progress record: the bar and "{0}/{1}" text count up to the
/// score as the flying pieces land, and the moves left follow every change of the record. Its score and move count
/// are the record's; the rules read the record, so a level plays the same without this bar. The win's effect chain
/// waits until the shown fill has reached the target (`RemainBarFill` 0).
class TargetBar : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<TargetBar> {
public:
    static constexpr float ZOOM_SECONDS = 0.2f;

    /// Sets the bar up for a level's target: hidden for a target of 0, empty, the shown count kept.
    void SetTargetScore(int targetScore);
    void UpdateMoveCountUI();
    void UpdateScoreText(int shown);
    /// Counts the display up to the score at `speed` seconds a piece, with a pulse of the bar.
    Engine::Tween UpdateScoreUI(float speed);

    /// The record's, 0 without a board session.
    int Score() const;
    int MoveCount() const;
    int CurrentScore() const { return currentScore; }
    int TargetScore() const { return targetScore; }
    int RemainScore() const { return targetScore - Score(); }
    float RemainBarFill() const;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Engine::Tween IncreaseScoreTween(int endScore, float speed);
    Engine::Sequence AppendZoom();

    Engine::Ref<Engine::UI::Label> scoreText;
    Engine::Ref<Engine::UI::Label> moveText;
    Engine::Ref<UI::SimpleSlider> slider;
    Engine::Ref<Engine::Object> hexScoreBar;
    Engine::Vector3 zoomScale{1.14f, 1.14f, 1.14f};

    int currentScore = 0;
    int targetScore = 0;
    Engine::Tween currentTween;

    DESCRIBE(TargetBar, (), (scoreText, moveText, slider, hexScoreBar, zoomScale))
};

}  // namespace Tavimo::Runtime
