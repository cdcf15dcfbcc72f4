#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Engine::World {

enum class MeshKind { Prism, Box, Lathe, Sphere, Quad };
DESCRIBE_ENUM(MeshKind, Prism, Box, Lathe, Sphere, Quad)

/// A generated mesh described by its generator's parameters, so that templates name geometry without an asset.
/// Only the fields of its kind matter.
struct MeshShape {
    MeshKind kind = MeshKind::Prism;
    // Prism: an upright n-gon standing on y = 0 with a rounded top edge.
    int sides = 6;
    float radius = 0.5f;
    float height = 0.2f;
    float bevel = 0.05f;
    int bevelSegments = 2;
    bool bottom = true;
    Color wallShade = WHITE;
    // Box (all three) and quad (x and y), centred; a box rounds its edges by `bevel` with `bevelSegments` rows.
    Vector3 size{1, 1, 1};
    // Lathe: radius and height pairs revolved about y; sphere: `radius` with `rings`.
    std::vector<Vector2> profile;
    int segments = 24;
    int rings = 12;

    Render::MeshData Generate() const;

    DESCRIBE(MeshShape, (),
             (kind, sides, radius, height, bevel, bevelSegments, bottom, wallShade, size, profile, segments, rings))
};

/// One generated mesh, shared by every renderer whose shape is equal. Its GPU copy is made on first use, so scenes
/// may be built without a context.
class SharedMesh {
public:
    explicit SharedMesh(Render::MeshData data);

    const Render::MeshData& Data() const { return data; }
    /// The farthest a vertex lies from the y axis, which sizes the shadow under it.
    float Footprint() const { return footprint; }
    /// Needs the context current.
    const Render::Mesh& Gpu();
    void ReleaseGpu() { gpu = {}; }

private:
    Render::MeshData data;
    float footprint = 0;
    Render::Mesh gpu;
};

/// The shared meshes by shape, kept for the run.
namespace MeshCache {

std::shared_ptr<SharedMesh> Get(const MeshShape& shape);
/// How many distinct shapes have been generated.
size_t Count();
/// Drops every GPU copy; call it before the context that made them goes away.
void ReleaseGpu();

}  // namespace MeshCache

}  // namespace Engine::World
