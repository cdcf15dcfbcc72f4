#pragma once

namespace Tavimo::Runtime {

/// The tutorials' components and records.
void RegisterTutorials();

}  // namespace Tavimo::Runtime
