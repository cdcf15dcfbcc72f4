#pragma once

namespace Tavimo::Runtime {

/// The board's components, records and kinds.
void RegisterBoard();

}  // namespace Tavimo::Runtime
