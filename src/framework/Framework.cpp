#include "framework/Framework.h"

#include "engine/templates/Template.h"
#include "framework/services/ServiceManager.h"

namespace Brackwell::Runtime {

void Register() {
    Engine::Types::Component<ServiceManager>("ServiceManager");
}

}  // namespace Brackwell::Runtime
