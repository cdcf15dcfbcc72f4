/*
 * Builds scene objects from templates by path and destroys them again.
 */
#include "framework/adapters/AddressableHelper.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"

namespace Brackwell::Runtime::Addressable {

Engine::Object* AddressableHelper::LoadInstance(std::string_view path, Engine::Object* parent) {
    // Checked first because `Instantiate` returns a reference and so has no null to give back for
    // a missing template.
    if (!Engine::Assets::Find(path, Engine::Assets::Kind::Template)) {
        return nullptr;
    }
    return &Engine::Templates::Instantiate(path, parent);
}

void AddressableHelper::Discard(Engine::Object& instance) {
    Engine::Scene::Destroy(instance);
}

}  // namespace Brackwell::Runtime::Addressable
