#include "engine/world/MeshRenderer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/world/MaterialLibrary.h"
#include "engine/world/Registry.h"
#include "platform/Log.h"

namespace Engine::World {

namespace {

// A blob a little wider than the piece reads as contact shade rather than as a disc.
constexpr float SHADOW_SPREAD = 1.45f;

}  // namespace

void MeshRenderer::SetShape(const MeshShape& shape) {
    this->shape = shape;
    mesh.reset();
}

void MeshRenderer::SetMaterial(std::string name) {
    material = std::move(name);
    resolved = {};
    reported = false;
}

const std::shared_ptr<SharedMesh>& MeshRenderer::Mesh() {
    if (!mesh) {
        mesh = MeshCache::Get(shape);
    }
    return mesh;
}

void MeshRenderer::OnEnable() {
    Registry<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    Registry<MeshRenderer>::Remove(*this);
}

void MeshRenderer::Draw(Render::Renderer& renderer) {
    if (!resolved.Valid()) {
        const Render::Material* found = MaterialLibrary::Find(material);
        if (!found) {
            if (!reported) {
                Platform::Log::Error("{}: there is no material \"{}\"", Name(), material);
                reported = true;
            }
            return;
        }
        resolved = *found;
    }
    SharedMesh& shared = *Mesh();
    const Transform& transform = GetTransform();
    const Matrix world = transform.LocalToWorld();
    renderer.DrawMesh(shared.Gpu(), resolved, world, tint);
    if (castShadow) {
        const Vector3 scale = transform.LossyScale();
        const float radius =
            shadowRadius > 0 ? shadowRadius : shared.Footprint() * std::max(scale.x, scale.z) * SHADOW_SPREAD;
        renderer.DrawShadow(Vector3(world[3]), radius, shadowOpacity * tint.a);
    }
}

}  // namespace Engine::World
