#pragma once

namespace Tavimo::Runtime {

/// Registers the ad services, the ad pacing, the banner's layout and the desktop stand-in's screens.
void RegisterAds();

}  // namespace Tavimo::Runtime
