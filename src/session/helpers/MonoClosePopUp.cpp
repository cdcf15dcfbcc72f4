#include "session/helpers/MonoClosePopUp.h"

namespace Tavimo::Runtime {

void MonoClosePopUp::RegistryOnClosePopUp(std::function<void()> action) {
    if (action) {
        onClosePopUp.push_back(std::move(action));
    }
}

void MonoClosePopUp::OnDisable() {
    // A callback may open the next popup, which may register here again: those wait for the next closing.
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(onClosePopUp);
    for (auto& callback : callbacks) {
        callback();
    }
}

}  // namespace Tavimo::Runtime
