/*
 * Answers casts a class has not met before, and turns enabling into scene registration and hooks.
 * A miss in `Cast` lands in `Learn`, which keeps the offset for later lookups; `SetEnabled` moves
 * `running` along with `enabled`.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace Engine {

size_t ComponentKind::NextBaseId() {
    static size_t next = 0;
    return next++;
}

void* ComponentKind::Learn(Component* component, size_t base, void* (*probe)(Component*)) {
    void* found = probe(component);
    // A destroyed component may be inside its destructor, where the cast sees a base class in place of its own.
    if (component->Destroyed()) {
        return found;
    }
    if (offsets.size() <= base) {
        // Ids are shared by all classes: if base 5 is asked first, slots 0 to 4 stay UNKNOWN and
        // are probed when needed.
        offsets.resize(base + 1, UNKNOWN);
    }
    offsets[base] = found ? static_cast<char*>(found) - reinterpret_cast<char*>(component) : ABSENT;
    return found;
}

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
    // Here only the flag changes; no hook runs.
    if (!object->ActiveInHierarchy() || !created) {
        return;
    }
    if (enable && !running) {
        // Set before the hook, so that `SetEnabled(false)` inside `OnEnable` still reaches
        // `OnDisable`.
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
