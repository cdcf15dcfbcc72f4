/*
 * Searches the hierarchy afresh in each hook, so a service added after creation is not registered
 * here, yet its entry is emptied on destruction.
 */
#include "framework/services/ServiceManager.h"

#include "engine/scene/Object.h"

namespace Brackwell::Runtime {

void ServiceManager::OnCreate() {
    for (IService<>* service : GetObject().GetComponentsInChildren<IService<>>(true)) {
        service->Register();
    }
}

void ServiceManager::OnDestroy() {
    for (IService<>* service : GetObject().GetComponentsInChildren<IService<>>(true)) {
        service->Unregister();
    }
}

}  // namespace Brackwell::Runtime
