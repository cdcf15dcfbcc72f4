/*
 * Checks the geometry an image builds for its sliced, filled and tiled types, when that geometry
 * is built again, and how sprites are loaded and missing ones reported. The shape tests set up one
 * image with its lower left at the local origin, ask for its pieces and compare vertex positions,
 * texture coordinates and index counts with values worked out by hand. A subclass that counts its
 * builds shows which changes make the stored geometry stale. The sprite tests work on files in a
 * temporary folder or on a template read from JSON.
 */
#include "engine/ui/Image.h"

#include "UIFixture.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Engine::UI {
namespace {

class ImageTest : public UIFixture {
protected:
    Image& MakeImage(Vector2 size, std::string_view sprite = "panel") {
        Canvas& canvas = MakeCanvas();
        RectTransform& rect = MakeRect("Image", canvas.GetObject(), {0, 0}, size);
        // With the pivot at the lower left, local vertex positions run from 0 to the size, so the
        // expected values can be read as distances from that corner.
        rect.SetPivot({0, 0});
        Image& image = rect.GetObject().AddComponent<Image>();
        image.SetSprite(sprite);
        return image;
    }
};

// The distinct positions along one axis, 0 for x and 1 for y. The set drops repeats and sorts, so
// a grid of vertices shrinks to its cut lines, whatever the vertex order; values are compared
// exactly.
std::set<float> Coordinates(const Piece& piece, int axis) {
    std::set<float> found;
    for (const auto& vertex : piece.vertices) {
        found.insert(vertex.position[axis]);
    }
    return found;
}

TEST_F(ImageTest, NineSliceKeepsBordersAndShrinksThemTogether) {
    Image& image = MakeImage({300, 200});
    image.SetType(Image::Type::Sliced);
    image.SetBorders({.left = 10, .right = 20, .top = 8, .bottom = 6});
    const auto& pieces = image.Geometry();
    ASSERT_EQ(pieces.size(), 1u);
    // Four columns by four rows of vertices shared between the nine quads, each quad drawn as two
    // triangles.
    EXPECT_EQ(pieces[0].vertices.size(), 16u);
    EXPECT_EQ(pieces[0].indices.size(), 9u * 6);
    // 280 is 300 less the right border of 20; on the other axis 192 is 200 less the top border of
    // 8.
    EXPECT_EQ(Coordinates(pieces[0], 0), (std::set<float>{0, 10, 280, 300}));
    EXPECT_EQ(Coordinates(pieces[0], 1), (std::set<float>{0, 6, 192, 200}));
    // The corner's texture coordinates stop at the border (64 x 32 sprite, rows from the top).
    const auto corner = std::find_if(pieces[0].vertices.begin(), pieces[0].vertices.end(),
                                     [](const auto& vertex) { return vertex.position == Vector2(10, 6); });
    ASSERT_NE(corner, pieces[0].vertices.end());
    EXPECT_FLOAT_EQ(corner->uv.x, 10.0f / 64);
    // Texture rows count from the top while positions count from the bottom, so a point 6 above
    // the lower edge lies at 1 - 6/32.
    EXPECT_FLOAT_EQ(corner->uv.y, 1 - 6.0f / 32);

    // Too small for its borders: they shrink by one factor, here 15 / 30, and never cross.
    dynamic_cast<RectTransform&>(image.GetTransform()).SetSizeDelta({15, 100});
    // Halved, the borders are 5 and 10, so both inner lines fall on 5 and the set holds three
    // values.
    EXPECT_EQ(Coordinates(image.Geometry()[0], 0), (std::set<float>{0, 5, 15}));
    // The height has room enough, yet its borders are halved as well: 3 at the bottom and 4 at the
    // top, which gives 96.
    EXPECT_EQ(Coordinates(image.Geometry()[0], 1), (std::set<float>{0, 3, 96, 100}));
}

TEST_F(ImageTest, RadialFillSweepsFromItsOrigin) {
    struct Case {
        float amount;
        // The middle of the edge where the sweep starts: 0 bottom, 1 right, 2 top, 3 left.
        int origin;
        bool clockwise;
        // The centre plus the outline points. A full turn repeats its first outline point at the
        // end to close the fan, which makes 7.
        size_t vertices;
        std::vector<Vector2> edge;  // the outline after the centre, in order
    };
    // A 200 x 100 rect with its centre at (100, 50); angles are measured as if it were square.
    const Case cases[] = {
        {0.25f, 2, true, 4, {{100, 100}, {200, 100}, {200, 50}}},
        {0.25f, 2, false, 4, {{100, 100}, {0, 100}, {0, 50}}},
        {0.125f, 0, true, 3, {{100, 0}, {0, 0}}},
        {0.5f, 3, true, 5, {{0, 50}, {0, 100}, {200, 100}, {200, 50}}},
        {1.0f, 1, true, 7, {{200, 50}, {200, 0}, {0, 0}, {0, 100}, {200, 100}, {200, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " from " << c.origin << (c.clockwise ? " cw" : " ccw"));
        Image& image = MakeImage({200, 100});
        image.SetType(Image::Type::Filled);
        image.SetFill(Image::FillMethod::Radial, c.origin, c.clockwise);
        image.SetFillAmount(c.amount);
        const Piece& piece = image.Geometry().at(0);
        ASSERT_EQ(piece.vertices.size(), c.vertices);
        // A fan around the centre: 4 vertices make 2 triangles and so 6 indices.
        EXPECT_EQ(piece.indices.size(), (c.vertices - 2) * 3);
        EXPECT_EQ(piece.vertices[0].position, Vector2(100, 50));
        for (size_t i = 0; i < c.edge.size(); ++i) {
            EXPECT_NEAR(piece.vertices[i + 1].position.x, c.edge[i].x, 1e-3f) << i;
            EXPECT_NEAR(piece.vertices[i + 1].position.y, c.edge[i].y, 1e-3f) << i;
        }
        // Every case makes its own canvas, so the old one is removed first. The image and piece of
        // this round must not be used after this.
        Scene::Clear();
    }
}

TEST_F(ImageTest, LinearFillsCutTheQuadAndItsTexture) {
    Image& image = MakeImage({200, 100});
    image.SetType(Image::Type::Filled);
    // Origin 1 fills from the top, so a quarter of the height of 100 leaves the strip from 75 to
    // 100.
    image.SetFill(Image::FillMethod::Vertical, 1);
    image.SetFillAmount(0.25f);
    const Piece& piece = image.Geometry().at(0);
    EXPECT_EQ(Coordinates(piece, 1), (std::set<float>{75, 100}));
    // Both start at the far end of the 0 to 1 range, so the first vertex can replace either.
    float lowest = 1;
    float highest = 0;
    for (const auto& vertex : piece.vertices) {
        lowest = std::min(lowest, vertex.uv.y);
        highest = std::max(highest, vertex.uv.y);
    }
    // The top quarter of the rect shows the top quarter of the picture, whose rows come first.
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_FLOAT_EQ(highest, 0.25f);
    image.SetFillAmount(0);
    // An empty fill gives no piece at all, not a piece without area.
    EXPECT_TRUE(image.Geometry().empty());
}

TEST_F(ImageTest, TilesRepeatAtTheSpriteSizeAndCropTheLastOnes) {
    Image& image = MakeImage({150, 40});
    image.SetType(Image::Type::Tiled);
    const Piece& piece = image.Geometry().at(0);
    // 64 x 32 tiles: three columns, two rows, the last ones cut.
    EXPECT_EQ(piece.vertices.size(), 6u * 4);
    // 150 holds two whole tiles of 64 and a rest of 22; 40 holds one of 32 and a rest of 8. Tiles
    // share no vertices, hence 6 times 4 above.
    EXPECT_EQ(Coordinates(piece, 0), (std::set<float>{0, 64, 128, 150}));
    EXPECT_EQ(Coordinates(piece, 1), (std::set<float>{0, 32, 40}));
}

/// Counts how often its geometry is built.
class CountingImage : public Image {
public:
    int builds = 0;

protected:
    // Geometry calls this only when what it holds is stale, so the count tells rebuilds apart from
    // mere reads.
    void Build(std::vector<Piece>& pieces, Engine::Rect rect) override {
        ++builds;
        Image::Build(pieces, rect);
    }
};

TEST_F(ImageTest, GeometryIsBuiltOnlyWhenItChanges) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect("Image", canvas.GetObject(), {0, 0}, {100, 100});
    auto& image = rect.GetObject().AddComponent<CountingImage>();
    image.Geometry();
    image.Geometry();
    rect.SetAnchoredPosition({300, 300});
    image.Geometry();
    EXPECT_EQ(image.builds, 1) << "moving keeps the local geometry";
    rect.SetSizeDelta({50, 50});
    image.Geometry();
    EXPECT_EQ(image.builds, 2);
    image.SetColor(Color::Hex(0xF5515F));
    // The colour is stored in each vertex, so a new colour needs a new build even though the shape
    // is the same.
    EXPECT_EQ(image.Geometry().at(0).vertices[0].color, Color::Hex(0xF5515F));
    EXPECT_EQ(image.builds, 3);
    // A view that a list switches off and shows again as it was keeps its geometry; one changed meanwhile does not.
    rect.GetObject().SetActive(false);
    rect.GetObject().SetActive(true);
    image.Geometry();
    EXPECT_EQ(image.builds, 3);
    rect.GetObject().SetActive(false);
    image.SetColor(Color::Hex(0x27306B));
    rect.GetObject().SetActive(true);
    EXPECT_EQ(image.Geometry().at(0).vertices[0].color, Color::Hex(0x27306B));
    EXPECT_EQ(image.builds, 4);
}

TEST_F(ImageTest, PicturesReadAheadNeedTheirFilesNoMore) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("tavimo-ahead-{}", getpid());
    std::filesystem::create_directories(folder);
    Render::Image(Vector2Int{12, 6}, WHITE).SavePng(folder / "ahead.png");
    Render::Image(Vector2Int{4, 4}, WHITE).SavePng(folder / "broken.png");
    // Cut to 10 bytes, the file still exists and is indexed by name but can no longer be decoded.
    std::filesystem::resize_file(folder / "broken.png", 10);
    Assets::Index({folder});
    // Texts that name no picture, a repeat and a picture that cannot be read are passed over.
    Sprite::Prefetch({"Tap to play", "ahead", "AHEAD", "broken", "no-such-picture"});
    // With the file gone, the size below can only come from what Prefetch read.
    std::filesystem::remove(folder / "ahead.png");
    EXPECT_EQ(Sprite::Get("ahead")->Size(), (Vector2Int{12, 6}));
    // Prefetch passes over the broken picture without an error; the error appears when the sprite
    // is asked for.
    EXPECT_THROW(Sprite::Get("broken"), std::runtime_error);
    std::filesystem::remove_all(folder);
}

TEST_F(ImageTest, AMissingSpriteNamesTheField) {
    Canvas& canvas = MakeCanvas();
    try {
        Templates::Instantiate(
            Json::Parse(R"({"rect": {}, "components": [{"$type": "Image", "sprite": "no-such-picture"}]})"),
            &canvas.GetObject(), "icon.json");
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test too.
        FAIL() << "a missing sprite was taken";
    } catch (const Json::Error& error) {
        EXPECT_STREQ(error.what(), R"(icon.json, field Image.sprite: there is no asset "no-such-picture")");
    }
}

}  // namespace
}  // namespace Engine::UI
