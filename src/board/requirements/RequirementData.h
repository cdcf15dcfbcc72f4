#pragma once

#include "board/level/TypedJson.h"

namespace Tavimo::Runtime {

/// A goal of a level, beside its score target. Each goal kind derives from `CountRequirement` and adds nothing.
class RequirementData : public TypedRecord {
public:
    /// A goal's progress in stored levels; it names the goal kind it belongs to.
    class Saved : public TypedRecord {
    public:
        TypeName requirementType;

        DESCRIBE(Saved, (), (requirementType))
    };

    DESCRIBE(RequirementData, (), ())
};

/// A goal of `count` units of one kind.
class CountRequirement : public RequirementData {
public:
    class Saved : public RequirementData::Saved {
    public:
        int claimed = 0;

        DESCRIBE(Saved, (RequirementData::Saved), (claimed))
    };

    int count = 0;

    DESCRIBE(CountRequirement, (RequirementData), (count))
};

}  // namespace Tavimo::Runtime
