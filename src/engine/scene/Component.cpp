#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace Engine {

Engine::Transform& Component::GetTransform() const {
    return object->GetTransform();
}

const std::string& Component::Name() const {
    return object->Name();
}

void Component::SetEnabled(bool enable) {
    if (enabled == enable) {
        return;
    }
    enabled = enable;
    if (!object->ActiveInHierarchy() || !created) {
        return;
    }
    if (enable && !running) {
        running = true;
        Scene::StartRunning(*this);
        Platform::Log::Guarded([this] { OnEnable(); });
    } else if (!enable && running) {
        running = false;
        Scene::StopRunning(*this);
        Platform::Log::Guarded([this] { OnDisable(); });
    }
}

bool Component::ActiveAndEnabled() const {
    return running;
}

}  // namespace Engine
