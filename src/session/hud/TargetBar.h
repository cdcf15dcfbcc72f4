#pragma once

#include "board/level/BoardParts.h"
#include "board/level/BoardSignals.h"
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

/// The level's score bar: the authoritative score (pieces cleared, capped at the target) and move count that the
/// win and lose rules read, and the bar and "{0}/{1}" text that count up to the score as the flying pieces land.
/// The win's effect chain waits until the shown fill has reached the target (`RemainBarFill` 0).
class TargetBar : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<TargetBar>, public ILevelProgress {
public:
    static constexpr float ZOOM_SECONDS = 0.2f;

    void SetTargetScore(int targetScore);
    /// Raises the score, never past the target, and broadcasts it; the display follows later.
    void AddScore(int add);
    void SetMoveCount(int count);
    /// Negative values give moves back.
    void AddMove(int add);
    void UpdateMoveCountUI();
    void UpdateScoreText(int shown);
    /// Counts the display up to the score at `speed` seconds a piece, with a pulse of the bar.
    Engine::Tween UpdateScoreUI(float speed);

    int Score() const override { return score; }
    int MoveCount() const override { return moveCount; }
    int CurrentScore() const { return currentScore; }
    int TargetScore() const { return targetScore; }
    int RemainScore() const { return targetScore - score; }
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

    int score = 0;
    int currentScore = 0;
    int targetScore = 0;
    int moveCount = 0;
    Engine::Tween currentTween;
    ScoreSignal scoreSignal;

    DESCRIBE(TargetBar, (), (scoreText, moveText, slider, hexScoreBar, zoomScale))
};

}  // namespace Tavimo::Runtime
