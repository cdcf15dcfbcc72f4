#pragma once

#include "engine/records/Json.h"
#include "engine/records/Types.h"

#include <string>

/// Something the game hands out: it puts itself into the player's data when claimed, and shows its amount as text.
/// Gifts are claimed before they are shown: the reward popup only animates what is already stored. Nothing stops a
/// second claim of the same object; each claim applies it again.
class IGift : public Engine::Record {
public:
    /// `claimWhere` names the source for analytics.
    virtual void ClaimGift(const std::string& /*claimWhere*/) {}
    virtual std::string ToText() const = 0;

    DESCRIBE(IGift, (), ())
};

namespace Tavimo::Runtime::Reward {

/// The numeric amount of a gift; combiners and the pack parser read and write amounts only through it.
template <class T>
class IValue {
public:
    virtual ~IValue() = default;
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
};

}  // namespace Tavimo::Runtime::Reward
