#pragma once

#include "events/hoard/ColorHoardMessages.h"
#include "platform/Time.h"

#include <functional>

namespace Tavimo::Runtime::Event::ColorHoard {

class DummyColorHoardService;

/// The colour hoard's door to the server. Callbacks run on the main thread; an empty one is skipped.
class IColorHoardService {
public:
    using DefaultService = DummyColorHoardService;

    virtual ~IColorHoardService() = default;

    /// `onEventExist` hears the event's end.
    virtual void CheckEventExist(std::function<void(Platform::DateTime)> onEventExist,
                                 std::function<void()> onEventNotExist) = 0;
    virtual void GetData(std::function<void(const ColorHoardDataSignal&)> onData) = 0;
    /// The current pair after a won level.
    virtual void UpdateData(int stage, int score) = 0;
    /// The player has been shown and paid up to the current pair: the last pair becomes the current one.
    virtual void Claim() = 0;
};

}  // namespace Tavimo::Runtime::Event::ColorHoard

#include "events/hoard/ColorHoardServices.h"
