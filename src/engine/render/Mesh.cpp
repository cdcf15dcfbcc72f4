/*
 * Generates shapes as plain vertex and index lists and uploads such lists to GL buffers. The
 * generators share Builder, which keeps all attributes in step; Sphere only makes a profile and
 * leaves the rest to Lathe. Append merges finished shapes on the CPU, and the Mesh constructor
 * checks the result, interleaves it and records the layout in a vertex array. Only the Mesh
 * constructor and Gpu's destructor call GL, so shapes can be built and joined without a context.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GlMesh.h"

#include <GLES3/gl3.h>
#include <glm/gtc/constants.hpp>

#include <stdexcept>

namespace Engine::Render {

namespace {

// Compared with the vertex count, not the highest index: 65535 vertices end at index 65534, so
// 65535, which ES can treat as a primitive restart, is never stored in 16 bits.
constexpr size_t MAX_SHORT_INDEX = 65535;

/// Builds a mesh one vertex at a time, keeping every attribute filled.
struct Builder {
    MeshData data;

    // Returns the new vertex's index. All four lists grow together here, which keeps them at the
    // equal lengths the Mesh constructor demands.
    uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv, Color color = WHITE) {
        data.positions.push_back(position);
        data.normals.push_back(normal);
        data.uvs.push_back(uv);
        data.colors.push_back(color);
        return static_cast<uint32_t>(data.positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { data.indices.insert(data.indices.end(), {a, b, c}); }
    /// Corners in clockwise order seen from outside.
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    /// Joins a grid of `rows` x `columns` vertices that starts at `first`, row by row. `flip` swaps the winding.
    void Grid(uint32_t first, int rows, int columns, bool flip) {
        // With `first` 0 and three columns, the first cell is a = 0, b = 1, c = 4, d = 3, giving
        // triangles 0 1 4 and 0 4 3. Fewer than two rows or columns give none.
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column + 1 < columns; ++column) {
                uint32_t a = first + row * columns + column;
                uint32_t b = a + 1;
                uint32_t c = a + columns + 1;
                uint32_t d = a + columns;
                if (flip) {
                    QuadFace(a, d, c, b);
                } else {
                    QuadFace(a, b, c, d);
                }
            }
        }
    }
};

// A direction of length one, starting on +x and turning towards +z. `corner` may equal `sides`,
// which comes round to corner 0 again, so the last side needs no special case.
Vector2 PolygonCorner(int corner, int sides) {
    float angle = glm::two_pi<float>() * static_cast<float>(corner) / static_cast<float>(sides);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

// `base` is taken before the positions grow, because it both shifts the indices and pads the
// attributes: appending to 4 vertices turns index 2 into 6. An attribute that only one side has is
// filled with blanks for the other's vertices, so afterwards each list is as long as the
// positions, even one that was empty on both sides.
void MeshData::Append(const MeshData& other, Vector3 offset) {
    auto base = static_cast<uint32_t>(positions.size());
    auto fill = [&](auto& mine, const auto& theirs, auto blank) {
        mine.resize(base, blank);
        if (theirs.empty()) {
            mine.resize(base + other.positions.size(), blank);
        } else {
            mine.insert(mine.end(), theirs.begin(), theirs.end());
        }
    };
    for (Vector3 position : other.positions) {
        positions.push_back(position + offset);
    }
    fill(normals, other.normals, Vector3{});
    fill(uvs, other.uvs, Vector2{});
    fill(colors, other.colors, WHITE);
    for (uint32_t index : other.indices) {
        indices.push_back(index + base);
    }
}

// Distances are measured to the flat sides, not the corners: a hexagon of radius 0.5 has a half
// angle of 30 degrees and an apothem of about 0.433. The bevel is held to the smaller of apothem
// and height, so the top cannot turn inside out nor the edge sink below y = 0. Without bevel
// segments the bevel counts as zero.
MeshData BevelledPrism(const PrismShape& shape) {
    if (shape.sides < 3 || shape.radius <= 0 || shape.height <= 0) {
        throw std::invalid_argument("a prism needs three sides, a radius and a height");
    }
    int sides = shape.sides;
    float half = glm::pi<float>() / static_cast<float>(sides);
    float apothem = shape.radius * std::cos(half);
    int segments = std::max(shape.bevelSegments, 0);
    float bevel = segments > 0 ? std::clamp(shape.bevel, 0.0f, std::min(apothem, shape.height)) : 0;
    // A corner at apothem `a` lies at a / cos(half) from the axis.
    auto corner = [&](int index, float distance, float y) {
        Vector2 direction = PolygonCorner(index, sides) * (distance / std::cos(half));
        return Vector3{direction.x, y, direction.y};
    };
    auto planarUv = [&](Vector3 position) {
        return Vector2{0.5f + position.x / (2 * shape.radius), 0.5f - position.z / (2 * shape.radius)};
    };

    Builder mesh;
    // The top, a fan over the inset polygon: corners run clockwise seen from above, as x turns towards z.
    uint32_t top = 0;
    for (int index = 0; index < sides; ++index) {
        Vector3 position = corner(index, apothem - bevel, shape.height);
        uint32_t vertex = mesh.Vertex(position, UP, planarUv(position));
        if (index == 0) {
            top = vertex;
        }
    }
    // The later corner comes first so that cross(b - a, c - a) points up; a hexagon gives 0 2 1, 0
    // 3 2, 0 4 3 and 0 5 4.
    for (int index = 1; index + 1 < sides; ++index) {
        mesh.Triangle(top, top + index + 1, top + index);
    }

    // Each side: rows from the top of the rounded edge down to the foot of the wall, two vertices a row.
    for (int side = 0; side < sides; ++side) {
        // The sum of two neighbouring corner directions points through the middle of their side;
        // its length drops out when normalised. Sides share no vertices, which keeps the upright
        // edges sharp.
        Vector2 outward = PolygonCorner(side, sides) * std::cos(half) + PolygonCorner(side + 1, sides) * std::cos(half);
        Vector3 normal = Normalized(Vector3{outward.x, 0, outward.y});
        uint32_t first = static_cast<uint32_t>(mesh.data.positions.size());
        int rows = 0;
        auto row = [&](float distance, float y, Vector3 rowNormal, Color color) {
            float v = 1 - y / shape.height;
            mesh.Vertex(corner(side, distance, y), rowNormal, {static_cast<float>(side) / sides, v}, color);
            mesh.Vertex(corner(side + 1, distance, y), rowNormal, {static_cast<float>(side + 1) / sides, v}, color);
            ++rows;
        };
        // Theta runs a quarter circle: at 0 the row lies on the rim of the top with its normal up,
        // at the last step on the wall line, `bevel` below the top, with its normal outward. With
        // no segments only step 0 runs, and the max keeps its division from being 0 / 0.
        for (int step = 0; step <= segments; ++step) {
            float theta = glm::half_pi<float>() * static_cast<float>(step) / static_cast<float>(std::max(segments, 1));
            float distance = apothem - bevel + bevel * std::sin(theta);
            float y = shape.height - bevel + bevel * std::cos(theta);
            row(distance, y, Normalized(normal * std::sin(theta) + UP * std::cos(theta)), WHITE);
        }
        // The wall's top row shares the last bevel row's place but not its colour.
        row(apothem, shape.height - bevel, normal, shape.wallShade);
        row(apothem, 0, normal, shape.wallShade);
        // Two segments give three bevel rows and two wall rows, so four pairs; pair 2 is the seam,
        // and three quads a side remain. With no segments pair 0 is the seam and only the wall is
        // drawn.
        for (int index = 0; index + 1 < rows; ++index) {
            uint32_t a = first + index * 2;
            if (index == segments) {
                continue;  // the seam between bevel and wall has no area
            }
            mesh.QuadFace(a, a + 1, a + 3, a + 2);
        }
    }

    if (shape.bottom) {
        uint32_t bottom = static_cast<uint32_t>(mesh.data.positions.size());
        for (int index = 0; index < sides; ++index) {
            Vector3 position = corner(index, apothem, 0);
            mesh.Vertex(position, -UP, planarUv(position));
        }
        // The order is the reverse of the top's fan, so these triangles face down.
        for (int index = 1; index + 1 < sides; ++index) {
            mesh.Triangle(bottom, bottom + index, bottom + index + 1);
        }
    }
    return std::move(mesh.data);
}

// Each of the six faces is a grid of its own, so texture coordinates run the full 0 to 1 on every
// face. The bevel is limited to half the shortest edge, where the flat middle shrinks to nothing,
// and a bevel above zero gets at least one row.
MeshData Box(Vector3 size, float bevel, int segments) {
    Vector3 half = size * 0.5f;
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    segments = bevel > 0 ? std::max(segments, 1) : 0;
    // Grid coordinates along one axis from -1 to 1: the rounded band at each end, the flat middle once.
    auto stops = [&](float extent) {
        if (segments == 0) {
            return std::vector<float>{-extent, extent};
        }
        std::vector<float> values;
        // An extent of 1 with a bevel of 0.2 in two segments gives -1, -0.9, -0.8, 0.8, 0.9 and 1:
        // five bands, of which the third is the flat one.
        for (float start : {-extent, extent - bevel}) {
            for (int step = 0; step <= segments; ++step) {
                values.push_back(start + bevel * static_cast<float>(step) / static_cast<float>(segments));
            }
        }
        return values;
    };
    Vector3 inner = half - Vector3{bevel};

    Builder mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            // Taking the axes in cyclic order makes cross(u, v) point along +axis for all three,
            // so the sign alone decides the flip below.
            int u = (axis + 1) % 3;
            int v = (axis + 2) % 3;
            std::vector<float> us = stops(half[u]);
            std::vector<float> vs = stops(half[v]);
            auto first = static_cast<uint32_t>(mesh.data.positions.size());
            for (float b : vs) {
                for (float a : us) {
                    Vector3 point;
                    point[axis] = sign * half[axis];
                    point[u] = a;
                    point[v] = b;
                    // The nearest point of the inner box is the centre of the rounding. With half
                    // sizes of 1 and a bevel of 0.2, the point (1, 1, 0.8) has its core at (0.8,
                    // 0.8, 0.8) and lands near (0.94, 0.94, 0.8). On the flat part only the face's
                    // axis differs, so points stay where they are. Adjoining faces compute the
                    // same rim, which closes the box without shared vertices.
                    Vector3 core = glm::clamp(point, -inner, inner);
                    Vector3 normal = bevel > 0 ? Normalized(point - core) : Vector3{};
                    normal[axis] = bevel > 0 ? normal[axis] : sign;
                    Vector3 position = bevel > 0 ? core + normal * bevel : point;
                    Vector2 uv{(a + half[u]) / size[u], 1 - (b + half[v]) / size[v]};
                    mesh.Vertex(position, normal, uv);
                }
            }
            // Along u then v is clockwise seen from outside on the positive side of the axis.
            mesh.Grid(first, static_cast<int>(vs.size()), static_cast<int>(us.size()), sign < 0);
        }
    }
    return std::move(mesh.data);
}

// Normals and v are worked out once per profile point, then swept around the axis. For a profile
// running straight up, the segment normal is (1, 0), outward; a profile given top to bottom would
// turn both normals and winding inward.
MeshData Lathe(std::span<const Vector2> profile, int segments) {
    if (profile.size() < 2 || segments < 3) {
        throw std::invalid_argument("a lathe needs two profile points and three segments");
    }
    // A profile point's normal averages its two segments', unless a repeated point makes a crease there.
    auto segmentNormal = [&](size_t from) {
        Vector2 along = profile[from + 1] - profile[from];
        float length = glm::length(along);
        return length > 0 ? Vector2{along.y, -along.x} / length : Vector2{};
    };
    std::vector<Vector2> normals;
    std::vector<float> vs{0};
    for (size_t index = 0; index < profile.size(); ++index) {
        // A repeated point has a zero-length segment between its copies, which adds nothing to
        // either sum, so each copy keeps the normal of its own side. The end points have one
        // neighbour only. Where the sum vanishes, the normal falls back to straight up.
        Vector2 before = index > 0 ? segmentNormal(index - 1) : Vector2{};
        Vector2 after = index + 1 < profile.size() ? segmentNormal(index) : Vector2{};
        Vector2 sum = before + after;
        normals.push_back(glm::length(sum) > 0 ? glm::normalize(sum) : Vector2{0, 1});
        if (index > 0) {
            vs.push_back(vs.back() + glm::distance(profile[index], profile[index - 1]));
        }
    }

    Builder mesh;
    // The first and last columns share a place but not a u, 0 against 1; joined into one, the last
    // strip would run the texture backwards.
    int columns = segments + 1;
    for (size_t index = 0; index < profile.size(); ++index) {
        for (int column = 0; column < columns; ++column) {
            float angle = glm::two_pi<float>() * static_cast<float>(column) / static_cast<float>(segments);
            Vector3 around{std::cos(angle), 0, std::sin(angle)};
            Vector3 position = around * profile[index].x + UP * profile[index].y;
            Vector3 normal = Normalized(around * normals[index].x + UP * normals[index].y);
            float v = vs.back() > 0 ? 1 - vs[index] / vs.back() : 0;
            mesh.Vertex(position, normal, {static_cast<float>(column) / static_cast<float>(segments), v});
        }
    }
    for (size_t index = 0; index + 1 < profile.size(); ++index) {
        if (profile[index] == profile[index + 1]) {
            continue;  // a crease: no area between the copies
        }
        // At radius zero a whole ring falls on one point: a and b coincide on the lower ring, c
        // and d on the upper, and the triangle using both has no area. A cone's tip thus gets one
        // triangle a segment instead of two.
        for (int column = 0; column < segments; ++column) {
            auto a = static_cast<uint32_t>(index * columns + column);
            uint32_t b = a + 1;
            uint32_t c = a + columns + 1;
            uint32_t d = a + columns;
            // Triangles that collapse on the axis are left out.
            if (profile[index].x > 0) {
                mesh.Triangle(a, d, b);
            }
            if (profile[index + 1].x > 0) {
                mesh.Triangle(b, d, c);
            }
        }
    }
    return std::move(mesh.data);
}

MeshData Sphere(float radius, int rings, int segments) {
    rings = std::max(rings, 2);
    std::vector<Vector2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        float angle = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        profile.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
    }
    // The sine of a rounded pi need not be exactly zero, and Lathe leaves out collapsed triangles
    // only for a radius of exactly zero, so the poles are set by hand.
    profile.front().x = 0;
    profile.back().x = 0;
    return Lathe(profile, segments);
}

// Corners run from the top left clockwise as the camera sees them, with v growing downwards, so
// the texture's first row is at the top.
MeshData Quad(Vector2 size) {
    Vector2 half = size * 0.5f;
    Builder mesh;
    Vector3 facing = -FORWARD;
    uint32_t first = mesh.Vertex({-half.x, half.y, 0}, facing, {0, 0});
    mesh.Vertex({half.x, half.y, 0}, facing, {1, 0});
    mesh.Vertex({half.x, -half.y, 0}, facing, {1, 1});
    mesh.Vertex({-half.x, -half.y, 0}, facing, {0, 1});
    mesh.QuadFace(first, first + 1, first + 2, first + 3);
    return std::move(mesh.data);
}

Mesh::Gpu::~Gpu() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

// All checks come before the first GL call, so bad data throws without leaving buffers behind.
// Missing normals become UP, missing uvs zero and missing colours white. Data with neither
// vertices nor indices passes.
Mesh::Mesh(const MeshData& data) {
    size_t count = data.positions.size();
    auto check = [&](size_t size) {
        if (size != 0 && size != count) {
            throw std::invalid_argument("a mesh's attributes must match its positions in number");
        }
    };
    check(data.normals.size());
    check(data.uvs.size());
    check(data.colors.size());
    for (uint32_t index : data.indices) {
        if (index >= count) {
            throw std::invalid_argument("a mesh index points past its vertices");
        }
    }

    std::vector<GlVertex> vertices(count);
    for (size_t index = 0; index < count; ++index) {
        GlVertex& vertex = vertices[index];
        vertex.position = data.positions[index];
        vertex.normal = data.normals.empty() ? UP : data.normals[index];
        vertex.uv = data.uvs.empty() ? Vector2{} : data.uvs[index];
        Color color = data.colors.empty() ? WHITE : data.colors[index];
        vertex.color = {color.r, color.g, color.b, color.a};
    }

    // The handle exists before any GL name is generated, so its destructor frees the names if a
    // later step throws.
    gpu = std::make_shared<Gpu>();
    gpu->indexCount = data.indices.size();
    gpu->shortIndices = count <= MAX_SHORT_INDEX;
    glGenVertexArrays(1, &gpu->vertexArray);
    glGenBuffers(1, &gpu->vertexBuffer);
    glGenBuffers(1, &gpu->indexBuffer);
    // The vertex array records the index buffer bound while it is current, so it must be bound
    // first, and unbound at the end before other code binds an index buffer.
    glBindVertexArray(gpu->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indexBuffer);
    if (gpu->shortIndices) {
        // No index is cut short: each was checked to be below the vertex count, which is at most
        // 65535 here.
        std::vector<uint16_t> shorts(data.indices.begin(), data.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorts.size() * sizeof(uint16_t)), shorts.data(),
                     GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
    }
    // The pointer call captures whichever buffer is bound to GL_ARRAY_BUFFER at that moment, so
    // the vertex buffer has to stay bound through all four.
    auto attribute = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(offset));
    };
    attribute(MESH_POSITION, 3, offsetof(GlVertex, position));
    attribute(MESH_NORMAL, 3, offsetof(GlVertex, normal));
    attribute(MESH_UV, 2, offsetof(GlVertex, uv));
    attribute(MESH_COLOR, 4, offsetof(GlVertex, color));
    glBindVertexArray(0);
}

size_t Mesh::TriangleCount() const {
    return gpu ? gpu->indexCount / 3 : 0;
}

}  // namespace Engine::Render
