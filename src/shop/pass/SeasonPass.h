#pragma once

namespace Tavimo::Runtime::Iap {

/// The season pass's components, records and messages.
void RegisterSeasonPass();

}  // namespace Tavimo::Runtime::Iap
