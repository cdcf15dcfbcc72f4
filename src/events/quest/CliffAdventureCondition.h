#pragma once

#include "session/confirm/DisplayConditions.h"

namespace Tavimo::Runtime {

/// The streak quest is at stake: it runs, and giving the level up ends it.
class CliffAdventureCondition : public IDisplayCondition {
public:
    bool IsValid() const override;

    DESCRIBE(CliffAdventureCondition, (), ())
};

}  // namespace Tavimo::Runtime
