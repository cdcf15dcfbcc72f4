#include "engine/render/AtlasPacker.h"
#include "engine/render/HeadlessTest.h"
#include "engine/render/ImageAtlas.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

#include <random>

using namespace Engine;
using namespace Engine::Render;

namespace {

struct Placed {
    Vector2Int size;
    AtlasPacker::Slot slot;
};

bool Overlap(const AtlasPacker::Slot& a, const AtlasPacker::Slot& b) {
    const Vector2Int aEnd = a.cellOrigin + a.cellSize;
    const Vector2Int bEnd = b.cellOrigin + b.cellSize;
    return a.cellOrigin.x < bEnd.x && b.cellOrigin.x < aEnd.x && a.cellOrigin.y < bEnd.y && b.cellOrigin.y < aEnd.y;
}

}  // namespace

TEST(AtlasPackerTest, MixedSizesStayOnTheirPagesApartAndAligned) {
    constexpr Vector2Int PAGE{512, 512};
    constexpr int PADDING = 8;
    AtlasPacker packer(PAGE, PADDING);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> width(1, 300);
    std::uniform_int_distribution<int> height(1, 120);
    std::vector<Placed> placed;
    for (int i = 0; i < 300; ++i) {
        const Vector2Int size{width(random), height(random)};
        const auto slot = packer.Place(size);
        ASSERT_TRUE(slot) << i;
        placed.push_back({size, *slot});
    }
    ASSERT_GT(packer.PageCount(), 2);

    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [size, slot] = placed[i];
        const Vector2Int cellEnd = slot.cellOrigin + slot.cellSize;
        EXPECT_GE(slot.cellOrigin.x, 0);
        EXPECT_GE(slot.cellOrigin.y, 0);
        EXPECT_LE(cellEnd.x, PAGE.x);
        EXPECT_LE(cellEnd.y, PAGE.y);
        EXPECT_LE(cellEnd.y, packer.UsedHeight(slot.page));
        // The rectangle has its padding inside its own cell, on every side.
        EXPECT_GE(slot.origin.x - slot.cellOrigin.x, PADDING);
        EXPECT_GE(slot.origin.y - slot.cellOrigin.y, PADDING);
        EXPECT_GE(cellEnd.x - (slot.origin.x + size.x), PADDING);
        EXPECT_GE(cellEnd.y - (slot.origin.y + size.y), PADDING);
        // Aligned, so that each mipmap texel down to the padding's size lies in one cell.
        for (int value : {slot.origin.x, slot.origin.y, slot.cellOrigin.x, slot.cellOrigin.y, cellEnd.x, cellEnd.y}) {
            EXPECT_EQ(value % PADDING, 0);
        }
        for (size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[j].slot.page == slot.page) {
                EXPECT_FALSE(Overlap(slot, placed[j].slot)) << "with " << j;
            }
        }
    }
}

TEST(AtlasPackerTest, EqualSquaresFillAPageWithoutGaps) {
    // 112 and a padding of 8 on both sides make cells of 128: eight rows of eight.
    AtlasPacker packer({1024, 1024}, 8);
    for (int i = 0; i < 64; ++i) {
        const auto slot = packer.Place({112, 112});
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->page, 0) << i;
    }
    EXPECT_EQ(packer.UsedHeight(0), 1024);
    EXPECT_EQ(packer.Place({1, 1})->page, 1);
}

TEST(AtlasPackerTest, ARectangleTooLargeForOnePageIsRefusedAndOpensNoPage) {
    AtlasPacker packer({256, 256}, 8);
    const auto largest = packer.Place({240, 240});
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->origin, Vector2Int(8, 8));
    EXPECT_FALSE(packer.Place({241, 10}));
    EXPECT_FALSE(packer.Place({10, 241}));
    EXPECT_EQ(packer.PageCount(), 1);
    EXPECT_EQ(packer.Place({240, 240})->page, 1);

    packer.Clear();
    EXPECT_EQ(packer.PageCount(), 0);
    EXPECT_EQ(packer.Place({10, 10})->page, 0);
}

namespace {

constexpr Vector2Int TARGET{64, 64};
const Color RED{1, 0, 0, 1};
const Color BLUE{0, 0, 1, 1};

/// Draws `uv` of `texture` over `rect` of a black target.
Image DrawTexture(const Texture& texture, Rect uv, Rect rect) {
    RenderTarget target(TARGET);
    Renderer renderer;
    const std::vector<Vertex2D> quad{{rect.min, uv.min, WHITE},
                                     {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, WHITE},
                                     {rect.max, uv.max, WHITE},
                                     {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, WHITE}};
    target.Bind();
    renderer.Begin(TARGET, Color{0, 0, 0, 1});
    renderer.BeginCanvas(Vector2(TARGET));
    renderer.DrawQuads({.texture = texture}, quad);
    renderer.End();
    return target.ReadPixels();
}

Image DrawEntry(const ImageAtlas& atlas, const ImageAtlas::Entry& entry, Rect rect) {
    return DrawTexture(atlas.Page(entry.page), atlas.Uv(entry), rect);
}

}  // namespace

using ImageAtlasTest = HeadlessTest;

TEST_F(ImageAtlasTest, NeighboursNeverShowAtTheEdgesAtAnySize) {
    ImageAtlas atlas({256, 256}, 16);
    // Side by side on one page, with nothing but padding between them.
    const auto red = atlas.Add(Image({40, 24}, RED));
    const auto blue = atlas.Add(Image({40, 24}, BLUE));
    ASSERT_TRUE(red && blue);
    ASSERT_EQ(red->page, blue->page);
    ASSERT_EQ(blue->origin.y, red->origin.y);
    ASSERT_LT(blue->origin.x - (red->origin.x + red->size.x), 3 * 16);

    struct Case {
        const char* name;
        Rect rect;
    };
    // Magnified, at its size, halved, and squeezed across far below the deepest mipmap, as a nearly empty bar is.
    const std::vector<Case> cases{{"magnified", {{2, 2}, {62, 62}}},
                                  {"own size", {{10, 20}, {50, 44}}},
                                  {"halved", {{10, 20}, {30, 32}}},
                                  {"squeezed", {{30, 4}, {32, 60}}},
                                  {"squeezed the other way", {{4, 30}, {60, 31}}}};
    // Each of the two, the one added first and the one added beside it afterwards.
    for (const bool first : {true, false}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.name);
            SCOPED_TRACE(first ? "red" : "blue");
            const Image image = DrawEntry(atlas, first ? *red : *blue, test.rect);
            int covered = 0;
            for (int y = 0; y < TARGET.y; ++y) {
                for (int x = 0; x < TARGET.x; ++x) {
                    const Color pixel = image.Pixel(x, y);
                    ASSERT_LT(first ? pixel.b : pixel.r, 0.01f) << x << "," << y;
                    const bool inside = test.rect.Contains({x + 0.5f, y + 0.5f});
                    if (inside) {
                        // Down to its edges the picture keeps its own colour, neither blank nor darkened.
                        EXPECT_GT(first ? pixel.r : pixel.b, 0.98f) << x << "," << y;
                        ++covered;
                    }
                }
            }
            EXPECT_GT(covered, 0);
        }
    }
}

TEST_F(ImageAtlasTest, APageKeepsItsTextureAndWhatItHeldAsItFills) {
    ImageAtlas atlas({256, 1024}, 16);
    const auto first = atlas.Add(Image({100, 100}, RED));
    ASSERT_TRUE(first);
    const Texture page = atlas.Page(0);
    EXPECT_EQ(page.Size(), Vector2Int(256, 1024));
    // Cells of 144 rows, one to a row, down most of the page.
    std::optional<ImageAtlas::Entry> last;
    for (int i = 0; i < 4; ++i) {
        last = atlas.Add(Image({100, 100}, BLUE));
        ASSERT_TRUE(last);
        EXPECT_EQ(last->page, 0);
    }
    EXPECT_TRUE(atlas.Page(0) == page);

    const Image red = DrawEntry(atlas, *first, {{8, 8}, {56, 56}});
    EXPECT_GT(red.Pixel(32, 32).r, 0.98f) << "what the page held before the others came";
    EXPECT_LT(red.Pixel(32, 32).b, 0.01f);
    const Image blue = DrawEntry(atlas, *last, {{8, 8}, {56, 56}});
    EXPECT_GT(blue.Pixel(32, 32).b, 0.98f);

    EXPECT_FALSE(atlas.Add(Image({240, 10}, RED))) << "too wide for a page with its padding";
    EXPECT_EQ(atlas.PageCount(), 1);
}

TEST_F(ImageAtlasTest, MipmapsMadeAheadLookAsTheGpusOwnOrTheMeanOfThePicture) {
    // Stripes of one pixel, on the left half only of the even picture, where a wrong level size or offset shows at
    // once when drawn small.
    const Color blue{0, 0, 1, 0.5f};
    Image stripes({64, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            stripes.SetPixel(x, y, x < 32 && x % 2 == 0 ? RED : blue);
        }
    }
    Image odd({61, 37});
    for (int y = 0; y < 37; ++y) {
        for (int x = 0; x < 61; ++x) {
            odd.SetPixel(x, y, x % 2 == 0 ? RED : blue);
        }
    }
    // On an even side the GPU averages texels in pairs, as the chain does: every pixel matches its own mipmaps.
    const MipChain chain = MipChain::Of(stripes);
    ASSERT_EQ(chain.levels.size(), 7u);
    for (const Rect& rect : {Rect{{0, 0}, {64, 64}}, Rect{{4, 4}, {20, 12}}, Rect{{30, 30}, {34, 33}}}) {
        const Image own = DrawTexture(Texture(stripes), {{0, 0}, {1, 1}}, rect);
        const Image ahead = DrawTexture(Texture(chain), {{0, 0}, {1, 1}}, rect);
        for (int y = 0; y < TARGET.y; ++y) {
            for (int x = 0; x < TARGET.x; ++x) {
                ASSERT_NEAR(own.Pixel(x, y).r, ahead.Pixel(x, y).r, 0.02f) << x << "," << y;
                ASSERT_NEAR(own.Pixel(x, y).b, ahead.Pixel(x, y).b, 0.02f) << x << "," << y;
            }
        }
    }
    // An odd side's stripes the GPU's own mipmaps alias; drawn far smaller, the chain shows the picture's mean.
    const MipChain oddChain = MipChain::Of(odd);
    ASSERT_EQ(oddChain.levels.size(), 6u) << "61, 30, 15, 7, 3, 1";
    const Rect small{{30, 30}, {34, 33}};
    const Image drawn = DrawTexture(Texture(oddChain), {{0, 0}, {1, 1}}, small);
    for (int y = 30; y < 33; ++y) {
        for (int x = 30; x < 34; ++x) {
            EXPECT_NEAR(drawn.Pixel(x, y).r, 31.0f / 61, 0.05f) << x << "," << y;
            EXPECT_NEAR(drawn.Pixel(x, y).b, 0.5f * 30 / 61, 0.05f) << x << "," << y;
        }
    }
}
