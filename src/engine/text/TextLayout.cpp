/*
 * Turns styled text into placed, coloured quads and draws them. Tag reading and shaping first give
 * paragraphs of glyphs measured in ems, which are cached and serve for any font size. Breaking
 * cuts them into lines for one size and width, measuring sums those lines up in pixels, and layout
 * places each glyph using its bitmap in the atlas. The line list and the tag buffers are members
 * that calls share, so what they hold lasts only until the next call refills them. Drawing needs
 * just the finished block and the atlas it was laid out with.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/Renderer.h"

#include <functional>
#include <map>

namespace Engine::Text {

namespace {

constexpr std::string_view COLOR_OPEN = "<color=";
constexpr std::string_view COLOR_CLOSE = "</color>";
/// Auto-size stops refining when the bounds are this close, in pixels.
constexpr float SIZE_PRECISION = 0.25f;
/// Auto-size never goes below this, however little room there is.
constexpr float SMALLEST_SIZE = 1;
/// Room for rounding when a measure is compared with its box.
constexpr float FIT_SLACK = 0.01f;

/// Fills `text` with `source` less its colour tags and `colors` with one colour a byte of it, `open` serving as the
/// stack of tags open; all three are replaced, keeping their room.
void ReadTags(std::string_view source, Color base, bool tags, std::string& text, std::vector<Color>& colors,
              std::vector<Color>& open) {
    text.clear();
    colors.clear();
    // The base colour sits at the bottom of the stack and is never popped, so there is a current
    // colour for each byte. An "a", a tag opening colour X, a "b", a closing tag and a "c" give
    // the text "abc" with the colours base, X, base.
    open.assign(1, base);
    for (size_t at = 0; at < source.size();) {
        if (tags && source.substr(at).starts_with(COLOR_OPEN)) {
            size_t end = source.find('>', at);
            std::optional<Color> color;
            if (end != std::string_view::npos) {
                color = Color::Parse(source.substr(at + COLOR_OPEN.size(), end - at - COLOR_OPEN.size()));
            }
            // A tag without its closing bracket, or with a colour that does not parse, falls
            // through and is shown as ordinary text, byte by byte.
            if (color) {
                open.push_back(*color);
                at = end + 1;
                continue;
            }
        }
        // A closing tag with nothing open is kept as text too.
        if (tags && open.size() > 1 && source.substr(at).starts_with(COLOR_CLOSE)) {
            open.pop_back();
            at += COLOR_CLOSE.size();
            continue;
        }
        text += source[at];
        colors.push_back(open.back());
        ++at;
    }
}

}  // namespace

// The three vectors run in parallel, one entry a glyph, and must be refilled together.
struct TextLayout::Paragraph {
    std::vector<ShapedGlyph> glyphs;
    std::vector<bool> spaces;
    std::vector<Color> colors;

    /// In ems, leaving out the spaces at the end.
    float Width(size_t first, size_t end) const {
        while (end > first && spaces[end - 1]) {
            --end;
        }
        float width = 0;
        for (size_t index = first; index < end; ++index) {
            width += glyphs[index].advance;
        }
        return width;
    }
};

// The glyphs [first, end) of one paragraph. The range includes the spaces at the line's end, but
// the width does not.
struct TextLayout::Line {
    size_t paragraph = 0;
    size_t first = 0;
    size_t end = 0;
    /// In ems.
    float width = 0;
};

struct TextLayout::Prepared {
    std::vector<Paragraph> paragraphs;
};

// One cache entry. Its key is the text, the base colour and whether tags are read; size, wrapping
// and alignment are left out because the prepared glyphs do not depend on them.
struct TextLayout::Kept {
    /// Told apart by the text's hash first: texts of one length, such as a list's numbered rows, share their starts.
    size_t hash = 0;
    std::string text;
    Color color;
    bool colorTags = false;
    Prepared prepared;
};

namespace {
// Enough for every label that a frame of a long list measures and draws anew.
constexpr size_t KEPT_TEXTS = 32;
}  // namespace

TextLayout::TextLayout(Font font, GlyphAtlas& atlas) : font(font), shaper(font), atlas(atlas) {}

// Defaulted here because the nested types must be complete where their containers are destroyed.
TextLayout::~TextLayout() = default;

// Finds the text among the kept ones or shapes it into a slot. The reference holds only until the
// next call, which may grow the list or refill that slot.
const TextLayout::Prepared& TextLayout::Prepare(std::string_view text, const TextStyle& style) const {
    const size_t hash = std::hash<std::string_view>{}(text);
    for (const Kept& entry : kept) {
        if (entry.hash == hash && entry.colorTags == style.colorTags && entry.color == style.color &&
            entry.text == text) {
            return entry.prepared;
        }
    }
    if (kept.size() < KEPT_TEXTS) {
        kept.emplace_back();
        nextKept = kept.size() - 1;
    }
    Kept& entry = kept[nextKept];
    // Slots are refilled in turn, and a hit does not renew an entry: with 32 kept, the 33rd
    // distinct text takes slot 0 again.
    nextKept = (nextKept + 1) % KEPT_TEXTS;
    // Assigning keeps the string's room.
    entry.hash = hash;
    entry.text.assign(text);
    entry.color = style.color;
    entry.colorTags = style.colorTags;
    Prepared& prepared = entry.prepared;
    ReadTags(text, style.color, style.colorTags, plainText, plainColors, openColors);
    // Paragraphs kept from the entry's last text are refilled, keeping their room.
    size_t used = 0;
    size_t start = 0;
    // The test is <= so that an empty text still gives one empty paragraph, and "a\n" gives two,
    // the second empty.
    while (start <= plainText.size()) {
        size_t end = std::min(plainText.find('\n', start), plainText.size());
        std::string_view line = std::string_view(plainText).substr(start, end - start);
        Paragraph& paragraph =
            used < prepared.paragraphs.size() ? prepared.paragraphs[used] : prepared.paragraphs.emplace_back();
        ++used;
        shaper.Shape(line, paragraph.glyphs);
        paragraph.spaces.clear();
        paragraph.colors.clear();
        for (const ShapedGlyph& glyph : paragraph.glyphs) {
            // Clusters count bytes from the start of this line, hence the added start for the
            // colours, which cover the whole text. A glyph made from several characters takes the
            // colour of its first byte.
            char byte = line[glyph.cluster];
            paragraph.spaces.push_back(byte == ' ' || byte == '\t');
            paragraph.colors.push_back(plainColors[start + glyph.cluster]);
        }
        start = end + 1;
    }
    // Break walks all the paragraphs, so those left over from a longer text must go.
    prepared.paragraphs.erase(prepared.paragraphs.begin() + static_cast<std::ptrdiff_t>(used),
                              prepared.paragraphs.end());
    return prepared;
}

// Fills lines greedily, comparing in ems: a width of 100 at size 20 gives a limit of about 5.
// Without a width only newlines break.
void TextLayout::Break(const Prepared& text, float size, std::optional<float> width, std::vector<Line>& lines) const {
    lines.clear();
    float limit = width ? (*width + FIT_SLACK) / size : std::numeric_limits<float>::infinity();
    for (size_t index = 0; index < text.paragraphs.size(); ++index) {
        const Paragraph& paragraph = text.paragraphs[index];
        size_t count = paragraph.glyphs.size();
        size_t lineStart = 0;
        float pen = 0;
        auto finish = [&](size_t end) {
            lines.push_back({index, lineStart, end, paragraph.Width(lineStart, end)});
            lineStart = end;
            pen = 0;
        };
        for (size_t at = 0; at < count;) {
            size_t wordEnd = at;
            while (wordEnd < count && !paragraph.spaces[wordEnd]) {
                ++wordEnd;
            }
            size_t next = wordEnd;
            while (next < count && paragraph.spaces[next]) {
                ++next;
            }
            float word = paragraph.Width(at, wordEnd);
            // Spaces advance the pen but are never tested, so they hang past the edge. With a
            // limit of 5, a word of 3, a space of 0.5 and a word of 2 reach 5.5: the second word
            // moves down and the first line measures 3.
            if (pen + word > limit && at > lineStart) {
                finish(at);
            }
            if (word > limit) {
                // A word wider than a line breaks between its glyphs.
                for (size_t glyph = at; glyph < wordEnd; ++glyph) {
                    float advance = paragraph.glyphs[glyph].advance;
                    // A line takes at least one glyph, even when the limit is 0. With a limit of
                    // 2, five glyphs of 0.75 split into 2, 2 and 1.
                    if (pen + advance > limit && glyph > lineStart) {
                        finish(glyph);
                    }
                    pen += advance;
                }
            } else {
                pen += word;
            }
            for (size_t space = wordEnd; space < next; ++space) {
                pen += paragraph.glyphs[space].advance;
            }
            at = next;
        }
        // Runs for an empty paragraph as well, so blank lines keep their height.
        finish(count);
    }
}

Vector2 TextLayout::Measure(const std::vector<Line>& lines, float size, const TextStyle& style) const {
    LineMetrics metrics = font.Metrics(size);
    float width = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width * size);
    }
    float height = metrics.ascender + metrics.descender;
    // The first line counts its ascender and descender, each further one a line step. With 16, 4
    // and a step of 24, three lines take 20 + 48 = 68 pixels. The max keeps the unsigned
    // subtraction from wrapping at zero lines.
    height += static_cast<float>(std::max<size_t>(lines.size(), 1) - 1) * metrics.lineHeight * style.lineSpacing;
    float outline = 2 * std::max(style.outlineWidth, 0.0f);
    return {width + outline, height + outline};
}

TextBlock TextLayout::Layout(std::string_view text, const TextStyle& style, Rect box) {
    TextBlock block;
    Layout(text, style, box, block);
    return block;
}

void TextLayout::Layout(std::string_view text, const TextStyle& style, Rect box, TextBlock& block) {
    const Prepared& prepared = Prepare(text, style);
    float outline = std::max(style.outlineWidth, 0.0f);
    Vector2 room = box.Size();
    auto wrapWidth = [&]() -> std::optional<float> {
        // Measure adds the outline on both sides, so it comes off here first: a room of 100 with
        // an outline of 2 wraps at 96.
        return style.wrap ? std::optional(std::max(room.x - 2 * outline, 0.0f)) : std::nullopt;
    };

    float size = style.size;
    if (style.autoSize) {
        auto fits = [&](float candidate) {
            Break(prepared, candidate, wrapWidth(), lines);
            Vector2 needed = Measure(lines, candidate, style);
            return needed.x <= room.x + FIT_SLACK && needed.y <= room.y + FIT_SLACK;
        };
        float low = std::min(style.minSize, style.maxSize);
        float high = std::max(style.minSize, style.maxSize);
        if (fits(high)) {
            size = high;
        } else {
            // When even the smaller bound is too large, the search moves below it.
            if (!fits(low)) {
                high = low;
                low = SMALLEST_SIZE;
            }
            // `low` fits (or is the smallest allowed) and `high` does not.
            while (high - low > SIZE_PRECISION) {
                // Halving takes it that smaller sizes fit whenever a larger one does. From 10 to
                // 20 it takes six steps, down to a gap of about 0.16.
                float middle = (low + high) * 0.5f;
                (fits(middle) ? low : high) = middle;
            }
            size = low;
        }
    }

    // The search leaves the lines of its last candidate, which may not be the size chosen, so they
    // are broken again.
    Break(prepared, size, wrapWidth(), lines);
    Vector2 needed = Measure(lines, size, style);
    LineMetrics metrics = font.Metrics(size);
    // The part of the spare room that goes before the text, indexed by the alignment's value: 40
    // pixels centred in 100 start at 30. Text larger than its box makes the spare room negative
    // and sticks out by the same shares.
    float shares[] = {0, 0.5f, 1};
    float top = box.min.y + (room.y - needed.y) * shares[static_cast<int>(style.vertical)];

    block.glyphs.clear();
    block.size = size;
    block.lineCount = static_cast<int>(lines.size());
    block.outlineColor = style.outlineColor;
    block.outlineWidth = outline;
    // The sides start inside out and are widened by each line; there is at least one, so they end
    // up finite.
    block.bounds = {{std::numeric_limits<float>::max(), top}, {std::numeric_limits<float>::lowest(), top + needed.y}};
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const Paragraph& paragraph = prepared.paragraphs[line.paragraph];
        float baseline =
            top + outline + metrics.ascender + static_cast<float>(index) * metrics.lineHeight * style.lineSpacing;
        float width = line.width * size;
        float left = box.min.x + outline + (room.x - 2 * outline - width) * shares[static_cast<int>(style.horizontal)];
        block.bounds.min.x = std::min(block.bounds.min.x, left - outline);
        block.bounds.max.x = std::max(block.bounds.max.x, left + width + outline);
        float pen = left;
        for (size_t at = line.first; at < line.end; ++at) {
            const ShapedGlyph& glyph = paragraph.glyphs[at];
            const AtlasGlyph& placed = atlas.Get(glyph.face, glyph.glyph, size, outline);
            if (placed.size.x > 0) {
                float scale = size / placed.bucketSize;
                // Shaped offsets grow upwards and the screen's y downwards, hence the minus.
                Vector2 origin{pen + glyph.offset.x * size, baseline - glyph.offset.y * size};
                Vector2 corner = origin + placed.offset * scale;
                block.glyphs.push_back(
                    {{corner, corner + placed.size * scale}, placed.uv, placed.page, paragraph.colors[at]});
            }
            // Glyphs without a bitmap, such as spaces, add no quad but still move the pen.
            pen += glyph.advance * size;
        }
    }
}

// Measures at the style's own size without wrapping, whatever its wrap and auto-size settings say.
Vector2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style) {
    Break(Prepare(text, style), style.size, std::nullopt, lines);
    return Measure(lines, style.size, style);
}

// Wraps at the given width even if the style does not wrap, and ignores auto-size.
float TextLayout::PreferredHeight(std::string_view text, const TextStyle& style, float width) {
    float room = std::max(width - 2 * std::max(style.outlineWidth, 0.0f), 0.0f);
    Break(Prepare(text, style), style.size, room, lines);
    return Measure(lines, style.size, style).y;
}

void DrawText(Render::Renderer& renderer, GlyphAtlas& atlas, const TextBlock& block, std::optional<Rect> clip) {
    // A brush carries one texture, so quads are grouped by page, with one draw for each page in
    // ascending order.
    std::map<int, std::vector<Render::Vertex2D>> pages;
    for (const GlyphQuad& glyph : block.glyphs) {
        std::vector<Render::Vertex2D>& vertices = pages[glyph.page];
        Rect rect = glyph.rect;
        Rect uv = glyph.uv;
        vertices.push_back({rect.min, uv.min, glyph.color});
        vertices.push_back({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, glyph.color});
        vertices.push_back({rect.max, uv.max, glyph.color});
        vertices.push_back({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, glyph.color});
    }
    for (const auto& [page, vertices] : pages) {
        Render::Brush brush{.texture = atlas.PageTexture(page),
                            .effect = Render::Effect::Text,
                            .outline = block.outlineColor,
                            .clip = clip};
        renderer.DrawQuads(brush, vertices);
    }
}

}  // namespace Engine::Text
