/*
 * Reads and sets a piece's look through its mesh renderer, so the colour it reports is that of the
 * material now in use.
 */
#include "board/pieces/HexEntity.h"

#include "engine/world/MaterialLibrary.h"

namespace Tavimo::Runtime {

Engine::World::MeshRenderer& HexEntity::Renderer() const {
    if (!meshRenderer) {
        // The component found here is not stored, so the search repeats on each call while the
        // field is unset.
        if (auto* own = GetComponent<Engine::World::MeshRenderer>()) {
            return *own;
        }
    }
    return *meshRenderer;
}

void HexEntity::SetMaterial(const std::string& material) {
    Renderer().SetMaterial(material);
}

Engine::Color HexEntity::Color() const {
    const auto* material = Engine::World::MaterialLibrary::Find(Renderer().MaterialName());
    return material ? material->Properties().baseColor : Engine::WHITE;
}

bool HexEntity::Equals(const HexEntity* other) const {
    return other && (other == this || other->hexColor == hexColor);
}

}  // namespace Tavimo::Runtime
