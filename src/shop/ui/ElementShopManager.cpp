/*
 * Maps a purchasable's class to a template path and makes a new view from that template on each
 * Get.
 */
#include "shop/ui/ElementShopManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"

namespace Tavimo::Runtime {

std::map<std::type_index, std::string>& ElementShopManager::Paths() {
    // A local static is built on first use, so Register also works from static initialisers in
    // other source files.
    static std::map<std::type_index, std::string> paths;
    return paths;
}

const std::string* ElementShopManager::PathOf(std::type_index elementType) {
    const auto found = Paths().find(elementType);
    return found == Paths().end() ? nullptr : &found->second;
}

UIPurchasable* ElementShopManager::Get(std::type_index elementType, Engine::Transform& parent) {
    // The lookup takes the exact class: a subclass does not find its base's template.
    const std::string* path = PathOf(elementType);
    if (!path) {
        return nullptr;
    }
    // The template cache of the engine keeps each template parsed once.
    Engine::Object& made = Engine::Templates::Instantiate(*path, &parent.GetObject());
    return made.GetComponent<UIPurchasable>();
}

}  // namespace Tavimo::Runtime
