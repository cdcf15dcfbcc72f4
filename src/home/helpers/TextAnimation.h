#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// Cycles the label on its object through `texts`, one every `interval` seconds of game time, from the first again
/// after the last, until stopped. Without a label or captions it ends at once.
class TextAnimation : public Engine::Component {
public:
    /// Starts the cycle anew, stopping one that runs.
    TextAnimation& StartAnimation();
    TextAnimation& StopAnimation();
    bool Running() const { return routine.Running(); }

private:
    Engine::Routine Animate();

    std::vector<std::string> texts;
    float interval = 0.5f;
    Engine::RoutineHandle routine;

    DESCRIBE(TextAnimation, (), (texts, interval))
};
