/*
 * Follows text from UTF-8 bytes to glyphs on atlas pages: the shaper picks faces and glyphs, the
 * layout wraps, aligns, sizes and colours them within a box, and the atlas rasterises them. The
 * layout tests share one font, atlas and layout, while tests that count shapings or fill pages
 * make their own shaper or atlas on that same font. Expected widths are mostly measured with
 * `PreferredSize` instead of being written as numbers, so they follow the font's metrics.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontFace.h"

#include <gtest/gtest.h>
#include <hb.h>

using namespace Engine;
using namespace Engine::Text;

namespace {

/// One font and atlas for the whole file: loading the CJK face takes a moment.
struct Fixture {
    // The order of these members matters: the atlas is built from the font, and the layout from
    // both, and members are initialised in the order they are declared.
    Font font = Font::LoadDefault();
    GlyphAtlas atlas{font};
    TextLayout layout{font, atlas};
};

// Built on first use and kept until the process exits. Its atlas carries glyphs over from one test
// to the next, so no test may count on finding it empty.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

/// How many glyphs each line of a block holds, from the top: a glyph whose centre lies more than half an em below
/// the previous one starts a line.
std::vector<int> Rows(const TextBlock& block) {
    std::vector<std::pair<float, float>> centres;  // y, x
    for (const GlyphQuad& glyph : block.glyphs) {
        centres.emplace_back(glyph.rect.Center().y, glyph.rect.Center().x);
    }
    std::vector<int> rows;
    // Low enough that the first glyph always opens a row, so `rows.back()` is never called on an
    // empty vector.
    float rowTop = -1e9f;
    for (auto [y, x] : centres) {
        // `rowTop` holds the centre of the row's first glyph, which lets letters of differing
        // height share a row. At size 40 a centre 21 lower starts a new row, and one 15 lower does
        // not. This relies on the glyphs coming line by line from the top.
        if (y > rowTop + block.size * 0.5f) {
            rows.push_back(0);
            rowTop = y;
        }
        ++rows.back();
    }
    return rows;
}

bool Inside(Rect inner, Rect outer) {
    // Absorbs float rounding where bounds touch the edge of the box.
    constexpr float SLACK = 0.05f;
    return inner.min.x >= outer.min.x - SLACK && inner.min.y >= outer.min.y - SLACK &&
           inner.max.x <= outer.max.x + SLACK && inner.max.y <= outer.max.y + SLACK;
}

TextStyle Plain(float size = 40) {
    return {.size = size, .horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top};
}

}  // namespace

TEST(TextLayout, WrapsAtSpacesAndSplitsOnlyOverlongWords) {
    Fixture& fixture = Shared();
    TextStyle style = Plain();
    float oneTwo = fixture.layout.PreferredSize("one two", style).x;
    float all = fixture.layout.PreferredSize("one two three", style).x;
    ASSERT_LT(oneTwo, all);
    // One unit wider than "one two", so those words fit on a line and "three" has to wrap.
    Rect box{{0, 0}, {oneTwo + 1, 500}};

    struct Case {
        std::string text;
        bool wrap;
        std::vector<int> rows;
    };
    // Spaces yield no quads, so "one two" counts as 6. Extra spaces at a break do not indent the
    // next line, and the blank lines before "ab" hold no glyphs, so they add no row.
    std::vector<Case> cases{
        {"one two three", true, {6, 5}},   {"one two three", false, {11}}, {"one\ntwo three", true, {3, 3, 5}},
        {"one two   three", true, {6, 5}}, {"\n\nab", true, {2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        style.wrap = test.wrap;
        TextBlock block = fixture.layout.Layout(test.text, style, box);
        EXPECT_EQ(Rows(block), test.rows);
    }

    // A word that no line can hold breaks between its letters and still stays inside the box.
    style.wrap = true;
    // Far too narrow for the whole alphabet at size 40, and there is no space to break at, so the
    // word itself has to be split into more than three lines.
    Rect narrow{{0, 0}, {90, 1000}};
    TextBlock block = fixture.layout.Layout("abcdefghijklmnopqrstuvwxyz", style, narrow);
    EXPECT_GT(block.lineCount, 3);
    for (const GlyphQuad& glyph : block.glyphs) {
        EXPECT_LE(glyph.rect.Center().x, narrow.max.x);
    }
    EXPECT_LE(block.bounds.max.x, narrow.max.x + 0.05f);
}

TEST(TextLayout, AlignsInItsBox) {
    Fixture& fixture = Shared();
    Rect box{{100, 200}, {700, 600}};
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float x;  // where the bounds lie across the box's free room, 0 to 1
        float y;
    };
    std::vector<Case> cases{
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1},
        {HorizontalAlign::Right, VerticalAlign::Top, 1, 0},
        {HorizontalAlign::Left, VerticalAlign::Bottom, 0, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(test.horizontal) << "," << static_cast<int>(test.vertical));
        TextStyle style{.size = 48, .horizontal = test.horizontal, .vertical = test.vertical, .outlineWidth = 4};
        TextBlock block = fixture.layout.Layout("Level 24", style, box);
        // Alignment shares out the room the text leaves over. If the bounds were 200 wide in this
        // box of 600, 400 would be free, and centred text would start at 100 + 400 * 0.5 = 300.
        Vector2 free = box.Size() - block.bounds.Size();
        // With no free room, left, centre and right would coincide and the checks below would
        // prove nothing.
        ASSERT_GT(free.x, 0);
        EXPECT_NEAR(block.bounds.min.x, box.min.x + free.x * test.x, 0.5f);
        EXPECT_NEAR(block.bounds.min.y, box.min.y + free.y * test.y, 0.5f);
        EXPECT_TRUE(Inside(block.bounds, box));
    }
}

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
    Fixture& fixture = Shared();
    TextStyle style{.autoSize = true, .minSize = 20, .maxSize = 120, .wrap = false, .outlineWidth = 3};
    Rect box{{0, 0}, {400, 200}};
    TextBlock block = fixture.layout.Layout("NEXT LEVEL", style, box);
    // Strictly between the limits, so the size was set by the box and not by `minSize` or
    // `maxSize`.
    EXPECT_GT(block.size, 20);
    EXPECT_LT(block.size, 120);
    EXPECT_TRUE(Inside(block.bounds, box));
    // A little larger no longer fits.
    style.size = block.size + 0.5f;
    EXPECT_GT(fixture.layout.PreferredSize("NEXT LEVEL", style).x, box.Size().x);

    // Room to spare: the largest size allowed.
    EXPECT_EQ(fixture.layout.Layout("OK", style, {{0, 0}, {1000, 1000}}).size, 120);

    // Wrapped text shrinks until all of its lines fit in height too.
    style.wrap = true;
    Rect small{{0, 0}, {300, 120}};
    TextBlock wrapped = fixture.layout.Layout("a few words that need several lines here", style, small);
    EXPECT_GT(wrapped.lineCount, 1);
    EXPECT_TRUE(Inside(wrapped.bounds, small));

    // Even below the smallest size it never overflows.
    Rect tiny{{0, 0}, {60, 20}};
    // `minSize` gives way when even 20 is too large: staying inside the box takes precedence over
    // the smallest size.
    TextBlock squeezed = fixture.layout.Layout("far too much text for this box", style, tiny);
    EXPECT_LT(squeezed.size, 20);
    EXPECT_TRUE(Inside(squeezed.bounds, tiny));
}

TEST(TextLayout, ReadsColourTagsOnlyWhenAsked) {
    Fixture& fixture = Shared();
    Rect box{{0, 0}, {2000, 200}};
    Color red = Color::Hex(0xFF0000);
    // The alpha matches the last two hex digits of the tag `#00FF0080`: 0x80 is 128, and 128 / 255
    // is about 0.502.
    Color halfGreen = Color::Hex(0x00FF00, 128 / 255.0f);
    struct Case {
        std::string text;
        bool tags;
        std::vector<Color> colors;
    };
    // One colour is expected per glyph, so the length of each list also tells whether a tag was
    // consumed or drawn. Closing the inner tag returns to red, not white, so tags nest. Unknown,
    // malformed or unmatched tags appear as plain text: `<color=#GG0000>x` gives 15 + 1 = 16
    // glyphs.
    std::vector<Case> cases{
        {"a<color=#FF0000>b</color>c", true, {WHITE, red, WHITE}},
        {"<color=#FF0000>a<color=#00FF0080>b</color>c", true, {red, halfGreen, red}},
        {"<b>x</b>", true, std::vector<Color>(8, WHITE)},
        {"<color=#GG0000>x", true, std::vector<Color>(16, WHITE)},
        {"x</color>", true, std::vector<Color>(9, WHITE)},
        {"a<color=#FF0000>b</color>c", false, std::vector<Color>(26, WHITE)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        TextStyle style = Plain();
        style.colorTags = test.tags;
        TextBlock block = fixture.layout.Layout(test.text, style, box);
        // Must stop the test on a mismatch, because the loop below indexes the glyphs by the
        // expected count.
        ASSERT_EQ(block.glyphs.size(), test.colors.size());
        for (size_t index = 0; index < test.colors.size(); ++index) {
            Color color = block.glyphs[index].color;
            EXPECT_NEAR(color.r, test.colors[index].r, 1e-3f) << index;
            EXPECT_NEAR(color.g, test.colors[index].g, 1e-3f) << index;
            EXPECT_NEAR(color.a, test.colors[index].a, 1e-3f) << index;
        }
    }
}

TEST(TextLayout, PreferredSizeMatchesWhatLayoutTakes) {
    Fixture& fixture = Shared();
    TextStyle style = Plain();
    style.outlineWidth = 2;
    std::string text = "Well done, you cleared it";
    Vector2 unwrapped = fixture.layout.PreferredSize(text, style);
    // The box is exactly the preferred size, with nothing to spare, so any disagreement between
    // measuring and laying out would wrap the line.
    TextBlock single = fixture.layout.Layout(text, style, {{0, 0}, unwrapped});
    EXPECT_EQ(single.lineCount, 1);
    EXPECT_NEAR(single.bounds.Size().x, unwrapped.x, 0.01f);
    EXPECT_NEAR(single.bounds.Size().y, unwrapped.y, 0.01f);

    // At 60% of the full width the sentence needs two lines, so the height must be well above that
    // of a single one.
    float width = unwrapped.x * 0.6f;
    float height = fixture.layout.PreferredHeight(text, style, width);
    EXPECT_GT(height, unwrapped.y * 1.5f);
    TextBlock wrapped = fixture.layout.Layout(text, style, {{0, 0}, {width, 1000}});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_NEAR(wrapped.bounds.Size().y, height, 0.01f);
}

TEST(Shaper, ChoosesTheFirstFaceThatHasEachCharacter) {
    Shaper shaper(Shared().font);
    // Latin from the first face, Cyrillic from the second, Chinese from the third; the spaces stay with their run.
    std::vector<ShapedGlyph> glyphs = shaper.Shape("Ab яд 中文");
    std::vector<int> faces;
    std::vector<uint32_t> clusters;
    for (const ShapedGlyph& glyph : glyphs) {
        faces.push_back(glyph.face);
        clusters.push_back(glyph.cluster);
        // Glyph 0 is the one a font shows for characters it lacks.
        EXPECT_NE(glyph.glyph, 0u) << "a missing glyph at byte " << glyph.cluster;
    }
    EXPECT_EQ(faces, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(clusters, (std::vector<uint32_t>{0, 1, 2, 3, 5, 7, 8, 11}));
}

/// What HarfBuzz makes of `text` shaped in one piece with the first face.
std::vector<ShapedGlyph> WholeRun(std::string_view text) {
    const Detail::FontFace& face = Shared().font.Face(0);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    // Fills in script, direction and language from the text; HarfBuzz needs a direction before it
    // can shape.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.shaping, buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs;
    // Turns font units into fractions of an em: in a face with 1000 units per em, an advance of
    // 500 becomes 0.5.
    const float em = 1 / face.unitsPerEm;
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, `codepoint` holds a glyph index and no longer a character.
        glyphs.push_back({0, infos[index].codepoint, infos[index].cluster,
                          Vector2{positions[index].x_offset, positions[index].y_offset} * em,
                          static_cast<float>(positions[index].x_advance) * em});
    }
    // The info and position arrays belong to the buffer, so their values had to be copied out
    // before this.
    hb_buffer_destroy(buffer);
    return glyphs;
}

TEST(Shaper, ShapesWordsFromItsTableExactlyAsTheWholeText) {
    // Kerned pairs, ligatures, punctuation, runs of spaces, accents (precomposed and combining, one after a space),
    // words too long for the table, words that share a slot's worth of text with others, and numbers, with and
    // without a fraction slash (whose fraction features reach the digits around it) and a digit's combining mark.
    const std::vector<std::string> texts{
        "Row 1234 says a little more, over two lines or three, as a chat message might",
        "Row 99",
        "12\u204434 and 1\u20442, 3/4, 2026-12-31, 1\u0301 0987654321",
        "AV Wa To Yo LT",
        "fi fl office affluent",
        "  leading and trailing  ",
        "a-b (c) 12:30 x2 #7!",
        "\u00dcn\u00efc\u00f6d\u00e9 w\u00f6rds e\u0301t\u00e9 a \u0301 b",
        "Pneumonoultramicroscopicsilicovolcanoconiosis is long",
        "Row 1234",
    };
    // `cold` meets each text for the first time and fills its table along the way, while `warm`
    // has already shaped all of them. Comparing both with the whole run checks pieces when they
    // are first stored and again when they are reused among other texts.
    Shaper cold(Shared().font);
    Shaper warm(Shared().font);
    for (const std::string& text : texts) {
        warm.Shape(text);
    }
    auto same = [](const std::vector<ShapedGlyph>& got, const std::vector<ShapedGlyph>& want) {
        // Ends only this lambda, not the test, but it is enough to keep the loop from reading past
        // the shorter list.
        ASSERT_EQ(got.size(), want.size());
        for (size_t index = 0; index < got.size(); ++index) {
            SCOPED_TRACE(index);
            EXPECT_EQ(got[index].face, want[index].face);
            EXPECT_EQ(got[index].glyph, want[index].glyph);
            // A piece taken from the table must report offsets within its new text. "Row" starts
            // at 0, but the digits behind it have to count on from 4.
            EXPECT_EQ(got[index].cluster, want[index].cluster);
            // Compared exactly, with no tolerance: shaping by pieces has to give the same floats
            // as shaping in one go.
            EXPECT_EQ(got[index].advance, want[index].advance);
            EXPECT_EQ(got[index].offset, want[index].offset);
        }
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::vector<ShapedGlyph> whole = WholeRun(text);
        same(cold.Shape(text), whole);
        same(warm.Shape(text), whole);
    }
}

TEST(Shaper, ShapesOnlyThePiecesItHasNotSeen) {
    // Each text in turn, with the pieces that go to HarfBuzz for it: words and the spaces between them, and the
    // digits of numbers.
    struct Step {
        const char* text;
        uint64_t shaped;
        const char* why;
    };
    // The steps of a sequence build on each other, so their order matters. In the second one, "Row
    // 1234" costs one shaping each for Row, the space and the digits 1 to 4, six in all; "Row 4321
    // and 3412" then finds all but "and", since digits are kept singly.
    const std::vector<std::vector<Step>> sequences{
        {{"alpha beta gamma", 4, "three words and the one space between them"},
         {"gamma alpha  beta", 1, "only the double space is new"},
         {"gamma delta", 1, "only delta is new"}},
        {{"Row 1234", 6, "Row, the space and each digit"},
         {"Row 4321 and 3412", 1, "only and is new"},
         {"1\u20442", 1, "a fraction is shaped whole"}},
    };
    for (const std::vector<Step>& sequence : sequences) {
        // A new shaper for each sequence, so that it starts with nothing already shaped.
        Shaper shaper(Shared().font);
        for (const Step& step : sequence) {
            // The counter runs over the shaper's whole life, so each step is measured as a
            // difference.
            const uint64_t before = shaper.Shapings();
            shaper.Shape(step.text);
            EXPECT_EQ(shaper.Shapings() - before, step.shaped) << step.text << ": " << step.why;
        }
    }
}

TEST(Shaper, ShowsBrokenUtf8AsReplacementCharacters) {
    // A two-byte lead followed by "(" instead of a continuation byte, then a four-byte sequence
    // cut off after three bytes.
    std::string broken = "a\xC3(\xF0\x9F\x98";
    std::vector<char32_t> decoded;
    for (size_t at = 0; at < broken.size();) {
        // `DecodeUtf8` moves `at` forward itself, and the loop ends only because broken input
        // advances it too. The bad lead costs one replacement and leaves "(" intact, while the
        // cut-off tail gives one for each of its three bytes.
        decoded.push_back(DecodeUtf8(broken, at));
    }
    EXPECT_EQ(decoded, (std::vector<char32_t>{U'a', 0xFFFD, U'(', 0xFFFD, 0xFFFD, 0xFFFD}));
    // A two-byte encoding of "/", which UTF-8 forbids because one byte is enough; it must not
    // decode to the slash.
    std::string overlong = "\xC0\xAF";
    size_t at = 0;
    EXPECT_EQ(DecodeUtf8(overlong, at), 0xFFFDu);
    EXPECT_EQ(Shaper(Shared().font).Shape(broken).size(), 6u);
}

TEST(GlyphAtlas, OpensANewPageWhenFullAndKeepsWhatItHandedOut) {
    Fixture& fixture = Shared();
    // Pages of 64 by 64 pixels hold few glyphs at size 40, so the sixteen letters below are enough
    // to spill onto further pages.
    GlyphAtlas atlas(fixture.font, 64);
    Shaper shaper(fixture.font);
    std::vector<ShapedGlyph> glyphs = shaper.Shape("ABCDEFGHIJKLMNOP");

    // Held by reference through all the later calls to `Get`, so the atlas must not move or drop
    // an entry once it has handed it out.
    const AtlasGlyph& first = atlas.Get(0, glyphs[0].glyph, 40, 3);
    ASSERT_EQ(atlas.PageCount(), 1);
    ASSERT_GT(first.size.x, 0);
    EXPECT_EQ(first.bucketSize, 40);
    // The outline widens the glyph beyond its fill.
    const AtlasGlyph& bare = atlas.Get(0, glyphs[0].glyph, 40, 0);
    // An outline of 3 on both sides should add about 6 pixels; asking for more than 4 leaves room
    // for rounding.
    EXPECT_GT(first.size.x, bare.size.x + 4);
    // Copies a glyph's pixels out of its page. A pixel takes two bytes, so a row of 64 takes 128:
    // the pixel at x 5, y 2 starts at byte 2 * 128 + 5 * 2 = 266.
    auto pixelsOf = [&](const AtlasGlyph& glyph) {
        std::vector<uint8_t> pixels;
        std::span<const uint8_t> page = atlas.PagePixels(glyph.page);
        Vector2 origin = glyph.uv.min * 64.0f;
        for (int y = 0; y < static_cast<int>(glyph.size.y); ++y) {
            for (int x = 0; x < static_cast<int>(glyph.size.x) * 2; ++x) {
                pixels.push_back(
                    page[(static_cast<size_t>(origin.y) + y) * 128 + static_cast<size_t>(origin.x) * 2 + x]);
            }
        }
        return pixels;
    };
    std::vector<uint8_t> before = pixelsOf(first);
    // Makes sure the glyph was really drawn; otherwise the later comparison could pass on two
    // blank images.
    EXPECT_GT(std::count_if(before.begin(), before.end(), [](uint8_t value) { return value > 200; }), 10);

    for (const ShapedGlyph& glyph : glyphs) {
        atlas.Get(0, glyph.glyph, 40, 3);
    }
    EXPECT_GT(atlas.PageCount(), 2);
    EXPECT_EQ(pixelsOf(first), before);
    EXPECT_EQ(first.page, 0);

    // Asking again finds the glyph rather than rasterising it anew.
    int pages = atlas.PageCount();
    // Size 38 shares the bucket of 40, and the outline is scaled down with it, 3 * 38 / 40 = 2.85,
    // so its proportion to the glyph is unchanged. Both requests therefore lead to the same entry.
    const AtlasGlyph& again = atlas.Get(0, glyphs[0].glyph, 38, 3 * 38 / 40.0f);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(atlas.PageCount(), pages);
}

TEST(GlyphAtlas, FindsEachGlyphAgainWhateverWasAskedForSince) {
    Fixture& fixture = Shared();
    GlyphAtlas atlas(fixture.font);
    const std::vector<ShapedGlyph> glyphs =
        Shaper(fixture.font).Shape("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // More glyphs, sizes and outlines than the atlas keeps at hand, asked for again in the other order.
    struct Asked {
        uint32_t glyph;
        float size;
        float outline;
        // The address `Get` first returned, kept so that the second round can tell the same entry
        // from an equal copy.
        const AtlasGlyph* placed;
    };
    std::vector<Asked> asked;
    // Three sizes and two outlines for 62 characters make some 372 requests.
    for (float size : {20.0f, 40.0f, 64.0f}) {
        for (float outline : {0.0f, 2.0f}) {
            for (const ShapedGlyph& glyph : glyphs) {
                asked.push_back({glyph.glyph, size, outline, &atlas.Get(0, glyph.glyph, size, outline)});
            }
        }
    }
    // Going backwards, the entries placed first are asked for last, after the most other lookups.
    for (auto at = asked.rbegin(); at != asked.rend(); ++at) {
        const AtlasGlyph& again = atlas.Get(0, at->glyph, at->size, at->outline);
        EXPECT_EQ(&again, at->placed) << at->glyph << " at " << at->size << " outlined " << at->outline;
        EXPECT_EQ(again.bucketSize, GlyphAtlas::Bucket(at->size));
    }
}
