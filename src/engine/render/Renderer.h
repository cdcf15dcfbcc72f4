#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

/// Draws a frame into whatever framebuffer is bound (the window's, or a RenderTarget's), on a current OpenGL ES 3.0
/// context. A frame is a series of passes, each drawn over the last:
///
///     renderer.Begin(size, background);
///     renderer.BeginScene(camera, lighting);   // 3D: meshes and shadows, collected, then drawn instanced
///     renderer.DrawMesh(piece, red, world);
///     renderer.BeginCanvas({1080, 1920});      // 2D: UI and sprites in canvas pixels, over the scene
///     renderer.DrawQuads(brush, vertices);
///     renderer.End();
///
/// Each scene pass starts with a clear depth buffer. Within it, opaque meshes are drawn nearest first, one call per
/// (mesh, material), then the shadows, then transparent meshes farthest first. Canvas draws keep their order, and
/// draws in a row share one call while they agree on the clip, on the effect (text aside, which has none) and on
/// their textures: text may fall between pictures of one texture, and untextured colour with an effect between
/// either. Plain colour without an effect keeps to calls of its own, and a shine takes a call of its own.
namespace Engine::Render {

struct Camera {
    Matrix view{1};
    Matrix projection{1};

    static Camera Perspective(Vector3 eye, Vector3 target, float fovDegrees, float aspect, float near, float far);
    /// `height` is how much of the world the view shows from bottom to top.
    static Camera Orthographic(Vector3 eye, Vector3 target, float height, float aspect, float near, float far);
    Vector3 Position() const;
};

/// One directional light over an ambient term and a sky-to-ground tint by which way a surface faces. The defaults add
/// up to about one on a face turned to the sky, so a piece's top shows its own colour and its sides a darker one.
struct Lighting {
    /// The way the light travels.
    Vector3 direction = Normalized({0.3f, -1, 0.45f});
    Color color = Color::Hex(0x9C9890);
    Color ambient = Color::Hex(0x404040);
    Color sky = Color::Hex(0x2C3040);
    Color ground = Color::Hex(0x080610);
};

/// A corner of a 2D triangle. Positions are canvas pixels, from the top left, y down; colours are straight.
struct Vertex2D {
    Vector2 position;
    Vector2 uv;
    Color color = WHITE;
};

enum class Effect {
    None,
    /// Desaturates.
    Grey,
    /// Mixes `tint` in by its alpha, as a flash or a pressed look.
    Tint,
    /// A bright slanted band across the drawn shape, at `shine` from 0 (left) to 1 (right), `shineWidth` wide (a
    /// fraction of the shape's width).
    Shine,
    /// The texture is a glyph atlas: fill coverage in red, outline coverage in green. The vertex colour is the face,
    /// `outline` the outline.
    Text,
};

/// How a run of 2D triangles is drawn.
struct Brush {
    /// None draws the vertex colours alone.
    Texture texture;
    Effect effect = Effect::None;
    Color tint = TRANSPARENT;
    Color outline = Color::Hex(0x27306B);
    float shine = 0;
    float shineWidth = 0.14f;
    /// On text: the band of `shine` and `shineWidth` sweeps across the glyphs' faces, over the bounds of this text.
    bool shineText = false;
    /// Canvas pixels outside it are not drawn.
    std::optional<Rect> clip;

    bool operator==(const Brush&) const = default;
};

/// One mesh drawn at a place, its material's colour multiplied by `tint`.
struct MeshInstance {
    Matrix world{1};
    Color tint = WHITE;
};

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int instances = 0;
    size_t triangles = 0;
    /// Time spent inside GL calls, which a software driver fills with its own work; the rest is the renderer's.
    double glSeconds = 0;
};

class Renderer {
public:
    /// Needs the context current, here and in every call after.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Starts a frame over a target of `size` pixels: clears it to `clear` and the depth and stencil.
    void Begin(Vector2Int size, Color clear);
    void BeginScene(const Camera& camera, const Lighting& lighting = {});
    /// `tint` multiplies the material's colour for this instance alone.
    void DrawMesh(const Mesh& mesh, const Material& material, const Matrix& world, Color tint = WHITE);
    /// Adds `count` instances of one mesh in one material, which the caller fills in through the span before its
    /// next call to the renderer: cheaper than as many calls to DrawMesh, and drawn just as they would be.
    std::span<MeshInstance> DrawMeshes(const Mesh& mesh, const Material& material, size_t count);
    /// A soft dark blob on the horizontal plane through `ground`, moved a little away from the light.
    void DrawShadow(Vector3 ground, float radius, float opacity = 0.35f);

    /// The canvas covers the whole target; `size` is its extent in canvas pixels.
    void BeginCanvas(Vector2 size);
    /// Four vertices a quad, around its corners.
    void DrawQuads(const Brush& brush, std::span<const Vertex2D> vertices);
    /// `indices` count from the first of `vertices`, three a triangle.
    void DrawTriangles(const Brush& brush, std::span<const Vertex2D> vertices, std::span<const uint32_t> indices);
    /// A triangle strip, for lines and trails: vertices alternate between the two edges.
    void DrawStrip(const Brush& brush, std::span<const Vertex2D> vertices);

    /// Draws what is still collected. The target then holds the frame.
    void End();
    const FrameStats& LastFrame() const { return lastFrame; }
    /// How many frames have ended since the renderer was made.
    uint64_t FramesDrawn() const { return framesDrawn; }
    /// Waits until everything submitted is drawn, so that a frame's cost can be timed whole.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> state;
    FrameStats lastFrame;
    uint64_t framesDrawn = 0;
};

}  // namespace Engine::Render
