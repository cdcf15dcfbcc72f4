#pragma once

namespace Tavimo::Runtime {

/// The daily tasks: their conditions, counters, screens and the star total's message.
void RegisterDailyTasks();

}  // namespace Tavimo::Runtime
