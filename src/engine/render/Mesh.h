#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

/// Geometry on the CPU, the generators the game composes its models from, and the GPU handle made from it.
///
/// Triangles wind clockwise seen from outside (left-handed space), so cross(b - a, c - a) points out of the shape.
namespace Engine::Render {

/// One vertex a position; normals, uvs and colours are either empty or as many as the positions (colours default to
/// white). Indices are 32-bit here; the GPU mesh stores them in 16 bits when the vertex count allows.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
    /// Appends `other`, moved by `offset`.
    void Append(const MeshData& other, Vector3 offset = {});
};

struct PrismShape {
    int sides = 6;
    /// From the axis to a corner.
    float radius = 0.5f;
    float height = 0.2f;
    /// How far the rounded top edge reaches in from the side and down from the top.
    float bevel = 0.05f;
    /// Rows of the rounded edge; 0 leaves a sharp edge.
    int bevelSegments = 2;
    /// A piece on a stack or a tile on the board never shows its bottom.
    bool bottom = true;
    /// Multiplies the colour of the straight wall, which gives a piece its darker lip.
    Color wallShade = WHITE;
};

/// An upright n-gon prism standing on y = 0, a corner on +x, with a rounded top edge. A hexagon with two bevel
/// rows and no bottom is 40 triangles.
MeshData BevelledPrism(const PrismShape& shape);
/// A box centred on the origin; a bevel above zero rounds its edges and corners with `segments` rows.
MeshData Box(Vector3 size, float bevel = 0, int segments = 2);
/// `profile` (x: radius, y: height) revolved about the y axis, from its first point to its last, bottom to top.
/// A point repeated in the profile makes a sharp crease there; points on the axis close the shape.
MeshData Lathe(std::span<const Vector2> profile, int segments = 24);
MeshData Sphere(float radius, int rings = 12, int segments = 24);
/// A rectangle in the xy plane centred on the origin, facing -z (towards a camera that looks along +z).
MeshData Quad(Vector2 size);

/// Geometry on the GPU. Copies share it; it is freed with the last copy, which needs the context current.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(const MeshData& data);

    bool Valid() const { return gpu != nullptr; }
    size_t TriangleCount() const;
    /// Tells meshes apart for batching; equal for copies of one mesh.
    const void* Id() const { return gpu.get(); }

    struct Gpu;
    const Gpu& Buffers() const { return *gpu; }

private:
    std::shared_ptr<Gpu> gpu;
};

}  // namespace Engine::Render
