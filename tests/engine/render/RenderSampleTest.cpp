/*
 * Renders eight stacks of bevelled pieces, each with its count on top, into an off-screen target
 * and saves the picture as a PNG. Meshes, materials and text layout are prepared first. One frame
 * then draws the 3D scene, and the labels collected during that pass are drawn on a canvas over
 * it. The test checks only that the file exists, so colours and placement are left to the viewer.
 */
#include "engine/render/HeadlessTest.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace Engine;
using namespace Engine::Render;
namespace Text = Engine::Text;

namespace {

constexpr std::array<uint32_t, 8> PIECE_COLORS{0xFFC93C, 0xF5515F, 0xA566F0, 0x3E8BFF,
                                               0x35D6E0, 0x5CD150, 0xFF8F33, 0x474B63};
constexpr uint32_t BACKGROUND = 0x27306B;
constexpr Vector2Int SAMPLE_SIZE{1600, 420};
// Serves both as the height of the mesh and as the step between layers, so stacked pieces touch
// without gaps or overlap.
constexpr float PIECE_HEIGHT = 0.11f;

}  // namespace

using RenderSample = HeadlessTest;

// Draws the eight piece colours as stacks for a person to look at, beside the test binary.
TEST_F(RenderSample, WritesTheEightPieceColours) {
    RenderTarget target(SAMPLE_SIZE, 4);
    Renderer renderer;
    Mesh piece(BevelledPrism({.radius = 0.5f,
                              .height = PIECE_HEIGHT,
                              .bevel = 0.045f,
                              .bevelSegments = 2,
                              .bottom = false,
                              .wallShade = Color{0.78f, 0.78f, 0.82f}}));
    Mesh tile(BevelledPrism({.radius = 0.56f, .height = 0.08f, .bevel = 0.03f, .bevelSegments = 1, .bottom = false}));
    Material tileMaterial({.baseColor = Color::Hex(0x323C86), .emission = 0.15f, .rim = 0.05f, .highlight = 0.1f});
    std::vector<Material> materials;
    for (uint32_t rgb : PIECE_COLORS) {
        materials.emplace_back(MaterialProperties{.baseColor = Color::Hex(rgb)});
    }

    Text::Font font = Text::Font::LoadDefault();
    Text::GlyphAtlas atlas(font);
    Text::TextLayout layout(font, atlas);
    Text::TextStyle labelStyle{.size = 56, .outlineWidth = 5};
    std::vector<Text::TextBlock> labels;

    target.Bind();
    renderer.Begin(SAMPLE_SIZE, Color::Hex(BACKGROUND));
    // The cast keeps the fraction: 1600 / 420 is about 3.81, while whole-number division would
    // give 3.
    float aspect = static_cast<float>(SAMPLE_SIZE.x) / SAMPLE_SIZE.y;
    Camera camera = Camera::Orthographic({0, 6, -5.5f}, {0, 0.2f, 0}, 2.6f, aspect, 0.1f, 50);
    renderer.BeginScene(camera);
    for (size_t index = 0; index < materials.size(); ++index) {
        // Indices 0 to 7 give x from -4.2 to 4.2, centred on the origin. The spacing of 1.2
        // exceeds the tile's width of 1.12, so neighbours stay apart.
        Vector3 base{(static_cast<float>(index) - 3.5f) * 1.2f, 0, 0};
        // Lowered by its own height of 0.08, the tile has its top at y = 0, where the first piece
        // stands.
        renderer.DrawMesh(tile, tileMaterial, glm::translate(Matrix{1}, base - Vector3{0, 0.08f, 0}));
        // The stacks hold 2, 3, 4 and 5 pieces, and then the same again.
        int count = 2 + static_cast<int>(index % 4);
        for (int layer = 0; layer < count; ++layer) {
            Matrix world = glm::translate(Matrix{1}, base + Vector3{0, layer * PIECE_HEIGHT, 0});
            renderer.DrawMesh(piece, materials[index], world);
        }
        renderer.DrawShadow(base, 0.8f, 0.5f);

        // The count sits on the top piece, where the camera sees it.
        Vector4 clip = camera.projection * camera.view * Vector4{base + Vector3{0, count * PIECE_HEIGHT, 0}, 1};
        Vector2 ndc = Vector2(clip) / clip.w;
        // Maps -1 to 1 onto pixels. The y axis is flipped because the canvas counts downwards from
        // the top: 1 becomes 0 and -1 becomes 420.
        Vector2 centre{(ndc.x * 0.5f + 0.5f) * SAMPLE_SIZE.x, (0.5f - ndc.y * 0.5f) * SAMPLE_SIZE.y};
        labels.push_back(layout.Layout(std::to_string(count), labelStyle, {centre - 60.0f, centre + 60.0f}));
    }
    renderer.BeginCanvas(Vector2(SAMPLE_SIZE));
    for (const Text::TextBlock& label : labels) {
        Text::DrawText(renderer, atlas, label);
    }
    renderer.End();

    Image image = target.ReadPixels();
    // Found through the running executable, so the picture's place does not depend on the working
    // directory. This link exists on Linux.
    auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "render-sample.png";
    image.SavePng(path);
    EXPECT_TRUE(std::filesystem::exists(path));
}
