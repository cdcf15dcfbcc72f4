/*
 * Draws canvases into an off-screen target and checks the result by reading pixels and counting
 * draw calls. Scenes come from JSON or from the helpers of UIFixture; DrawFrame renders them, and
 * At turns a canvas point into a pixel that the Shows matcher compares with a colour. The tests
 * cover masks, groups, effects, text, particles between graphics, and the sharing of textures that
 * keeps draw calls few. The canvas measures 1080 by 1920 with y up, while image rows count from
 * the top.
 */
#include "UIFixture.h"
#include "engine/render/HeadlessTest.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/World.h"

namespace Engine::UI {
namespace {

// A quarter of the reference: one window pixel is four canvas pixels.
constexpr Vector2Int TARGET{270, 480};
// These repeat the colours of Sky, Next, Wide and the label's outline in the JSON below, and must
// change together with them.
const Color BLUE = Color::Hex(0x3E8BFF);
const Color GREEN = Color::Hex(0x5CD150);
const Color RED = Color::Hex(0xF5515F);
const Color INK = Color::Hex(0x27306B);

// Objects draw in the order they are listed, so later ones cover earlier ones. Positions count
// from the parent's centre unless anchors say otherwise: Panel is centred at (540, 1160), and its
// child Window, 200 lower, lands on the canvas centre.
constexpr std::string_view SCREEN = R"({
    "name": "Screen", "rect": {}, "components": [{"$type": "Canvas"}],
    "children": [
        {"name": "Sky", "rect": {"anchors": "stretch", "sizeDelta": {"x": 0, "y": 0}},
         "components": [{"$type": "Image", "color": "#3E8BFF"}]},
        {"name": "Panel", "rect": {"anchoredPosition": {"x": 0, "y": 200}, "sizeDelta": {"x": 900, "y": 700}},
         "components": [{"$type": "Image", "sprite": "panel", "type": "Sliced", "color": "#FFF4DE",
                         "borders": {"left": 16, "bottom": 16, "right": 16, "top": 16}}],
         "children": [
            {"name": "Timer", "rect": {"anchoredPosition": {"x": -200, "y": 100}, "sizeDelta": {"x": 240, "y": 240}},
             "components": [{"$type": "Image", "color": "#FF8F33", "type": "Filled", "fillMethod": "Radial",
                             "fillOrigin": 2, "fillAmount": 0.75}]},
            {"name": "Locked", "rect": {"anchoredPosition": {"x": 200, "y": 100}, "sizeDelta": {"x": 240, "y": 240}},
             "components": [{"$type": "Image", "sprite": "panel", "type": "Sliced", "color": "#FFC93C",
                             "borders": {"left": 16, "bottom": 16, "right": 16, "top": 16}}, {"$type": "Grey"}]},
            {"name": "Window", "rect": {"anchoredPosition": {"x": 0, "y": -200}, "sizeDelta": {"x": 700, "y": 120}},
             "components": [{"$type": "Mask"}],
             "children": [{"name": "Wide", "rect": {"sizeDelta": {"x": 1000, "y": 80}},
                           "components": [{"$type": "Image", "color": "#F5515F"}]}]}]},
        {"name": "Faded", "rect": {"anchoredPosition": {"x": 0, "y": -900}, "sizeDelta": {"x": 1080, "y": 100}},
         "components": [{"$type": "Image"}, {"$type": "CanvasGroup", "alpha": 0.5}]},
        {"name": "Hidden", "active": false, "rect": {"anchors": "stretch", "sizeDelta": {"x": 0, "y": 0}},
         "components": [{"$type": "Image", "color": "#000000"}]},
        {"name": "Next", "rect": {"anchors": "bottom", "anchoredPosition": {"x": 0, "y": 420},
                                  "sizeDelta": {"x": 640, "y": 180}},
         "components": [{"$type": "Image", "sprite": "panel", "type": "Sliced", "color": "#5CD150",
                         "borders": {"left": 16, "bottom": 16, "right": 16, "top": 16}}],
         "children": [{"name": "Text", "rect": {"anchors": "stretch", "sizeDelta": {"x": -40, "y": -20}},
                       "components": [{"$type": "Label", "text": "NEXT LEVEL", "fontSize": 96, "outlineWidth": 8,
                                       "outlineColor": "#27306B"}]}]}
    ]})";

class DrawTest : public HeadlessTest {
protected:
    // The class derives from HeadlessTest, so the preparation that UIFixture does for a suite has
    // to be called by hand.
    static void SetUpTestSuite() { UIFixture::SetUpTestSuite(); }
    // The scene and the UI's graphics are let go before the base class takes down what it set up
    // for rendering.
    void TearDown() override {
        Scene::Clear();
        ReleaseGraphics();
        HeadlessTest::TearDown();
    }

    /// Draws the scene's overlay canvases over black.
    Render::Image DrawFrame(Render::FrameStats* stats = nullptr) {
        Render::RenderTarget target(TARGET);
        Render::Renderer renderer;
        // Bound before the frame begins, so that the drawing lands in this target, which is read
        // back once the frame has ended.
        target.Bind();
        renderer.Begin(TARGET, Color{0, 0, 0, 1});
        Draw(renderer, TARGET);
        renderer.End();
        if (stats) {
            *stats = renderer.LastFrame();
        }
        return target.ReadPixels();
    }

    /// The pixel under a canvas point (y up, reference pixels).
    static Color At(const Render::Image& image, Vector2 canvasPoint) {
        // For example, canvas point (40, 1880) becomes pixel (40 / 4, (1920 - 1880) / 4) = (10,
        // 10), near the top left corner.
        return image.Pixel(static_cast<int>(canvasPoint.x / 4), static_cast<int>((1920 - canvasPoint.y) / 4));
    }
};

// Compares red, green and blue only. The default tolerance allows three steps of an 8-bit channel
// for rounding.
bool Near(Color a, Color b, float tolerance = 3.0f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

MATCHER_P(Shows, color, "") {
    *result_listener << "is " << arg.r * 255 << ", " << arg.g * 255 << ", " << arg.b * 255;
    return Near(arg, color);
}

TEST_F(DrawTest, ACanvasDrawsItsGraphicsWithGroupsMasksAndEffects) {
    Templates::Instantiate(Json::Parse(SCREEN), nullptr, "screen.json");
    const Render::Image image = DrawFrame();
    // Beside the test executable, in the build folder, to be looked at.
    image.SavePng(std::filesystem::canonical("/proc/self/exe").parent_path() / "ui-screen.png");

    const Vector2 centre{540, 960};
    EXPECT_THAT(At(image, {40, 1880}), Shows(BLUE)) << "the hidden black cover is not drawn";
    EXPECT_THAT(At(image, centre + Vector2(0, 500)), Shows(Color::Hex(0xFFF4DE)));
    // The button is 180 high and centred at y = 420, so its bottom edge is at 330 and this point
    // lies just inside it.
    EXPECT_LT(At(image, {540, 334}).g, GREEN.g - 0.1f) << "the sprite's darker lip runs along the button's bottom";

    // Three quarters of a clock face from the top, clockwise: the upper left quarter stays empty.
    const Vector2 timer = centre + Vector2(-200, 300);
    // The timer is 240 wide, so offsets of 60 land in the middle of its quarters. The two lower
    // quarters are filled, and the empty one shows the panel behind it.
    EXPECT_THAT(At(image, timer + Vector2(60, -60)), Shows(Color::Hex(0xFF8F33)));
    EXPECT_THAT(At(image, timer + Vector2(-60, -60)), Shows(Color::Hex(0xFF8F33)));
    EXPECT_THAT(At(image, timer + Vector2(-60, 60)), Shows(Color::Hex(0xFFF4DE)));

    // The tile's own colour has far more red than blue, so near equal channels mean the effect was
    // applied; the lower bound on red rules out a tile that is simply black.
    const Color locked = At(image, centre + Vector2(200, 300));
    EXPECT_NEAR(locked.r, locked.b, 0.02f) << "grey, not yellow";
    EXPECT_GT(locked.r, 0.3f);

    // The red bar is 1000 wide but shows only inside its 700 wide window.
    EXPECT_THAT(At(image, centre + Vector2(300, 0)), Shows(RED));
    // Window spans x from 190 to 890 and the bar from 40 to 1040. The point at 840 is inside both,
    // while 940 is on the bar but outside the window, so the panel shows there.
    EXPECT_THAT(At(image, centre + Vector2(400, 0)), Shows(Color::Hex(0xFFF4DE)));

    const Color faded = At(image, centre - Vector2(0, 900));
    // A white image at half alpha over the blue sky gives the colour midway between the two.
    EXPECT_THAT(faded, Shows(Lerp(BLUE, WHITE, 0.5f)));

    // The label's outline and its white face both reach the button.
    int ink = 0;
    int white = 0;
    // Follows one row of pixels through the middle of the button, which spans columns 55 to 215,
    // starting and ending a little inside its edges. Both counts ask for more than 10 pixels, so a
    // few stray ones cannot pass for text.
    for (int x = 40 / 4 + 55; x < 210; ++x) {
        const Color pixel = image.Pixel(x, (1920 - 420) / 4);
        ink += Near(pixel, INK, 0.08f) ? 1 : 0;
        white += Near(pixel, WHITE, 0.08f) ? 1 : 0;
    }
    EXPECT_GT(ink, 10);
    EXPECT_GT(white, 10);
    // Ten units inside the button's left edge at 220, where the label's rectangle, 20 narrower on
    // either side, does not reach.
    EXPECT_THAT(At(image, {540 - 310, 420}), Shows(GREEN)) << "outside the text, the button";
}

TEST_F(DrawTest, UIParticlesDrawAtTheirPlaceAmongTheGraphics) {
    // Static, so the world types are registered once in the process even when the test is
    // repeated.
    static bool registered = false;
    if (!registered) {
        World::RegisterWorld();
        registered = true;
    }
    Object& screen = Templates::Instantiate(Json::Parse(R"({"name": "Screen", "rect": {},
        "components": [{"$type": "Canvas"}],
        "children": [
            {"name": "Sky", "rect": {"anchors": "stretch", "sizeDelta": {"x": 0, "y": 0}},
             "components": [{"$type": "Image", "color": "#3E8BFF"}]},
            {"name": "Sparks", "rect": {},
             "components": [{"$type": "UIParticleSystem", "playOnEnable": false, "rate": 0, "texture": "Square", "space": "Local",
                             "startSize": {"min": 400, "max": 400}, "startSpeed": {"min": 0, "max": 0},
                             "lifetime": {"min": 10, "max": 10}}]},
            {"name": "Cover", "rect": {"anchoredPosition": {"x": 100, "y": 0}, "sizeDelta": {"x": 200, "y": 200}},
             "components": [{"$type": "Image", "color": "#5CD150"}]}]})"),
                                            nullptr, "sparks.json");
    // Playing and rate are off in the JSON, so this is the only particle. It is 400 wide and does
    // not move, so it covers x from 340 to 740 around the centre.
    screen.Find("Sparks")->GetComponent<World::UIParticleSystem>()->Emit(1);
    const Render::Image image = DrawFrame();
    EXPECT_THAT(At(image, {40, 1880}), Shows(BLUE));
    EXPECT_THAT(At(image, {440, 960}), Shows(WHITE)) << "the particle covers the sky behind it";
    // Cover spans x from 540 to 740, so 640 lies on both and shows the later graphic, while 440
    // lies on the particle alone.
    EXPECT_THAT(At(image, {640, 960}), Shows(GREEN)) << "and lies below the graphic after it";
}

TEST_F(DrawTest, ImagesOfDifferentSpritesAndLabelsInARowShareADrawCall) {
    Canvas& canvas = UIFixture::MakeCanvas();
    for (int i = 0; i < 10; ++i) {
        RectTransform& rect =
            UIFixture::MakeRect(fmt::format("Tile{}", i), canvas.GetObject(), {100 + 80 * i, 500}, {60, 60});
        // Alternating the sprites would break a batch at each tile if every sprite had a texture
        // of its own.
        rect.GetObject().AddComponent<Image>().SetSprite(i % 2 == 0 ? "white" : "panel");
        // The caption sits in the middle of the row, so drawing text between images is part of
        // what must not cost an extra call.
        if (i == 4) {
            Label& label =
                UIFixture::MakeRect("Caption", rect.GetObject(), {30, 30}, {60, 60}).GetObject().AddComponent<Label>();
            label.SetText("7");
        }
    }
    RectTransform& locked = UIFixture::MakeRect("Locked", canvas.GetObject(), {500, 800}, {60, 60});
    locked.GetObject().AddComponent<Image>().SetSprite("panel");
    locked.GetObject().AddComponent<Grey>();
    Render::FrameStats stats;
    DrawFrame(&stats);
    // The tiles and the caption share the atlas page and the glyph page; the greyed tile needs a call of its own.
    EXPECT_EQ(stats.drawCalls, 2);

    // A sprite too large for the atlas has a texture of its own, and small ones share theirs.
    Sprite large(Render::Image({Sprite::LARGEST_PACKED + 1, 4}, WHITE));
    // The sprite above is one pixel wider than the packing limit, while this one is small enough
    // to join the panel's page.
    Sprite small(Render::Image({4, 4}, WHITE));
    const SpriteTexture panel = Sprite::Get("panel")->Texture();
    EXPECT_TRUE(small.Texture().texture == panel.texture);
    EXPECT_FALSE(large.Texture().texture == panel.texture);
    // A texture of its own is used whole, so its coordinates run from 0 to 1.
    EXPECT_EQ(large.Texture().uv, (Rect{{0, 0}, {1, 1}}));
    const Vector2 pageSize = Vector2(panel.texture.Size());
    // Coordinates are fractions of the page, so multiplying by the page size gives the region in
    // pixels.
    EXPECT_EQ(panel.uv.Size() * pageSize, Vector2(64, 32)) << "the panel's own pixels, without its padding";
}

}  // namespace
}  // namespace Engine::UI
