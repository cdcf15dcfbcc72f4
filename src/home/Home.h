#pragma once

namespace Tavimo::Runtime {

/// The home screen's components.
void RegisterHome();

}  // namespace Tavimo::Runtime
