#pragma once

namespace Veltra::VeltraCore::Scripts {

/// Hooks the SDK's core utilities into the start-up waves and lists the host's stop and continue services: the file
/// store reads the data folder before the splash screen; the main-thread drain and the action scheduler start after
/// the first scene; the data pool saves at each stop; the main thread is taken again at each continue.
void Register();

}  // namespace Veltra::VeltraCore::Scripts
