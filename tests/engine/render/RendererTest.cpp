/*
 * Renders small frames into an offscreen target and judges them in two ways: by pixels read back
 * from the target, and by the draw call, instance and triangle counts the renderer reports for its
 * last frame. A frame runs from Begin through BeginScene for meshes or BeginCanvas for flat quads
 * to End, and both pixels and counts are read after End. The target has to be bound before a frame
 * whose pixels are wanted, and it stays bound for later frames in the same test. Expected colours
 * are computed from the blend with the helpers at the top, so no reference pictures are needed.
 */
#include "engine/render/Renderer.h"

#include "engine/render/HeadlessTest.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/text/TextLayout.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace Engine;
using namespace Engine::Render;
namespace Text = Engine::Text;

namespace {

// A canvas given this same size has one unit per pixel, so tests can use the corners of a
// rectangle directly as image coordinates.
constexpr Vector2Int SIZE{256, 256};
const Color BACKGROUND = Color::Hex(0x27306B);
const Color RED = Color::Hex(0xF5515F);

// Gives the hue in degrees. The largest channel picks the sector and the other two place the
// colour within it. RED has the channels 245, 81 and 95, so it gives (81 - 95) / 164 * 60, about
// -5.1, and Repeat turns that into about 354.9.
float Hue(Color color) {
    float high = std::max({color.r, color.g, color.b});
    float low = std::min({color.r, color.g, color.b});
    // A grey has no hue, and the division below would be by zero or nearly so; 0 stands in for it.
    if (high - low < 1e-4f) {
        return 0;
    }
    float hue = high == color.r   ? (color.g - color.b) / (high - low)
                : high == color.g ? 2 + (color.b - color.r) / (high - low)
                                  : 4 + (color.r - color.g) / (high - low);
    return Repeat(hue * 60, 360);
}

// The weights add up to 1, so a grey keeps its own value and white gives 1.
float Luminance(Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

// Compares red, green and blue but not alpha. The default tolerance lets a channel be off by one
// step of 255 through rounding, but not by two.
bool Near(Color a, Color b, float tolerance = 1.5f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Lists the corners around the edge, starting at `min`, with texture coordinates from 0 to 1 in
// the same order. Index 2 is therefore the `max` corner, which a later test relies on when it
// recolours one vertex.
std::vector<Vertex2D> Rectangle(Rect rect, Color color) {
    return {{rect.min, {0, 0}, color},
            {{rect.max.x, rect.min.y}, {1, 0}, color},
            {rect.max, {1, 1}, color},
            {{rect.min.x, rect.max.y}, {0, 1}, color}};
}

// The view is slanted rather than straight down: the eye is 4 up and 2.3 back from the point it
// looks at, about 30 degrees off the vertical.
Camera TopDown() {
    return Camera::Orthographic({0, 4, -2.3f}, {0, 0, 0}, 1.6f, 1, 0.1f, 20);
}

}  // namespace

using RendererTest = HeadlessTest;

TEST_F(RendererTest, DrawsALitPieceAndOutlinedText) {
    RenderTarget target(SIZE);
    Renderer renderer;
    Mesh piece(BevelledPrism({.bottom = false}));
    Material red({.baseColor = RED});
    Text::Font font = Text::Font::LoadDefault();
    Text::GlyphAtlas atlas(font);
    Text::TextLayout layout(font, atlas);
    // The canvas below has the size of the target, so this box also bounds the pixels that are
    // scanned for text.
    Rect textBox{{8, 196}, {248, 252}};
    Text::TextStyle style{.size = 40, .outlineWidth = 4, .color = WHITE, .outlineColor = Color::Hex(0x101010)};
    Text::TextBlock label = layout.Layout("Level 24", style, textBox);

    target.Bind();
    renderer.Begin(SIZE, BACKGROUND);
    renderer.BeginScene(TopDown());
    renderer.DrawMesh(piece, red, Matrix{1});
    // Switches the same frame from the scene to the canvas, so the text is laid over the piece
    // that is already drawn.
    renderer.BeginCanvas(Vector2(SIZE));
    Text::DrawText(renderer, atlas, label);
    renderer.End();
    Image image = target.ReadPixels();
    image.SavePng(OutputFolder() / "piece-and-text.png");

    Color centre = image.Pixel(SIZE.x / 2, SIZE.y / 2 - 20);
    // Lighting changes how bright the piece is, so only its hue is compared, with 8 degrees of
    // room. The channel spread checked next keeps out a washed-out colour, whose hue would be
    // mostly rounding noise.
    EXPECT_NEAR(Hue(centre), Hue(RED), 8) << "the piece shows its material's hue";
    EXPECT_GT(std::max({centre.r, centre.g, centre.b}) - std::min({centre.r, centre.g, centre.b}), 0.3f);
    // These three points lie outside the text box, which starts at x 8 and y 196, and must also be
    // clear of the piece.
    for (Vector2Int corner : {Vector2Int{1, 1}, Vector2Int{SIZE.x - 2, 1}, Vector2Int{1, 150}}) {
        EXPECT_TRUE(Near(image.Pixel(corner.x, corner.y), BACKGROUND)) << corner.x << "," << corner.y;
    }

    // The text: a white face inside a dark outline, over the untouched background.
    int face = 0;
    int outline = 0;
    for (int y = static_cast<int>(textBox.min.y); y < static_cast<int>(textBox.max.y); ++y) {
        for (int x = static_cast<int>(textBox.min.x); x < static_cast<int>(textBox.max.x); ++x) {
            Color pixel = image.Pixel(x, y);
            // The comparison adds 0 or 1. The background has a luminance of about 0.2, between the
            // two limits, so it counts as neither face nor outline, while the outline colour at 16
            // / 255, about 0.06, falls under the lower one.
            face += Luminance(pixel) > 0.9f;
            outline += Luminance(pixel) < 0.1f;
        }
    }
    // The box holds 240 * 56 = 13440 pixels, so 150 is a low bar: it shows that both parts were
    // drawn without depending on the exact shapes of the letters.
    EXPECT_GT(face, 150);
    EXPECT_GT(outline, 150);
    // Guards the outline count above: with a darker background, empty pixels would pass for
    // outline.
    EXPECT_GT(Luminance(BACKGROUND), 0.1f);
}

TEST_F(RendererTest, InstancesEachMeshAndMaterialInOneCall) {
    RenderTarget target(SIZE);
    Renderer renderer;
    Mesh piece(BevelledPrism({.bottom = false}));
    Material red({.baseColor = RED});
    Material blue({.baseColor = Color::Hex(0x3E8BFF)});
    target.Bind();
    renderer.Begin(SIZE, BACKGROUND);
    renderer.BeginScene(TopDown());
    for (int index = 0; index < 600; ++index) {
        // Lays out 25 columns and 24 rows at a spacing of 0.1. The integer division and remainder
        // come before the multiplication, so index 26 lands in column 1 of row 1, at x -1.1 and z
        // -1.1.
        Matrix world = glm::translate(Matrix{1}, Vector3{index % 25 * 0.1f - 1.2f, 0, index / 25 * 0.1f - 1.2f});
        // Blue and red alternate in submission, 200 and 400 of them, so a renderer that merged
        // just neighbouring draws would need far more calls. The scale is multiplied on the right
        // and so applies before the translation, which leaves the spacing as it is.
        renderer.DrawMesh(piece, index % 3 == 0 ? blue : red, glm::scale(world, Vector3{0.1f}));
    }
    renderer.DrawShadow({0, 0, 0}, 0.5f);
    renderer.End();
    EXPECT_EQ(renderer.LastFrame().drawCalls, 3);  // red, blue and the shadows
    // The 600 pieces and the one shadow.
    EXPECT_EQ(renderer.LastFrame().instances, 601);
    // The shadow adds the last two triangles, a single quad.
    EXPECT_EQ(renderer.LastFrame().triangles, 600 * piece.TriangleCount() + 2);
}

TEST_F(RendererTest, BlendsTransparentMeshesFarthestFirst) {
    RenderTarget target(SIZE);
    Renderer renderer;
    Mesh quad(Quad({1, 1}));
    // Unlit, so the colour reaching the blend is exactly the base colour and the result can be
    // worked out.
    Material glassRed({.baseColor = Color{1, 0, 0, 0.5f}, .lit = false, .transparent = true});
    Material glassBlue({.baseColor = Color{0, 0, 1, 0.5f}, .lit = false, .transparent = true});
    // The eye is at z -5 looking towards the origin, so the quad at z -1 is 4 away and the one at
    // z 1 is 6 away.
    Camera camera = Camera::Orthographic({0, 0, -5}, {0, 0, 0}, 2, 1, 0.1f, 20);
    target.Bind();
    renderer.Begin(SIZE, Color{0, 0, 0, 1});
    renderer.BeginScene(camera);
    // The near one comes first; sorting must still lay the far one down first.
    renderer.DrawMesh(quad, glassRed, glm::translate(Matrix{1}, Vector3{0, 0, -1}));
    renderer.DrawMesh(quad, glassBlue, glm::translate(Matrix{1}, Vector3{0, 0, 1}));
    renderer.End();
    Color centre = target.ReadPixels().Pixel(SIZE.x / 2, SIZE.y / 2);
    // Over black, the far blue first gives 0.5 blue; the near red then gives 0.5 red and halves
    // the blue to 0.25. In the order of submission the two values would be swapped.
    EXPECT_NEAR(centre.r, 0.5f, 0.02f);
    EXPECT_NEAR(centre.b, 0.25f, 0.02f);
}

TEST_F(RendererTest, CanvasEffectsAndClipping) {
    RenderTarget target(SIZE);
    Renderer renderer;
    Color orange = Color::Hex(0xFF8F33);
    // A brush with the colour it should give over orange. The loop sets the clip, so the brushes
    // here leave it out.
    struct Case {
        std::string name;
        Brush brush;
        Color expected;
    };
    // Orange has a luminance of about 0.65, within the 0.02 allowed around the grey expected here.
    // The tint is white at half alpha, so it takes the colour halfway to white.
    std::vector<Case> cases{
        {"none", {}, orange},
        {"grey", {.effect = Effect::Grey}, Color{0.66f, 0.66f, 0.66f}},
        {"tint", {.effect = Effect::Tint, .tint = Color{1, 1, 1, 0.5f}}, Lerp(orange, WHITE, 0.5f)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        target.Bind();
        renderer.Begin(SIZE, BACKGROUND);
        // One pixel covers 1080 / 256, about 4.2 units, so this also checks that clip and corners
        // are scaled from canvas units to pixels.
        renderer.BeginCanvas({1080, 1080});
        Brush clipped = test.brush;
        // Cuts at x 540, which is pixel 128, through the middle of the rectangle.
        clipped.clip = Rect{{0, 0}, {540, 1080}};
        renderer.DrawQuads(clipped, Rectangle({{100, 100}, {980, 980}}, orange));
        renderer.End();
        Image image = target.ReadPixels();
        // The rectangle spans about pixels 24 to 232. Pixel (64, 128) is inside both it and the
        // clip, (192, 128) is in the rectangle but past the clip, and (8, 8) is in the clip but
        // outside the rectangle.
        EXPECT_TRUE(Near(image.Pixel(64, 128), test.expected, 0.02f));
        EXPECT_TRUE(Near(image.Pixel(192, 128), BACKGROUND)) << "drawn outside the clip";
        EXPECT_TRUE(Near(image.Pixel(8, 8), BACKGROUND));
    }

    // The shine is a band: bright where it passes, the plain colour away from it.
    target.Bind();
    renderer.Begin(SIZE, BACKGROUND);
    renderer.BeginCanvas(Vector2(SIZE));
    // A shine of 0.5 puts the band at the middle of the rectangle, so the centre is compared with
    // a point near the left edge.
    renderer.DrawQuads({.effect = Effect::Shine, .shine = 0.5f}, Rectangle({{0, 0}, {256, 256}}, orange));
    renderer.End();
    Image shine = target.ReadPixels();
    shine.SavePng(OutputFolder() / "shine.png");
    EXPECT_GT(Luminance(shine.Pixel(128, 128)), Luminance(orange) + 0.15f);
    EXPECT_TRUE(Near(shine.Pixel(4, 128), orange));
}

TEST_F(RendererTest, AShineSweepsAcrossTextFacesInACallOfItsOwnAsWideAsAsked) {
    RenderTarget target(SIZE);
    Renderer renderer;
    std::vector<uint8_t> fill(4 * 4 * 2, 0);
    // Each texel has two bytes, face coverage and then outline coverage. Setting just the first
    // makes a solid letter without an outline.
    for (size_t texel = 0; texel < 16; ++texel) {
        fill[texel * 2] = 255;
    }
    const Texture glyphs({4, 4}, fill, {.format = TextureFormat::Coverage, .mipmaps = false});
    const Color gold = Color::Hex(0xFFD84A);
    // Draws two text runs that share a texture, the upper one without a shine, and returns the
    // pixels. Each call replaces the counts in LastFrame, so they must be read before the next
    // call.
    const auto draw = [&](float width, bool shining) {
        target.Bind();
        renderer.Begin(SIZE, BACKGROUND);
        renderer.BeginCanvas(Vector2(SIZE));
        renderer.DrawQuads({.texture = glyphs, .effect = Effect::Text}, Rectangle({{0, 0}, {256, 32}}, gold));
        renderer.DrawQuads(
            {.texture = glyphs, .effect = Effect::Text, .shine = 0.5f, .shineWidth = width, .shineText = shining},
            Rectangle({{0, 64}, {256, 192}}, gold));
        renderer.End();
        return target.ReadPixels();
    };
    const Image plain = draw(0.18f, false);
    // With `shineText` off, the shine position and width set on the second run have no effect, and
    // the two runs share a call.
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1);
    EXPECT_TRUE(Near(plain.Pixel(128, 128), gold));
    const Image narrow = draw(0.18f, true);
    EXPECT_EQ(renderer.LastFrame().drawCalls, 2) << "the shining text spans its own bounds";
    narrow.SavePng(OutputFolder() / "text-shine.png");
    // Gold already has a luminance of about 0.83, so there is little room below white and the
    // margin is smaller than the one used for orange.
    EXPECT_GT(Luminance(narrow.Pixel(128, 128)), Luminance(gold) + 0.05f) << "the band brightens the letters";
    EXPECT_TRUE(Near(narrow.Pixel(8, 128), gold)) << "away from the band the letters keep their colour";
    EXPECT_TRUE(Near(narrow.Pixel(128, 16), gold)) << "the text beside it has no shine";
    // At a quarter of the way from the band's centre, only the wider band still brightens.
    const Image wide = draw(0.36f, true);
    // Pixel 196 is 68 from the centre, about 0.27 of the run's width, which lies between the two
    // band widths of 0.18 and 0.36.
    EXPECT_TRUE(Near(narrow.Pixel(196, 128), gold));
    EXPECT_GT(Luminance(wide.Pixel(196, 128)), Luminance(gold) + 0.02f);
}

TEST_F(RendererTest, TextSharesACallWithPicturesOfOneTexturePlainColourTakesItsOwnAndAllKeepTheirOrder) {
    RenderTarget target(SIZE);
    Renderer renderer;
    const Texture picture(Image({4, 4}, RED), {.mipmaps = false});
    const Texture other(Image({4, 4}, WHITE), {.mipmaps = false});
    // Both bytes are full here, so the quad is solid text and any green seen is the face lying
    // over its outline.
    const std::vector<uint8_t> full(4 * 4 * 2, 255);
    const Texture glyphs({4, 4}, full, {.format = TextureFormat::Coverage, .mipmaps = false});
    const Color green = Color::Hex(0x5CD150);
    const Color blue = Color::Hex(0x3E8BFF);

    // Each one over the one before it, overlapping by half.
    target.Bind();
    renderer.Begin(SIZE, BACKGROUND);
    renderer.BeginCanvas(Vector2(SIZE));
    renderer.DrawQuads({.texture = picture}, Rectangle({{0, 0}, {128, 64}}, WHITE));
    renderer.DrawQuads({.texture = glyphs, .effect = Effect::Text}, Rectangle({{64, 0}, {192, 64}}, green));
    renderer.DrawQuads({}, Rectangle({{128, 0}, {256, 64}}, blue));
    renderer.DrawQuads({.texture = picture}, Rectangle({{192, 0}, {256, 128}}, WHITE));
    renderer.End();
    // The last picture uses the same texture as the first but may not move back into the first
    // call, since the plain colour between them has to lie under it.
    EXPECT_EQ(renderer.LastFrame().drawCalls, 3) << "the picture and the text, the plain colour, the picture";
    const Image image = target.ReadPixels();
    // The samples at 96, 160 and 224 sit where two quads overlap, so each shows the later one. Had
    // the last picture been merged into the first call, the pixel at 224 would be blue.
    EXPECT_TRUE(Near(image.Pixel(32, 32), RED));
    EXPECT_TRUE(Near(image.Pixel(96, 32), green));
    EXPECT_TRUE(Near(image.Pixel(160, 32), blue));
    EXPECT_TRUE(Near(image.Pixel(224, 32), RED));

    struct Case {
        std::string name;
        Brush brush;
        bool joins;
    };
    // Holds the whole second quad, so the clip cuts nothing away; merely having a different one is
    // enough to split the call.
    const Rect clip{{0, 0}, {128, 256}};
    // Each after a red picture drawn plainly.
    const std::vector<Case> cases{
        {"another texture", {.texture = other}, false},
        {"another effect", {.texture = picture, .effect = Effect::Grey}, false},
        {"plain colour", {}, false},
        {"plain colour of another effect", {.effect = Effect::Grey}, false},
        {"another clip", {.texture = picture, .clip = clip}, false},
        {"a shine", {.texture = picture, .effect = Effect::Shine}, false},
        {"another outline", {.texture = picture, .outline = WHITE}, true},
        {"text with another outline", {.texture = glyphs, .effect = Effect::Text, .outline = WHITE}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The target is still bound from the frame above, and these frames are judged by their
        // counts alone.
        renderer.Begin(SIZE, BACKGROUND);
        renderer.BeginCanvas(Vector2(SIZE));
        renderer.DrawQuads({.texture = picture}, Rectangle({{0, 0}, {64, 64}}, WHITE));
        renderer.DrawQuads(test.brush, Rectangle({{64, 0}, {128, 64}}, WHITE));
        renderer.End();
        EXPECT_EQ(renderer.LastFrame().drawCalls, test.joins ? 1 : 2);
    }

    // Text joins whatever effect the pictures around it have, but not a shine, which spans what it is drawn over.
    renderer.Begin(SIZE, BACKGROUND);
    renderer.BeginCanvas(Vector2(SIZE));
    renderer.DrawQuads({.texture = picture, .effect = Effect::Grey}, Rectangle({{0, 0}, {64, 64}}, WHITE));
    renderer.DrawQuads({.texture = glyphs, .effect = Effect::Text}, Rectangle({{64, 0}, {128, 64}}, green));
    renderer.DrawQuads({.texture = picture, .effect = Effect::Grey}, Rectangle({{128, 0}, {192, 64}}, WHITE));
    renderer.DrawQuads({.effect = Effect::Shine, .shine = 0.5f}, Rectangle({{0, 64}, {256, 128}}, WHITE));
    renderer.DrawQuads({.texture = glyphs, .effect = Effect::Text}, Rectangle({{0, 128}, {64, 192}}, green));
    renderer.End();
    // The grey pictures and the text between them make one call, the shine a second, and the text
    // after the shine a third.
    EXPECT_EQ(renderer.LastFrame().drawCalls, 3);
    EXPECT_TRUE(Near(target.ReadPixels().Pixel(96, 32), green)) << "the text between grey pictures stays green";
}

TEST_F(RendererTest, PlainColourAndTextAloneDrawAsTheyWouldAmongPictures) {
    RenderTarget target(SIZE);
    Renderer renderer;
    const Texture picture(Image({4, 4}, RED), {.mipmaps = false});
    // Coverage that varies across the glyph page, face in red and outline in green.
    std::vector<uint8_t> coverage(8 * 8 * 2);
    // Texel 63 gives 252 for the face and 255 - 189 = 66 for the outline, so neither value leaves
    // the range of a byte.
    for (size_t texel = 0; texel < 64; ++texel) {
        coverage[texel * 2] = static_cast<uint8_t>(texel * 4);
        coverage[texel * 2 + 1] = static_cast<uint8_t>(255 - texel * 3);
    }
    const Texture glyphs({8, 8}, coverage, {.format = TextureFormat::Coverage, .mipmaps = false});
    const Color veil = Color::Hex(0x141848).WithAlpha(0.9f);
    const Color gold = Color::Hex(0xFFD84A).WithAlpha(0.8f);
    const Brush text{.texture = glyphs, .effect = Effect::Text, .outline = Color::Hex(0x5CD150).WithAlpha(0.7f)};
    // With `amongPictures` a picture in the corner joins the text's call, and the colour goes through an effect
    // that changes nothing, so both take the whole program.
    const auto draw = [&](bool amongPictures) {
        target.Bind();
        renderer.Begin(SIZE, BACKGROUND);
        renderer.BeginCanvas(Vector2(SIZE));
        // A half transparent picture lies under everything, so the later layers blend over a
        // colour that is not just the background.
        renderer.DrawQuads({.texture = picture}, Rectangle({{0, 0}, {256, 256}}, WHITE.WithAlpha(0.5f)));
        // A tint with a transparent colour changes nothing, yet it counts as an effect and so
        // takes a different path from the empty brush.
        const Brush colour = amongPictures ? Brush{.effect = Effect::Tint, .tint = TRANSPARENT} : Brush{};
        renderer.DrawQuads(colour, Rectangle({{0, 0}, {256, 128}}, veil));
        if (amongPictures) {
            // Covers x 0 to 6, inside the strip of 8 columns that the comparison leaves out.
            renderer.DrawQuads({.texture = picture}, Rectangle({{0, 250}, {6, 256}}, WHITE));
        }
        renderer.DrawQuads(text, Rectangle({{8, 136}, {248, 248}}, gold));
        renderer.End();
        return target.ReadPixels();
    };
    const Image alone = draw(false);
    EXPECT_EQ(renderer.LastFrame().drawCalls, 3);
    const Image among = draw(true);
    // The count is the same as before because the corner picture shares the text's call instead of
    // adding one.
    EXPECT_EQ(renderer.LastFrame().drawCalls, 3);
    int differing = 0;
    // All but the strip with the corner's picture.
    for (int y = 0; y < SIZE.y; ++y) {
        for (int x = 8; x < SIZE.x; ++x) {
            // An exact comparison, without the tolerance of Near: the two ways of drawing have to
            // agree to the last step.
            differing += alone.Pixel(x, y) != among.Pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // Checks the plain colour against the blend worked out layer by layer, since two equally wrong
    // images would pass the comparison above.
    EXPECT_TRUE(Near(alone.Pixel(128, 64), Lerp(Lerp(BACKGROUND, RED, 0.5f), Color::Hex(0x141848), 0.9f), 0.02f));
    // Without text this pixel would show just the picture over the background, so two images that
    // both lack the text cannot pass.
    EXPECT_FALSE(Near(alone.Pixel(128, 192), Lerp(BACKGROUND, RED, 0.5f), 0.05f)) << "the text is drawn";
}

TEST_F(RendererTest, ARunTransparentAtEveryCornerIsLeftOutAndSplitsNoCall) {
    RenderTarget target(SIZE);
    Renderer renderer;
    const Texture picture(Image({4, 4}, RED), {.mipmaps = false});
    const std::vector<uint8_t> full(4 * 4 * 2, 255);
    const Texture glyphs({4, 4}, full, {.format = TextureFormat::Coverage, .mipmaps = false});
    target.Bind();
    renderer.Begin(SIZE, BACKGROUND);
    renderer.BeginCanvas(Vector2(SIZE));
    renderer.DrawQuads({.texture = picture}, Rectangle({{0, 0}, {64, 64}}, WHITE));
    // This run and the grey one below would each split the call if they were kept, as the cases of
    // the previous batching test show.
    renderer.DrawQuads({}, Rectangle({{0, 0}, {256, 256}}, WHITE.WithAlpha(0)));
    renderer.DrawQuads({.texture = glyphs, .effect = Effect::Text}, Rectangle({{0, 0}, {256, 256}}, TRANSPARENT));
    renderer.DrawQuads({.texture = picture, .effect = Effect::Grey}, Rectangle({{0, 0}, {256, 256}}, TRANSPARENT));
    renderer.DrawQuads({.texture = picture}, Rectangle({{64, 0}, {128, 64}}, WHITE));
    // One corner that shows keeps the whole run.
    std::vector<Vertex2D> fading = Rectangle({{128, 0}, {192, 64}}, TRANSPARENT);
    // Index 2 is the `max` corner. The quad fades from nothing to the full picture, so it must be
    // drawn.
    fading[2].color = WHITE;
    renderer.DrawQuads({.texture = picture}, fading);
    renderer.End();
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1);
    // Three visible quads of two triangles each; the three hidden ones add nothing.
    EXPECT_EQ(renderer.LastFrame().triangles, 6U);
    const Image image = target.ReadPixels();
    EXPECT_TRUE(Near(image.Pixel(96, 32), RED));
    EXPECT_TRUE(Near(image.Pixel(160, 200), BACKGROUND));

    renderer.Begin(SIZE, BACKGROUND);
    renderer.BeginCanvas(Vector2(SIZE));
    const std::vector<Vertex2D> hidden = Rectangle({{0, 0}, {64, 64}}, TRANSPARENT);
    // Four vertices allow the indices 0 to 3, so 4 is out of range. The exception is expected
    // although the run is fully transparent: leaving a run out must not skip the check of its
    // indices.
    const std::vector<uint32_t> pastTheEnd{0, 1, 4};
    EXPECT_THROW(renderer.DrawTriangles({}, hidden, pastTheEnd), std::out_of_range);
    renderer.End();
}

TEST_F(RendererTest, StripsDrawEveryTriangle) {
    RenderTarget target(SIZE);
    Renderer renderer;
    std::vector<Vertex2D> strip;
    // Five pairs of points at x 20, 74, 128, 182 and 236 make ten vertices, and so a strip of
    // eight triangles.
    for (int step = 0; step <= 4; ++step) {
        float x = 20 + step * 54.0f;
        strip.push_back({{x, 100}, {}, WHITE});
        strip.push_back({{x, 140}, {}, WHITE});
    }
    target.Bind();
    renderer.Begin(SIZE, BACKGROUND);
    renderer.BeginCanvas(Vector2(SIZE));
    renderer.DrawStrip({}, strip);
    renderer.End();
    Image image = target.ReadPixels();
    // Row 120 is halfway up the strip, where each triangle covers 27 pixels. With samples 8 apart,
    // one missing triangle would leave several of them on the background.
    for (int x = 24; x < 232; x += 8) {
        EXPECT_TRUE(Near(image.Pixel(x, 120), WHITE)) << x;
    }
    EXPECT_TRUE(Near(image.Pixel(128, 160), BACKGROUND));
}

TEST_F(RendererTest, ImagesSurviveTheirFiles) {
    Image image({3, 2}, Color{0, 0, 1, 1});
    image.SetPixel(2, 1, Color{1, 0, 0, 0.5f});
    auto path = OutputFolder() / "small.png";
    image.SavePng(path);
    Image loaded = Image::Load(path);
    // Stops the test on a mismatch, because std::equal below reads as many bytes from the second
    // image as the first one has.
    ASSERT_EQ(loaded.Size(), image.Size());
    EXPECT_TRUE(std::equal(loaded.Bytes().begin(), loaded.Bytes().end(), image.Bytes().begin()));
    // JPEG is lossy and stores no alpha, so just the size is compared, while the PNG had to match
    // byte for byte.
    image.SaveJpeg(OutputFolder() / "small.jpg", 95);
    EXPECT_EQ(Image::Load(OutputFolder() / "small.jpg").Size(), image.Size());
    EXPECT_THROW(Image::Load(OutputFolder() / "missing.png"), std::runtime_error);

    // A texture made from it draws with straight alpha turned premultiplied: half red over black is dark red.
    RenderTarget target({3, 2});
    Renderer renderer;
    Texture texture(image, {.mipmaps = false});
    target.Bind();
    renderer.Begin({3, 2}, Color{0, 0, 0, 1});
    renderer.BeginCanvas({3, 2});
    renderer.DrawQuads({.texture = texture}, Rectangle({{0, 0}, {3, 2}}, WHITE));
    renderer.End();
    Color pixel = target.ReadPixels().Pixel(2, 1);
    // Half red over black gives 0.5; multiplying by alpha twice would give 0.25. The missing blue
    // shows that nothing bled in from the neighbouring texels.
    EXPECT_NEAR(pixel.r, 0.5f, 0.02f);
    EXPECT_NEAR(pixel.b, 0, 0.02f);
}
