#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/world/MeshRenderer.h"

namespace Tavimo::Runtime {

/// A debugging aid: once `cooldown` frames have passed, logs every frame the size of the mesh's bounds (in its
/// object's space, scale included), so a model can be measured in the running game.
class ShowMeshSize : public Engine::Component {
protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::World::MeshRenderer> mesh;
    int cooldown = 100;

    DESCRIBE(ShowMeshSize, (), (mesh, cooldown))
};

}  // namespace Tavimo::Runtime
