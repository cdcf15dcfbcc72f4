#pragma once

/// The framework's entries in the engine's tables: components that templates may add, and its start-up hooks (the
/// popup registry and the HUD forget scene-bound popups at each unload, the adapters are built once the code is
/// loaded, and every button click plays the click sound).
namespace Brackwell::Runtime {

void Register();

}  // namespace Brackwell::Runtime
