#pragma once

#include "engine/records/Json.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

namespace Tavimo::Runtime {

/// An object of the scene over the banner's area, shown while ads are on so that the area never stands empty
/// below the navigation bar, and hidden once they are removed.
class BannerCover : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<BannerCover> {
public:
    /// The scene's cover, when it has one, shown exactly while the ads removal is not in force. The no-ads offer
    /// calls it each time its availability is asked.
    static void Refresh();

    DESCRIBE(BannerCover, (Engine::Component), ())
};

}  // namespace Tavimo::Runtime
