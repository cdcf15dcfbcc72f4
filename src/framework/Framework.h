#pragma once

/// The framework's entries in the engine's tables: components that templates may add.
namespace Brackwell::Runtime {

void Register();

}  // namespace Brackwell::Runtime
