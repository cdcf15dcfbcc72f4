/*
 * Draws whole scenes into an offscreen target and checks both the pixels and the number of draw
 * calls and instances. Each test builds a scene with a camera, binds a target, lets DrawWorld
 * submit what is in the scene, ends the frame and only then reads the statistics and the image.
 * Mesh tests cover batching and the renderer list that is kept between frames; the others cover
 * particles, lines and the canvas. Two tests also save their picture for viewing. Scene, materials
 * and the world's GPU resources are global and are released after each test.
 */
#include "engine/core/Random.h"
#include "engine/render/HeadlessTest.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MaterialLibrary.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace Engine::World {
namespace {

constexpr Vector2Int WINDOW{540, 540};
// Used both as the thickness of a piece and as the step between layers, so pieces in a stack touch
// without overlapping.
constexpr float PIECE_HEIGHT = 0.1f;
constexpr float TILE_SPACING = 1.16f;

class WorldDrawTest : public HeadlessTest {
protected:
    // The world's GPU resources are released before the base class takes down its own set-up, and
    // after the objects that use them are gone.
    void TearDown() override {
        Scene::Clear();
        ReleaseWorldGpu();
        MaterialLibrary::Clear();
        HeadlessTest::TearDown();
    }
};

// A null parent puts the object at the root, where the local position is also the world position.
// The material is given by name, and the tests define it beforehand. The scene owns the result.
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
    // No base colour is given here: each piece brings its own as a tint, which keeps all of them
    // on one material.
    MaterialLibrary::Define("Piece", {.emission = 0.3f, .rim = 0.15f, .highlight = 0.3f});
    MaterialLibrary::Define("Tile",
                            {.baseColor = Color::Hex(0x2D3A8C), .emission = 0.2f, .rim = 0.05f, .highlight = 0.1f});
    // The undersides are left out because each piece rests on a tile or on another piece.
    const MeshShape piece{.radius = 0.5f,
                          .height = PIECE_HEIGHT,
                          .bevel = 0.04f,
                          .bevelSegments = 2,
                          .bottom = false,
                          .wallShade = Color{0.72f, 0.72f, 0.8f}};
    MaterialLibrary::Define("Plinth", {.baseColor = Color::Hex(0x232C6E), .emission = 0.2f, .rim = 0, .highlight = 0});
    // The seven tiles reach one spacing out from the centre plus their own radius, 1.16 + 0.56 =
    // 1.72, and this radius of 2.03 leaves a rim around them.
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
    // Looking 48 degrees down from 6.2 up meets the ground about 5.6 ahead, at z 0.2, so the
    // board's centre is near the middle of the picture.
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
    // The centre and its six neighbours at distance 1, since 0.866 and 0.5 are the sides of a unit
    // diagonal. The spacing is multiplied in later.
    const std::array<Vector2, 7> cells{
        {{0, 0}, {0, 1}, {0, -1}, {0.866f, 0.5f}, {-0.866f, 0.5f}, {0.866f, -0.5f}, {-0.866f, -0.5f}}};
    for (Vector2 cell : cells) {
        // With a height of 0.1 the tile's top is at y 0, the level at which the stacks begin. The
        // y factor of 1 keeps the spacing off the height.
        Prism("Tile", &board, "Tile", tile, Vector3{cell.x, -0.1f, cell.y} * Vector3{TILE_SPACING, 1, TILE_SPACING});
    }
    // Its top is at -0.26 + 0.2 = -0.06, between the tiles' undersides and tops, so the tiles
    // stand out by 0.06 and no gap shows below them.
    Prism("Plinth", &board, "Plinth", plinthShape, {0, -0.26f, 0});
    struct Stack {
        Vector2 cell;
        std::vector<uint32_t> colors;  // bottom first
    };
    // Five, four and six pieces make the fifteen counted below. Each cell is one of the seven
    // above, so every stack stands on a tile.
    const Stack stacks[] = {{{-0.866f, 0.5f}, {0xFFC93C, 0xFFC93C, 0xF5515F, 0xF5515F, 0xF5515F}},
                            {{0.866f, 0.5f}, {0x5CD150, 0x3E8BFF, 0x3E8BFF, 0x3E8BFF}},
                            {{0, -1}, {0xA566F0, 0xFF8F33, 0x35D6E0, 0x35D6E0, 0x35D6E0, 0x35D6E0}}};
    for (const Stack& stack : stacks) {
        Object& root = Scene::Create("Stack", &board);
        // Only the stack's root is placed on the board; its pieces then need no more than a
        // height.
        root.GetTransform().SetLocalPosition(Vector3{stack.cell.x * TILE_SPACING, 0, stack.cell.y * TILE_SPACING});
        for (size_t layer = 0; layer < stack.colors.size(); ++layer) {
            MeshRenderer& renderer =
                Prism("Piece", &root, "Piece", piece, {0, static_cast<float>(layer) * PIECE_HEIGHT, 0});
            // The tint belongs to the renderer and not to the material, so different colours can
            // still share a draw call.
            renderer.tint = Color::Hex(stack.colors[layer]);
            // One shadow for each stack, from the piece on the tile, which gives 3 shadow
            // instances and not 15.
            renderer.castShadow = layer == 0;
            renderer.shadowOpacity = 0.6f;
        }
    }

    Render::RenderTarget target(WINDOW, 4);
    Render::Renderer renderer;
    target.Bind();
    DrawWorld(renderer, WINDOW);
    // Ends the frame first: the image and the counts below are both read from the finished frame.
    renderer.End();
    const Render::Image image = target.ReadPixels();
    // On Linux this link points to the running program, so the picture lands beside it whatever
    // the working directory is.
    image.SavePng(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "world-stacks.png");

    // Fifteen pieces of one shape and material are one call, whatever their tints; so are the tiles and shadows.
    // The plinth is the fourth.
    const Render::FrameStats& stats = renderer.LastFrame();
    // Pieces, tiles, plinth and shadows, in that order: 26.
    EXPECT_EQ(stats.instances, 15 + 7 + 1 + 3);
    EXPECT_EQ(stats.drawCalls, 4);

    // The top of the cyan stack shows its own colour, lit.
    const Vector3 top =
        camera.WorldToScreenPoint(board.GetTransform().TransformPoint({0, 6 * PIECE_HEIGHT, -TILE_SPACING}));
    // Six layers of 0.1 put the top at y 0.6. The point goes through the board's transform and
    // then the camera, so the pixel follows if either is moved.
    const Color topColor = image.Pixel(static_cast<int>(top.x), static_cast<int>(top.y));
    // The colour 35D6E0 is about 0.21, 0.84, 0.88 before lighting. The bounds leave room for light
    // and highlight but still tell it from the other pieces.
    EXPECT_GT(topColor.g, 0.6f);
    EXPECT_GT(topColor.b, 0.6f);
    EXPECT_LT(topColor.r, 0.45f);
    // An empty tile in the middle, and the background, are what they are meant to be.
    const Vector3 middle = camera.WorldToScreenPoint({0, 0, 0});
    const Color tileColor = image.Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
    // The tile's own blue exceeds its red by 0.37, so a margin of 0.15 allows for shading.
    EXPECT_GT(tileColor.b, tileColor.r + 0.15f);
    // Compared exactly, because nothing lit or blended reaches the corner.
    EXPECT_EQ(image.Pixel(2, 2), Color::Hex(0x4A63D8));
}

// The world keeps its renderers in a list from frame to frame: one that changes its material or shape, leaves or
// joins between frames draws just as in a scene built that way from the start.
TEST_F(WorldDrawTest, RenderersThatChangeLeaveOrJoinDrawAsAFreshSceneDoes) {
    MaterialLibrary::Define("Red", {.baseColor = Color::Hex(0xF5515F)});
    MaterialLibrary::Define("Blue", {.baseColor = Color::Hex(0x3E8BFF)});
    MaterialLibrary::Define("Glass", {.baseColor = Color::Hex(0x35D6E0).WithAlpha(0.5f), .transparent = true});
    const MeshShape flat{.radius = 0.5f, .height = 0.1f, .bevel = 0.04f};
    const MeshShape tall{.radius = 0.4f, .height = 0.5f, .bevel = 0.04f};
    // Called once for each of the two scenes, so both are seen from the same place.
    const auto camera = [] {
        Object& view = Scene::Create("Camera");
        view.GetTransform().SetPosition({0, 6, -5});
        view.GetTransform().SetEulerAngles({50, 0, 0});
        view.AddComponent<Camera>().clearColor = Color::Hex(0x4A63D8);
    };
    // Four to a row, x from -1.5 to 1.5. The division is in whole numbers, so indices 0 to 11 fill
    // rows z -1, 0 and 1, and index 12 stands alone at (-1.5, 0, 2).
    const auto at = [](int index) { return Vector3{static_cast<float>(index % 4) - 1.5f, 0, index / 4 - 1.0f}; };
    // The target is new for each picture, while the renderer is the caller's and can carry on from
    // one frame to the next.
    const auto draw = [](Render::Renderer& renderer) {
        Render::RenderTarget target(WINDOW);
        target.Bind();
        DrawWorld(renderer, WINDOW);
        renderer.End();
        return target.ReadPixels();
    };

    camera();
    std::vector<MeshRenderer*> pieces;
    for (int index = 0; index < 12; ++index) {
        // Even pieces are red and odd ones blue, two groups of six that the changes below break
        // up.
        pieces.push_back(&Prism("Piece", nullptr, index % 2 == 0 ? "Red" : "Blue", flat, at(index)));
        pieces.back()->castShadow = true;
    }
    Render::Renderer renderer;
    // Needed before the changes: it lets the world build its list, so that the next draw has to
    // update it.
    draw(renderer);
    EXPECT_EQ(renderer.LastFrame().instances, 12 + 12);
    // Each line takes a different way of changing: another material, another shape, a move to a
    // transparent material, and a disabled component.
    pieces[0]->SetMaterial("Blue");
    pieces[1]->SetShape(tall);
    pieces[2]->SetMaterial("Glass");
    pieces[3]->SetEnabled(false);
    // Off and on again with no draw in between. The piece still counts as having left and come
    // back, which puts it behind the others.
    pieces[4]->GetObject().SetActive(false);
    pieces[4]->GetObject().SetActive(true);
    pieces[5]->GetTransform().SetLocalPosition(at(5) + Vector3{0, 0.3f, 0});
    // Casts no shadow, unlike the twelve pieces before it.
    Prism("Late", nullptr, "Red", tall, at(12));
    const Render::Image changed = draw(renderer);
    const Render::FrameStats changedStats = renderer.LastFrame();
    // Of the twelve pieces one is disabled, and the late one makes up the number. Eleven of them
    // cast shadows.
    EXPECT_EQ(changedStats.instances, 12 + 11);
    // Red and blue flats, a tall blue and a tall red, the glass, and the shadows.
    EXPECT_EQ(changedStats.drawCalls, 6);
    // Nothing has changed since the last draw, so the kept list alone must give the same bytes.
    EXPECT_TRUE(std::ranges::equal(draw(renderer).Bytes(), changed.Bytes())) << "a still frame drew differently";

    Scene::Clear();
    camera();
    // The one enabled again joined after the others.
    for (int index : {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 4}) {
        // Repeats the material changes made above: 0 became blue, 2 became glass, and the rest
        // follow odd and even.
        const char* material = index == 0 ? "Blue" : index == 2 ? "Glass" : index % 2 == 0 ? "Red" : "Blue";
        Vector3 place = at(index);
        // Piece 5 was raised after the first draw; here it starts out raised.
        if (index == 5) {
            place.y = 0.3f;
        }
        Prism("Piece", nullptr, material, index == 1 ? tall : flat, place).castShadow = true;
    }
    Prism("Late", nullptr, "Red", tall, at(12));
    // A new renderer, so nothing from the earlier frames can make the two pictures agree.
    Render::Renderer fresh;
    const Render::Image expected = draw(fresh);
    EXPECT_EQ(fresh.LastFrame().drawCalls, changedStats.drawCalls);
    EXPECT_EQ(fresh.LastFrame().instances, changedStats.instances);
    // Every byte is compared with no tolerance, so even a changed blending order would show.
    EXPECT_TRUE(std::ranges::equal(changed.Bytes(), expected.Bytes())) << "the kept list drew another picture";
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
    // Far longer than the half second simulated, so all forty are still alive when drawn.
    system.lifetime = {5, 5};
    // Emission comes only from the explicit call below, which makes the instance count exact.
    system.rate = 0;
    system.Emit(40);
    // At 1 to 3 units a second they spread 0.5 to 1.5 units from the emitter, still close to the
    // centre.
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
    // Searches the middle half of the window each way, pixels 135 to 404. No single pixel is
    // named, since the particles' places are random.
    for (int y = WINDOW.y / 4; y < WINDOW.y * 3 / 4; ++y) {
        for (int x = WINDOW.x / 4; x < WINDOW.x * 3 / 4; ++x) {
            brightest = std::max(brightest, image.Pixel(x, y).g);
        }
    }
    EXPECT_GT(brightest, 0.9f);
}

// Confetti over a popup and a line through the world, for a person to look at; written beside the test.
TEST_F(WorldDrawTest, DrawsConfettiOnTheCanvasAndLinesOverTheScene) {
    // Fixes the random numbers, so the picture and the pixel counts repeat from run to run.
    Random::Seed(3);
    Object& view = Scene::Create("Camera");
    view.GetTransform().SetPosition({0, 0, -10});
    view.AddComponent<Camera>().clearColor = Color::Hex(0x27306B);
    LineRenderer& line = Scene::Create("Line").AddComponent<LineRenderer>();
    line.points = {{-4, -3, 0}, {0, -2, 0}, {4, -3, 0}};
    line.width = 0.3f;
    // The curve scales the width: 0.3 * 0.2 = 0.06 at the ends and the full 0.3 halfway, at the
    // middle point that is measured below.
    line.widthCurve.keys = {{0, 0.2f}, {0.5f, 1}, {1, 0.2f}};
    line.colorGradient.keys = {{0, Color::Hex(0xFFC93C)}, {1, Color::Hex(0xF5515F)}};

    Object& popup = Scene::Create("Popup");
    // Canvas units with y up from the centre, which is why the speeds and sizes below are in the
    // hundreds and tens.
    popup.GetTransform().SetPosition({0, 300, 0});
    UIParticleSystem& confetti = popup.AddComponent<UIParticleSystem>();
    confetti.rate = 0;
    confetti.looping = false;
    confetti.bursts = {{0, 160}};
    confetti.shape = EmitterShape::Cone;
    confetti.radius = 120;
    confetti.coneAngle = 40;
    confetti.startSpeed = {600, 1300};
    confetti.startSize = {12, 20};
    confetti.startRotation = {0, 360};
    confetti.spin = {-360, 360};
    confetti.flipSpeed = {0.8f, 2.5f};
    confetti.gravity = {0, -1400, 0};
    confetti.drag = 1.6f;
    confetti.lifetime = {2, 3};
    confetti.texture = TextureShape::Confetti;
    confetti.palette = {Color::Hex(0xFFC93C), Color::Hex(0xF5515F), Color::Hex(0xA566F0), Color::Hex(0x3E8BFF),
                        Color::Hex(0x35D6E0), Color::Hex(0x5CD150), Color::Hex(0xFF8F33)};
    // Forty frames are 0.67 s, less than the shortest life of 2, so the whole burst is still in
    // the air.
    for (int frame = 0; frame < 40; ++frame) {
        confetti.Simulate(1.0f / 60);
    }
    // Also shows that the component has put itself on the list that the drawing loop goes through.
    ASSERT_EQ(UIParticleSystem::All().size(), 1u);

    Render::RenderTarget target(WINDOW, 4);
    Render::Renderer renderer;
    target.Bind();
    DrawWorld(renderer, WINDOW);
    // The canvas is 1080 wide over this window, y down, with the UI's origin at its centre.
    const Vector2 canvas{1080, 1080};
    renderer.BeginCanvas(canvas);
    // The right-hand factor applies first: y is flipped, then the origin moves to the canvas
    // centre. The popup at (0, 300) becomes (540, 540 - 300) = (540, 240), in the upper half.
    const Matrix toCanvas = glm::translate(Matrix(1), Vector3(canvas * 0.5f, 0)) * glm::scale(Matrix(1), {1, -1, 1});
    for (const UIParticleSystem* particles : UIParticleSystem::All()) {
        particles->DrawCanvas(renderer, toCanvas);
    }
    renderer.End();
    const Render::Image image = target.ReadPixels();
    image.SavePng(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "world-confetti.png");

    // The line is as wide in its middle as it was asked to be: 0.3 units at the camera's scale.
    const Vector3 middle = view.GetComponent<Camera>()->WorldToScreenPoint({0, -2, 0});
    // The camera stands at z -10 and the line lies at z 0, so the scale is taken at depth 10.
    const float perUnit = view.GetComponent<Camera>()->PixelsPerUnit(10);
    int covered = 0;
    for (int y = 0; y < WINDOW.y; ++y) {
        // Counts down one pixel column through the line's middle. The line's red is above 0.95
        // along its whole gradient and the background's is about 0.15, so 0.6 parts them.
        covered += image.Pixel(static_cast<int>(middle.x), y).r > 0.6f ? 1 : 0;
    }
    EXPECT_NEAR(covered, 0.3f * perUnit, 2.5f);
    // Confetti pieces of several colours were drawn above the popup.
    int warm = 0;
    int cool = 0;
    // Only the upper half is searched. The line lies below the centre, so its yellow and red
    // cannot be counted as confetti.
    for (int y = 0; y < WINDOW.y / 2; ++y) {
        for (int x = 0; x < WINDOW.x; ++x) {
            const Color pixel = image.Pixel(x, y);
            // Yellow, red and orange pass as warm, while purple has too little red. Cyan passes as
            // cool, while the plain blue has too little green. The background passes neither.
            warm += pixel.r > 0.8f && pixel.b < 0.5f ? 1 : 0;
            cool += pixel.g > 0.7f && pixel.b > 0.7f && pixel.r < 0.4f ? 1 : 0;
        }
    }
    EXPECT_GT(warm, 200);
    EXPECT_GT(cool, 50);
}

}  // namespace
}  // namespace Engine::World
