#pragma once

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <string>

namespace Engine::UI {

/// Text in its rect, shaped and outlined by the text module, in the graphic's colour.
///
/// Text is never clipped: with auto-size it takes the largest size from `minSize` to `maxSize` that fits, and shrinks
/// below the minimum rather than overflow. With `colorTags`, <color=#RRGGBB>...</color> colours parts of it. Layouts
/// see the size the text needs at `fontSize`: on one line for the width, wrapped at the current width for the height.
class Label : public Graphic, public ILayoutSource {
public:
    enum class Horizontal { Left, Center, Right };
    DESCRIBE_NESTED_ENUM(Horizontal, Left, Center, Right)
    enum class Vertical { Top, Middle, Bottom };
    DESCRIBE_NESTED_ENUM(Vertical, Top, Middle, Bottom)

    const std::string& GetText() const { return text; }
    void SetText(std::string text);
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    void SetOutline(Color color, float width);
    void SetAlignment(Horizontal horizontal, Vertical vertical);
    Horizontal GetHorizontal() const { return horizontal; }
    Vertical GetVertical() const { return vertical; }
    /// Switches auto-size on, fitting between the two sizes.
    void SetAutoSize(float minSize, float maxSize);
    /// The size the last layout chose (auto-size picks it).
    float ShownSize() const { return shownSize; }
    /// Where the laid-out text lies in the rect's space; with no text, a box of no width where it would start.
    Engine::Rect TextBounds();

    LayoutSize LayoutSizeOf(int axis) override;

    /// Rasterises the glyphs that a label of `style` showing `text` will draw, so that its first frame finds them
    /// ready; an auto-sized label at its largest size, the one most texts fit at.
    static void Warm(std::string_view text, Text::TextStyle style);
    /// The glyph atlas that every label draws from. Its pages reach the GPU when drawn.
    static Text::GlyphAtlas& Atlas();
    /// Forgets the font, the atlas and their textures (labels lay out again on their next draw); call it before the
    /// context goes.
    static void ReleaseText();

protected:
    void Build(std::vector<Piece>& pieces, Engine::Rect rect) override;
    bool Stale() const override;

private:
    /// A preferred size along one axis and what it was measured for. Layouts ask for it several times a frame, and
    /// shaping the text is the costly part, so a label measures again only when its text, its measures or the
    /// width it wraps at have changed.
    struct Measured {
        std::string text;
        float size = 0;
        float outlineWidth = 0;
        float lineSpacing = 0;
        bool colorTags = false;
        float width = 0;
        uint64_t generation = 0;
        float value = 0;
    };

    Text::TextStyle Style() const;
    /// `measure()` for `axis`, or the value kept from the last call with the same text, style and `width`.
    template <class Measure>
    float Remembered(int axis, const Text::TextStyle& style, float width, Measure measure);

    std::string text;
    float fontSize = 48;
    bool autoSize = false;
    float minSize = 24;
    float maxSize = 72;
    Horizontal horizontal = Horizontal::Center;
    Vertical vertical = Vertical::Middle;
    bool wrap = true;
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x27306B);
    float lineSpacing = 1;
    bool colorTags = false;

    float shownSize = 0;
    Engine::Rect textBounds;
    uint64_t builtWith = 0;
    Measured measured[2];

    DESCRIBE(Label, (Graphic),
             (text, fontSize, autoSize, minSize, maxSize, horizontal, vertical, wrap, outlineWidth, outlineColor,
              lineSpacing, colorTags))
};

}  // namespace Engine::UI
