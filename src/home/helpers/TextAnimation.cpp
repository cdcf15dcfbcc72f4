/*
 * Writes one caption after another into a label from a routine, whose handle is kept so that a
 * restart ends the previous run.
 */
#include "home/helpers/TextAnimation.h"

#include "engine/ui/Label.h"

TextAnimation& TextAnimation::StartAnimation() {
    StopAnimation();
    routine = StartRoutine(Animate());
    return *this;
}

TextAnimation& TextAnimation::StopAnimation() {
    routine.Stop();
    return *this;
}

Engine::Routine TextAnimation::Animate() {
    auto* label = GetComponent<Engine::UI::Label>();
    if (!label || texts.empty()) {
        co_return;
    }
    // The modulo wraps the index: three texts give 0, 1, 2, 0.
    for (size_t index = 0;; index = (index + 1) % texts.size()) {
        label->SetText(texts[index]);
        co_await Engine::Seconds(interval);
    }
}
