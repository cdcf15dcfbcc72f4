/*
 * Loads the library named by its `library` field on creation.
 */
#include "engine/world/MaterialSet.h"

#include "engine/world/MaterialLibrary.h"

namespace Engine::World {

void MaterialSet::OnCreate() {
    MaterialLibrary::Load(library);
}

}  // namespace Engine::World
