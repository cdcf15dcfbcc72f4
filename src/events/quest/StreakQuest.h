#pragma once

namespace Tavimo::Runtime::StreakQuest {

/// Registers the streak quest's components, records and messages.
void RegisterStreakQuest();

}  // namespace Tavimo::Runtime::StreakQuest
