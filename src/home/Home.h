#pragma once

#include "home/settings/CustomerServices.h"

namespace Tavimo::Runtime {

/// The home screen's components: the screen and its play button, the cities, the navigation bar and the settings.
/// `links` are the support addresses of the settings file.
void RegisterHome(SupportLinks links = {});

}  // namespace Tavimo::Runtime
