/*
 * Judges generated meshes by measuring them: surfaces must be closed, faces and normals must look
 * outward, and sizes and triangle counts must match the request. Weld turns positions into grid
 * keys, Edges counts the directed edges between those keys, and OpenEdges compares each edge with
 * its reverse. Closed shapes must come out at zero, and a prism without its bottom at the length
 * of its rim. The last tests cover refused input and joining meshes when one lacks attributes.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

using namespace Engine;
using namespace Engine::Render;

namespace {

/// Positions are welded on a fine grid, since generators give each face its own vertices.
using Key = std::tuple<long, long, long>;

// The grid step is 0.0001. Rounding takes both 0.49999 and 0.50001 to 5000, where truncating would
// split them into 4999 and 5000.
Key Weld(Vector3 position) {
    return {std::lround(position.x * 1e4), std::lround(position.y * 1e4), std::lround(position.z * 1e4)};
}

/// Directed edges between welded positions, with how often each appears; degenerate triangles add none.
std::map<std::pair<Key, Key>, int> Edges(const MeshData& mesh) {
    std::map<std::pair<Key, Key>, int> edges;
    // Indices are read three at a time, so their count must be a multiple of three.
    for (size_t index = 0; index < mesh.indices.size(); index += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            Key from = Weld(mesh.positions[mesh.indices[index + corner]]);
            // The remainder leads the last corner back to the first, giving the edges 0 to 1, 1 to
            // 2 and 2 to 0.
            Key to = Weld(mesh.positions[mesh.indices[index + (corner + 1) % 3]]);
            // When two corners of a triangle weld together, its other two edges run opposite ways
            // between the same points and cancel out in OpenEdges.
            if (from != to) {
                ++edges[{from, to}];
            }
        }
    }
    return edges;
}

/// Edges that no triangle crosses back over: the rim of an open mesh, or holes and flipped triangles.
int OpenEdges(const MeshData& mesh) {
    auto edges = Edges(mesh);
    int open = 0;
    for (auto [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        open += std::abs(count - (back == edges.end() ? 0 : back->second));
    }
    return open;
}

struct Shape {
    std::string name;
    MeshData mesh;
    /// A point inside, from which a convex shape's faces all look outward.
    Vector3 inside;
};

std::vector<Shape> ClosedShapes() {
    // The profile starts and ends on the axis, which closes both ends. The doubled points at the
    // outer corners leave room for separate normals on the cap and on the side.
    std::vector<Vector2> capped{{0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, 1}};
    return {
        {"hexagon piece", BevelledPrism({.bottom = true}), {0, 0.1f, 0}},
        {"sharp pentagon", BevelledPrism({.sides = 5, .bevelSegments = 0}), {0, 0.1f, 0}},
        {"box", Box({1, 2, 3}), {}},
        {"bevelled box", Box({1, 0.5f, 2}, 0.1f, 3), {}},
        {"capped lathe", Lathe(capped, 16), {0, 0.5f, 0}},
        {"sphere", Sphere(1, 8, 12), {}},
    };
}

}  // namespace

TEST(MeshGenerators, ClosedShapesHaveNoHolesAndFaceOutward) {
    for (const Shape& shape : ClosedShapes()) {
        SCOPED_TRACE(shape.name);
        const MeshData& mesh = shape.mesh;
        ASSERT_GT(mesh.TriangleCount(), 0u);
        // These sizes are asserted, not just expected, because the loop below looks up normals
        // with the indices of positions.
        ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
        ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
        ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
        EXPECT_EQ(OpenEdges(mesh), 0);
        for (size_t index = 0; index < mesh.indices.size(); index += 3) {
            Vector3 a = mesh.positions[mesh.indices[index]];
            Vector3 b = mesh.positions[mesh.indices[index + 1]];
            Vector3 c = mesh.positions[mesh.indices[index + 2]];
            // The cross product follows the winding, and its length is twice the triangle's area.
            Vector3 face = glm::cross(b - a, c - a);
            // Triangles with almost no area have no dependable direction, so they are passed over.
            if (glm::length(face) < 1e-7f) {
                continue;
            }
            Vector3 centre = (a + b + c) / 3.0f;
            EXPECT_GT(glm::dot(face, centre - shape.inside), 0) << "triangle " << index / 3 << " faces inward";
            for (int corner = 0; corner < 3; ++corner) {
                Vector3 normal = mesh.normals[mesh.indices[index + corner]];
                EXPECT_NEAR(glm::length(normal), 1, 1e-4f);
                // Smooth normals may tilt away from the flat face, so they only have to lean to
                // the same side of it.
                EXPECT_GT(glm::dot(normal, face), 0) << "triangle " << index / 3 << " disagrees with its normals";
            }
        }
    }
}

TEST(MeshGenerators, PieceStaysWithinItsTriangleBudget) {
    // A board holds some 600 pieces, and software rendering pays for every triangle.
    MeshData piece = BevelledPrism({.sides = 6, .bevelSegments = 2, .bottom = false});
    EXPECT_LE(piece.TriangleCount(), 100u);
    // The count agrees with 4 triangles for the top, 6 × 2 = 12 for the walls and 6 × 2 × 2 = 24
    // for the bevel. A bottom adds another 4.
    EXPECT_EQ(piece.TriangleCount(), 40u);
    EXPECT_EQ(BevelledPrism({.sides = 6, .bevelSegments = 2, .bottom = true}).TriangleCount(), 44u);

    // Without a bottom the only open edges are the six of its foot.
    EXPECT_EQ(OpenEdges(piece), 6);
}

TEST(MeshGenerators, PrismKeepsItsSize) {
    PrismShape shape{.sides = 6, .radius = 0.5f, .height = 0.2f, .bevel = 0.05f, .bevelSegments = 3};
    MeshData prism = BevelledPrism(shape);
    // The bounds start far beyond the mesh on the wrong sides, so the first position replaces
    // both.
    Vector3 low{1e9f};
    Vector3 high{-1e9f};
    for (Vector3 position : prism.positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    EXPECT_NEAR(high.x, 0.5f, 1e-5f);  // a corner on +x
    EXPECT_NEAR(low.y, 0, 1e-5f);
    EXPECT_NEAR(high.y, 0.2f, 1e-5f);
    // With a corner on +x, a flat side faces z, at 0.5 × 0.866 = 0.433 from the centre.
    EXPECT_NEAR(high.z, 0.5f * std::sqrt(3.0f) / 2, 1e-5f);
}

TEST(MeshGenerators, BevelledBoxKeepsItsSizeAndRoundsItsCorners) {
    MeshData box = Box({2, 1, 1}, 0.2f, 2);
    // The sharp corner would lie about 1.225 from the centre, and the limit is about 1.175. A
    // spherical rounding of 0.2 around (0.8, 0.3, 0.3) would reach about 1.106.
    float farthest = 0;
    for (Vector3 position : box.positions) {
        EXPECT_LE(std::abs(position.x), 1 + 1e-5f);
        EXPECT_LE(std::abs(position.y), 0.5f + 1e-5f);
        farthest = std::max(farthest, glm::length(position));
    }
    // A sharp corner would be at sqrt(1 + 0.25 + 0.25); rounding pulls it in.
    EXPECT_LT(farthest, std::sqrt(1.5f) - 0.05f);
}

TEST(MeshGenerators, WrongInputIsRefused) {
    EXPECT_THROW(BevelledPrism({.sides = 2}), std::invalid_argument);
    std::vector<Vector2> single{{1, 0}};
    EXPECT_THROW(Lathe(single), std::invalid_argument);
}

TEST(MeshGenerators, AppendMovesAndFillsMissingAttributes) {
    MeshData bare;
    // Only positions and indices are set, so Append has to supply the other attributes to keep the
    // arrays equally long.
    bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    bare.indices = {0, 1, 2};
    MeshData combined = Quad({1, 1});
    combined.Append(bare, {0, 0, 5});
    ASSERT_EQ(combined.positions.size(), 7u);
    EXPECT_EQ(combined.normals.size(), 7u);
    EXPECT_EQ(combined.colors.size(), 7u);
    // The quad's four vertices come first, so position 5 is the second one of the bare mesh, moved
    // by 5 along z. Its last index likewise grows from 2 to 6.
    EXPECT_EQ(combined.positions[5], (Vector3{1, 0, 5}));
    EXPECT_EQ(combined.indices.back(), 6u);
}
