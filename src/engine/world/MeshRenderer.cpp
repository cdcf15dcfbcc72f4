#include "engine/world/MeshRenderer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/world/MaterialLibrary.h"
#include "engine/world/Registry.h"
#include "platform/Log.h"

#include <algorithm>
#include <vector>

namespace Engine::World {

namespace {

// A blob a little wider than the piece reads as contact shade rather than as a disc.
constexpr float SHADOW_SPREAD = 1.45f;

/// The enabled renderers, by mesh, then material, then the order they joined in: each (mesh, material) is one run of
/// the list. It is sorted again only when a renderer joins or changes what it draws, not every frame.
struct DrawList {
    std::vector<MeshRenderer*> renderers;
    bool sorted = true;
    uint64_t joined = 0;
};

DrawList& List() {
    static DrawList list;
    return list;
}

}  // namespace

void MeshRenderer::SetShape(const MeshShape& shape) {
    this->shape = shape;
    mesh.reset();
    Changed();
}

void MeshRenderer::SetMaterial(std::string name) {
    material = std::move(name);
    resolved = {};
    reported = false;
    Changed();
}

const std::shared_ptr<SharedMesh>& MeshRenderer::Mesh() {
    if (!mesh) {
        mesh = MeshCache::Get(shape);
    }
    return mesh;
}

void MeshRenderer::Changed() const {
    if (transform) {
        List().sorted = false;
    }
}

void MeshRenderer::OnEnable() {
    Registry<MeshRenderer>::Add(*this);
    DrawList& list = List();
    transform = &GetTransform();
    joined = ++list.joined;
    list.renderers.push_back(this);
    list.sorted = false;
}

void MeshRenderer::OnDisable() {
    Registry<MeshRenderer>::Remove(*this);
    std::erase(List().renderers, this);
    transform = nullptr;
}

bool MeshRenderer::Resolve() {
    if (resolved.Valid()) {
        return true;
    }
    const Render::Material* found = MaterialLibrary::Find(material);
    if (!found) {
        if (!reported) {
            Platform::Log::Error("{}: there is no material \"{}\"", Name(), material);
            reported = true;
        }
        return false;
    }
    resolved = *found;
    Changed();
    return true;
}

void MeshRenderer::DrawAll(Render::Renderer& renderer) {
    DrawList& list = List();
    std::vector<MeshRenderer*>& all = list.renderers;
    if (!list.sorted) {
        for (MeshRenderer* item : all) {
            item->Resolve();
            item->Mesh();
        }
        std::sort(all.begin(), all.end(), [](const MeshRenderer* a, const MeshRenderer* b) {
            if (a->mesh != b->mesh) {
                return a->mesh < b->mesh;
            }
            if (a->resolved.Id() != b->resolved.Id()) {
                return a->resolved.Id() < b->resolved.Id();
            }
            return a->joined < b->joined;
        });
        list.sorted = true;
    }
    for (size_t first = 0; first < all.size();) {
        MeshRenderer& lead = *all[first];
        if (!lead.Resolve()) {
            ++first;
            continue;
        }
        size_t end = first + 1;
        while (end < all.size() && all[end]->mesh == lead.mesh && all[end]->resolved == lead.resolved) {
            ++end;
        }
        const std::span<Render::MeshInstance> instances =
            renderer.DrawMeshes(lead.Mesh()->Gpu(), lead.resolved, end - first);
        for (size_t index = first; index < end; ++index) {
            const MeshRenderer& item = *all[index];
            instances[index - first] = {item.transform->LocalToWorld(), item.tint};
        }
        first = end;
    }
    // Shadows blend over one another, so they go in the order the renderers were enabled.
    for (const MeshRenderer* item : Registry<MeshRenderer>::All()) {
        if (item->castShadow && item->resolved.Valid()) {
            item->DrawShadow(renderer);
        }
    }
}

void MeshRenderer::DrawShadow(Render::Renderer& renderer) const {
    const Vector3 scale = transform->LossyScale();
    const float radius =
        shadowRadius > 0 ? shadowRadius : mesh->Footprint() * std::max(scale.x, scale.z) * SHADOW_SPREAD;
    renderer.DrawShadow(Vector3(transform->LocalToWorld()[3]), radius, shadowOpacity * tint.a);
}

}  // namespace Engine::World
