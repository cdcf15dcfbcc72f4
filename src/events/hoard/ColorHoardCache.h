#pragma once

#include "events/hoard/ColorHoardMessages.h"
#include "framework/signals/MonoSubscriber.h"

namespace Tavimo::Runtime::Event::ColorHoard {

/// The player's hoard progress for the whole process, as last received or as last sent after a won level. While a
/// scene holds this component, every progress answer fills it.
class ColorHoardCache : public MonoSubscriber<ColorHoardDataSignal> {
public:
    /// True once any progress answer has come; never false again.
    static inline bool isEventExist = false;
    static inline int currentStage = 0;
    static inline int currentScore = 0;

    bool OnSignal(const ColorHoardDataSignal& signal) override;

    DESCRIBE(ColorHoardCache, (), ())
};

}  // namespace Tavimo::Runtime::Event::ColorHoard
