#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Shaper.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine::Render {
class Renderer;
}

namespace Engine::Text {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    /// Pixels from one em to the next; with auto-size, the size preferred sizes are measured at.
    float size = 48;
    /// Picks the largest size from `minSize` to `maxSize` at which the text fits its box. Where even `minSize`
    /// overflows, it goes on shrinking, since clipped text is worse than small text.
    bool autoSize = false;
    float minSize = 24;
    float maxSize = 72;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// Breaks lines at spaces to stay inside the box's width, and inside a word only where it is wider than a line.
    bool wrap = true;
    /// Pixels, whatever the size.
    float outlineWidth = 0;
    Color color = WHITE;
    Color outlineColor = Color::Hex(0x27306B);
    /// Multiplies the font's own distance between baselines.
    float lineSpacing = 1;
    /// Reads <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>. Off, or for any other tag, the text shows as written.
    bool colorTags = false;
};

/// One glyph ready to draw: where on the canvas, where in which atlas page, and with which face colour.
struct GlyphQuad {
    Rect rect;
    Rect uv;
    int page = 0;
    Color color;
};

struct TextBlock {
    std::vector<GlyphQuad> glyphs;
    /// The size the text was laid out at (auto-size picks it).
    float size = 0;
    /// What the lines take up, outline included.
    Rect bounds;
    int lineCount = 0;
    Color outlineColor;
    float outlineWidth = 0;
};

/// Lays text out in a box, in canvas pixels from the top left, y down.
class TextLayout {
public:
    TextLayout(Font font, GlyphAtlas& atlas);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    TextBlock Layout(std::string_view text, const TextStyle& style, Rect box);
    /// Lays out into `block`, keeping the room of its glyphs: a text laid out again in the steady state (no longer
    /// than before, its glyphs already in the atlas) allocates nothing.
    void Layout(std::string_view text, const TextStyle& style, Rect box, TextBlock& block);
    /// The extent the text needs on lines of its own (no wrapping), at the style's size.
    Vector2 PreferredSize(std::string_view text, const TextStyle& style);
    /// The height the text needs when wrapped at `width`, at the style's size.
    float PreferredHeight(std::string_view text, const TextStyle& style, float width);

private:
    struct Paragraph;
    struct Line;
    struct Prepared;
    struct Kept;

    /// The text shaped; valid until the next call. A layout measures a text and then draws it, often more than once
    /// a frame, so the texts shaped last are kept and shaped again only once they have given way to newer ones.
    const Prepared& Prepare(std::string_view text, const TextStyle& style) const;
    /// Breaks every paragraph into `lines` (replacing what it held) at `size`; no width means no wrapping.
    void Break(const Prepared& text, float size, std::optional<float> width, std::vector<Line>& lines) const;
    Vector2 Measure(const std::vector<Line>& lines, float size, const TextStyle& style) const;

    Font font;
    Shaper shaper;
    GlyphAtlas& atlas;
    mutable std::vector<Kept> kept;
    mutable size_t nextKept = 0;
    // Working storage kept from one call to the next: the text without its tags, one colour a byte of it, the colour
    // tags open while reading, and the lines of the last break.
    mutable std::string plainText;
    mutable std::vector<Color> plainColors;
    mutable std::vector<Color> openColors;
    mutable std::vector<Line> lines;
};

/// Draws a laid-out block on the renderer's canvas pass, one batch per atlas page.
void DrawText(Render::Renderer& renderer, GlyphAtlas& atlas, const TextBlock& block,
              std::optional<Rect> clip = std::nullopt);

}  // namespace Engine::Text
