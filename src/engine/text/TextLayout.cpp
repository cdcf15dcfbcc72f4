#include "engine/text/TextLayout.h"

#include "engine/render/Renderer.h"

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

struct Plain {
    std::string text;
    /// One a byte of `text`.
    std::vector<Color> colors;
};

Plain ReadTags(std::string_view source, Color base, bool tags) {
    Plain plain;
    std::vector<Color> open{base};
    for (size_t at = 0; at < source.size();) {
        if (tags && source.substr(at).starts_with(COLOR_OPEN)) {
            size_t end = source.find('>', at);
            std::optional<Color> color;
            if (end != std::string_view::npos) {
                color = Color::Parse(source.substr(at + COLOR_OPEN.size(), end - at - COLOR_OPEN.size()));
            }
            if (color) {
                open.push_back(*color);
                at = end + 1;
                continue;
            }
        }
        if (tags && open.size() > 1 && source.substr(at).starts_with(COLOR_CLOSE)) {
            open.pop_back();
            at += COLOR_CLOSE.size();
            continue;
        }
        plain.text += source[at];
        plain.colors.push_back(open.back());
        ++at;
    }
    return plain;
}

}  // namespace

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

struct TextLayout::Kept {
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

TextLayout::~TextLayout() = default;

const TextLayout::Prepared& TextLayout::Prepare(std::string_view text, const TextStyle& style) const {
    for (const Kept& entry : kept) {
        if (entry.colorTags == style.colorTags && entry.color == style.color && entry.text == text) {
            return entry.prepared;
        }
    }
    if (kept.size() < KEPT_TEXTS) {
        kept.emplace_back();
        nextKept = kept.size() - 1;
    }
    Kept& entry = kept[nextKept];
    nextKept = (nextKept + 1) % KEPT_TEXTS;
    // Assigning keeps the string's room.
    entry.text.assign(text);
    entry.color = style.color;
    entry.colorTags = style.colorTags;
    Prepared& prepared = entry.prepared;
    prepared.paragraphs.clear();
    Plain plain = ReadTags(text, style.color, style.colorTags);
    size_t start = 0;
    while (start <= plain.text.size()) {
        size_t end = std::min(plain.text.find('\n', start), plain.text.size());
        std::string_view line = std::string_view(plain.text).substr(start, end - start);
        Paragraph& paragraph = prepared.paragraphs.emplace_back();
        paragraph.glyphs = shaper.Shape(line);
        for (const ShapedGlyph& glyph : paragraph.glyphs) {
            char byte = line[glyph.cluster];
            paragraph.spaces.push_back(byte == ' ' || byte == '\t');
            paragraph.colors.push_back(plain.colors[start + glyph.cluster]);
        }
        start = end + 1;
    }
    return prepared;
}

std::vector<TextLayout::Line> TextLayout::Break(const Prepared& text, float size, std::optional<float> width) const {
    std::vector<Line> lines;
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
            if (pen + word > limit && at > lineStart) {
                finish(at);
            }
            if (word > limit) {
                // A word wider than a line breaks between its glyphs.
                for (size_t glyph = at; glyph < wordEnd; ++glyph) {
                    float advance = paragraph.glyphs[glyph].advance;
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
        finish(count);
    }
    return lines;
}

Vector2 TextLayout::Measure(const std::vector<Line>& lines, float size, const TextStyle& style) const {
    LineMetrics metrics = font.Metrics(size);
    float width = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width * size);
    }
    float height = metrics.ascender + metrics.descender;
    height += static_cast<float>(std::max<size_t>(lines.size(), 1) - 1) * metrics.lineHeight * style.lineSpacing;
    float outline = 2 * std::max(style.outlineWidth, 0.0f);
    return {width + outline, height + outline};
}

TextBlock TextLayout::Layout(std::string_view text, const TextStyle& style, Rect box) {
    const Prepared& prepared = Prepare(text, style);
    float outline = std::max(style.outlineWidth, 0.0f);
    Vector2 room = box.Size();
    auto wrapWidth = [&]() -> std::optional<float> {
        return style.wrap ? std::optional(std::max(room.x - 2 * outline, 0.0f)) : std::nullopt;
    };

    float size = style.size;
    if (style.autoSize) {
        auto fits = [&](float candidate) {
            Vector2 needed = Measure(Break(prepared, candidate, wrapWidth()), candidate, style);
            return needed.x <= room.x + FIT_SLACK && needed.y <= room.y + FIT_SLACK;
        };
        float low = std::min(style.minSize, style.maxSize);
        float high = std::max(style.minSize, style.maxSize);
        if (fits(high)) {
            size = high;
        } else {
            if (!fits(low)) {
                high = low;
                low = SMALLEST_SIZE;
            }
            // `low` fits (or is the smallest allowed) and `high` does not.
            while (high - low > SIZE_PRECISION) {
                float middle = (low + high) * 0.5f;
                (fits(middle) ? low : high) = middle;
            }
            size = low;
        }
    }

    std::vector<Line> lines = Break(prepared, size, wrapWidth());
    Vector2 needed = Measure(lines, size, style);
    LineMetrics metrics = font.Metrics(size);
    float shares[] = {0, 0.5f, 1};
    float top = box.min.y + (room.y - needed.y) * shares[static_cast<int>(style.vertical)];

    TextBlock block;
    block.size = size;
    block.lineCount = static_cast<int>(lines.size());
    block.outlineColor = style.outlineColor;
    block.outlineWidth = outline;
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
                Vector2 origin{pen + glyph.offset.x * size, baseline - glyph.offset.y * size};
                Vector2 corner = origin + placed.offset * scale;
                block.glyphs.push_back(
                    {{corner, corner + placed.size * scale}, placed.uv, placed.page, paragraph.colors[at]});
            }
            pen += glyph.advance * size;
        }
    }
    return block;
}

Vector2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style) {
    return Measure(Break(Prepare(text, style), style.size, std::nullopt), style.size, style);
}

float TextLayout::PreferredHeight(std::string_view text, const TextStyle& style, float width) {
    float room = std::max(width - 2 * std::max(style.outlineWidth, 0.0f), 0.0f);
    return Measure(Break(Prepare(text, style), style.size, room), style.size, style).y;
}

void DrawText(Render::Renderer& renderer, GlyphAtlas& atlas, const TextBlock& block, std::optional<Rect> clip) {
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
