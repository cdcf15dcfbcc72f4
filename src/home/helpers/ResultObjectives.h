#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <vector>

/// The places of a result screen's goal views, for the screen that fills them.
class ResultObjectives : public Engine::Component {
public:
    const std::vector<Engine::Ref<Engine::Transform>>& Objectives() const { return objectives; }

private:
    std::vector<Engine::Ref<Engine::Transform>> objectives;

    DESCRIBE(ResultObjectives, (), (objectives))
};
