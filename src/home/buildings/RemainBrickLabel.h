#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tavimo::Runtime {

/// The floating count of bricks a building still misses. It climbs with the building in steps: an empty building
/// already takes the second height and a full one the last.
class RemainBrickLabel : public Engine::Component {
public:
    static constexpr float CLIMB_SECONDS = 0.8f;

    void UpdateLabelPosition(float fillrate);
    int CurrentState() const { return currentState; }

private:
    /// Local heights, lowest first.
    std::vector<float> labelPositions;
    int currentState = 0;

    DESCRIBE(RemainBrickLabel, (), (labelPositions))
};

}  // namespace Tavimo::Runtime
