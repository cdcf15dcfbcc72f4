#pragma once

namespace Tavimo::Runtime::Friends {

/// The friends feature: its messages, lists and screens.
void RegisterFriends();

}  // namespace Tavimo::Runtime::Friends
