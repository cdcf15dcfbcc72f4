#pragma once

#include "engine/render/Mesh.h"

#include <cstddef>
#include <cstdint>

/// What the renderer needs to know of a mesh's buffers. Only the renderer's own files include this.
namespace Engine::Render {

/// Attribute locations shared by the mesh's vertex array and the 3D shaders.
enum : uint32_t {
    MESH_POSITION = 0,
    MESH_NORMAL = 1,
    MESH_UV = 2,
    MESH_COLOR = 3,
    /// Four columns of the world matrix, then the tint, each one per instance.
    MESH_WORLD = 4,
    MESH_TINT = 8,
};

struct GlVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector4 color;
};

struct Mesh::Gpu {
    uint32_t vertexArray = 0;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    size_t indexCount = 0;
    bool shortIndices = true;

    Gpu() = default;
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();
};

}  // namespace Engine::Render
