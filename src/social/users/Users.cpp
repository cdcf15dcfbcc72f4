/*
 * Makes the user service known to the engine's type registry and its reply message known to the
 * network layer.
 */
#include "social/users/Users.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "net/messages/MessageRegistry.h"
#include "social/users/UserMessages.h"
#include "social/users/UserService.h"

namespace Tavimo::Runtime::Social {

void RegisterUsers() {
    Engine::Types::Component<UserService>("UserService");
    Net::Register<ScUserBasicInfo>();
}

}  // namespace Tavimo::Runtime::Social
