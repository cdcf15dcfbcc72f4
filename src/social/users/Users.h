#pragma once

namespace Tavimo::Runtime::Social {

/// The user service and its messages.
void RegisterUsers();

}  // namespace Tavimo::Runtime::Social
