#pragma once

namespace Tavimo::Runtime {

/// The boosters' components and records.
void RegisterBoosters();

}  // namespace Tavimo::Runtime
