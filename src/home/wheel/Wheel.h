#pragma once

namespace Tavimo::Runtime {

/// The lucky wheel: its counter, displays and popup.
void RegisterWheel();

}  // namespace Tavimo::Runtime
