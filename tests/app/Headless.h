#pragma once

#include "app/Options.h"

namespace Tavimo {

/// The options of a driven game for a test: no window drawn, no services, the same run every time.
inline Options Headless() {
    Options options;
    options.drive = true;
    options.offline = true;
    options.noDraw = true;
    options.seed = 1;
    return options;
}

}  // namespace Tavimo
