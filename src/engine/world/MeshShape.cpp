/*
 * Turns a shape's description into geometry and keeps one mesh for each distinct description. A
 * lookup writes the shape as a string key, and only a miss runs the generator and measures the
 * result. The CPU data stays in the mesh, so its GPU copy can be made late, dropped and made
 * again.
 */
#include "engine/world/MeshShape.h"

#include <glm/geometric.hpp>

#include <string>
#include <unordered_map>

namespace Engine::World {

namespace {

// Built on the first call, so a lookup made during another static's construction still finds a
// live map.
std::unordered_map<std::string, std::shared_ptr<SharedMesh>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<SharedMesh>> cache;
    return cache;
}

}  // namespace

Render::MeshData MeshShape::Generate() const {
    switch (kind) {
    case MeshKind::Prism:
        return Render::BevelledPrism({.sides = sides,
                                      .radius = radius,
                                      .height = height,
                                      .bevel = bevel,
                                      .bevelSegments = bevelSegments,
                                      .bottom = bottom,
                                      .wallShade = wallShade});
    case MeshKind::Box:
        return Render::Box(size, bevel, bevelSegments);
    case MeshKind::Lathe:
        return Render::Lathe(profile, segments);
    case MeshKind::Sphere:
        return Render::Sphere(radius, rings, segments);
    case MeshKind::Quad:
        return Render::Quad({size.x, size.y});
    }
    return {};
}

SharedMesh::SharedMesh(Render::MeshData data) : data(std::move(data)) {
    // The parameter has been moved from by now and hides the member, so the loop must read through
    // `this->`.
    for (const Vector3& position : this->data.positions) {
        footprint = std::max(footprint, glm::length(Vector2{position.x, position.z}));
    }
}

const Render::Mesh& SharedMesh::Gpu() {
    if (!gpu.Valid()) {
        gpu = Render::Mesh(data);
    }
    return gpu;
}

namespace MeshCache {

// A field that the kind ignores still counts in the key, so resetting unused fields lets more
// shapes share a mesh.
std::shared_ptr<SharedMesh> Get(const MeshShape& shape) {
    // Equal shapes write equal JSON, which keys the cache without a hand-kept list of fields.
    std::string key = Json::Serialize(Json::Write(shape));
    auto& cache = Cache();
    auto found = cache.find(key);
    if (found == cache.end()) {
        found = cache.emplace(std::move(key), std::make_shared<SharedMesh>(shape.Generate())).first;
    }
    return found->second;
}

size_t Count() {
    return Cache().size();
}

void ReleaseGpu() {
    for (auto& [key, mesh] : Cache()) {
        // Only the GPU copy goes: pointers held by renderers stay good, and their next Gpu() call
        // uploads again.
        mesh->ReleaseGpu();
    }
}

}  // namespace MeshCache

}  // namespace Engine::World
