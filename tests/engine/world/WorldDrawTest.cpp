#include "engine/render/HeadlessTest.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/MaterialLibrary.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/World.h"

#include <array>

namespace Engine::World {
namespace {

constexpr Vector2Int WINDOW{540, 540};
constexpr float PIECE_HEIGHT = 0.1f;
constexpr float TILE_SPACING = 1.16f;

class WorldDrawTest : public HeadlessTest {
protected:
    void TearDown() override {
        Scene::Clear();
        ReleaseWorldGpu();
        MaterialLibrary::Clear();
        HeadlessTest::TearDown();
    }
};

MeshRenderer& Prism(const char* name, Object* parent, const char* material, const MeshShape& shape, Vector3 at) {
    Object& object = Scene::Create(name, parent);
    object.GetTransform().SetLocalPosition(at);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetShape(shape);
    renderer.SetMaterial(material);
    return renderer;
}

// Three stacks on a patch of the board, as the level screen shows them; the picture is written beside the test.
TEST_F(WorldDrawTest, DrawsLitBevelledStacksWithSoftShadows) {
    MaterialLibrary::Define("Piece", {.emission = 0.3f, .rim = 0.15f, .highlight = 0.3f});
    MaterialLibrary::Define("Tile",
                            {.baseColor = Color::Hex(0x2D3A8C), .emission = 0.2f, .rim = 0.05f, .highlight = 0.1f});
    const MeshShape piece{.radius = 0.5f,
                          .height = PIECE_HEIGHT,
                          .bevel = 0.04f,
                          .bevelSegments = 2,
                          .bottom = false,
                          .wallShade = Color{0.72f, 0.72f, 0.8f}};
    MaterialLibrary::Define("Plinth", {.baseColor = Color::Hex(0x232C6E), .emission = 0.2f, .rim = 0, .highlight = 0});
    const MeshShape plinthShape{.radius = 1.75f * TILE_SPACING,
                                .height = 0.2f,
                                .bevel = 0.05f,
                                .bevelSegments = 1,
                                .bottom = false,
                                .wallShade = Color{0.6f, 0.6f, 0.75f}};
    const MeshShape tile{.radius = 0.56f,
                         .height = 0.1f,
                         .bevel = 0.03f,
                         .bevelSegments = 1,
                         .bottom = false,
                         .wallShade = Color{0.55f, 0.55f, 0.7f}};

    Object& view = Scene::Create("Camera");
    view.GetTransform().SetPosition({0, 6.2f, -5.4f});
    view.GetTransform().SetEulerAngles({48, 0, 0});
    Camera& camera = view.AddComponent<Camera>();
    camera.projection = Projection::Perspective;
    camera.fieldOfView = 30;
    camera.clearColor = Color::Hex(0x4A63D8);
    Object& sun = Scene::Create("Light");
    sun.GetTransform().SetRotation(LookRotation(Normalized({0.3f, -1, 0.45f})));
    sun.AddComponent<Light>();

    // A hexagonal patch of seven tiles with corners left and right, on a darker plinth.
    Object& board = Scene::Create("Board");
    const std::array<Vector2, 7> cells{
        {{0, 0}, {0, 1}, {0, -1}, {0.866f, 0.5f}, {-0.866f, 0.5f}, {0.866f, -0.5f}, {-0.866f, -0.5f}}};
    for (Vector2 cell : cells) {
        Prism("Tile", &board, "Tile", tile, Vector3{cell.x, -0.1f, cell.y} * Vector3{TILE_SPACING, 1, TILE_SPACING});
    }
    Prism("Plinth", &board, "Plinth", plinthShape, {0, -0.26f, 0});
    struct Stack {
        Vector2 cell;
        std::vector<uint32_t> colors;  // bottom first
    };
    const Stack stacks[] = {{{-0.866f, 0.5f}, {0xFFC93C, 0xFFC93C, 0xF5515F, 0xF5515F, 0xF5515F}},
                            {{0.866f, 0.5f}, {0x5CD150, 0x3E8BFF, 0x3E8BFF, 0x3E8BFF}},
                            {{0, -1}, {0xA566F0, 0xFF8F33, 0x35D6E0, 0x35D6E0, 0x35D6E0, 0x35D6E0}}};
    for (const Stack& stack : stacks) {
        Object& root = Scene::Create("Stack", &board);
        root.GetTransform().SetLocalPosition(Vector3{stack.cell.x * TILE_SPACING, 0, stack.cell.y * TILE_SPACING});
        for (size_t layer = 0; layer < stack.colors.size(); ++layer) {
            MeshRenderer& renderer =
                Prism("Piece", &root, "Piece", piece, {0, static_cast<float>(layer) * PIECE_HEIGHT, 0});
            renderer.tint = Color::Hex(stack.colors[layer]);
            renderer.castShadow = layer == 0;
            renderer.shadowOpacity = 0.6f;
        }
    }

    Render::RenderTarget target(WINDOW, 4);
    Render::Renderer renderer;
    target.Bind();
    DrawWorld(renderer, WINDOW);
    renderer.End();
    const Render::Image image = target.ReadPixels();
    image.SavePng(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "world-stacks.png");

    // Fifteen pieces of one shape and material are one call, whatever their tints; so are the tiles and shadows.
    // The plinth is the fourth.
    const Render::FrameStats& stats = renderer.LastFrame();
    EXPECT_EQ(stats.instances, 15 + 7 + 1 + 3);
    EXPECT_EQ(stats.drawCalls, 4);

    // The top of the cyan stack shows its own colour, lit.
    const Vector3 top =
        camera.WorldToScreenPoint(board.GetTransform().TransformPoint({0, 6 * PIECE_HEIGHT, -TILE_SPACING}));
    const Color topColor = image.Pixel(static_cast<int>(top.x), static_cast<int>(top.y));
    EXPECT_GT(topColor.g, 0.6f);
    EXPECT_GT(topColor.b, 0.6f);
    EXPECT_LT(topColor.r, 0.45f);
    // An empty tile in the middle, and the background, are what they are meant to be.
    const Vector3 middle = camera.WorldToScreenPoint({0, 0, 0});
    const Color tileColor = image.Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
    EXPECT_GT(tileColor.b, tileColor.r + 0.15f);
    EXPECT_EQ(image.Pixel(2, 2), Color::Hex(0x4A63D8));
}

TEST_F(WorldDrawTest, ParticlesDrawAsOneInstancedCallPerTexture) {
    Object& view = Scene::Create("Camera");
    view.GetTransform().SetPosition({0, 0, -10});
    view.AddComponent<Camera>();
    Object& sparks = Scene::Create("Sparks");
    ParticleSystem& system = sparks.AddComponent<ParticleSystem>();
    system.texture = TextureShape::Star;
    system.startSize = {0.5f, 1};
    system.startSpeed = {1, 3};
    system.lifetime = {5, 5};
    system.rate = 0;
    system.Emit(40);
    system.Simulate(0.5f);

    Render::RenderTarget target(WINDOW);
    Render::Renderer renderer;
    target.Bind();
    DrawWorld(renderer, WINDOW);
    renderer.End();
    EXPECT_EQ(renderer.LastFrame().instances, 40);
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1);
    // Something bright was drawn near the centre, where they were all emitted.
    const Render::Image image = target.ReadPixels();
    float brightest = 0;
    for (int y = WINDOW.y / 4; y < WINDOW.y * 3 / 4; ++y) {
        for (int x = WINDOW.x / 4; x < WINDOW.x * 3 / 4; ++x) {
            brightest = std::max(brightest, image.Pixel(x, y).g);
        }
    }
    EXPECT_GT(brightest, 0.9f);
}

}  // namespace
}  // namespace Engine::World
