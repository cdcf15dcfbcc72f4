/*
 * Measures text for layouts and turns it into glyph quads, one piece to each atlas page. The
 * labels share one kit of font, atlas, layout engine and scratch block, made on first use and
 * dropped by ReleaseText. A generation counter outlives the kit: measurements and geometry carry
 * the generation they were made with, and a mismatch means they must be made again. Layouts reach
 * the measuring side through LayoutSizeOf, while drawing goes through Build.
 */
#include "engine/ui/Label.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

namespace Engine::UI {
namespace {

// Members initialise in declaration order, and the atlas takes the font and the layout takes both,
// so this order must stay.
struct TextKit {
    Text::Font font = Text::Font::LoadDefault();
    Text::GlyphAtlas atlas{font};
    Text::TextLayout layout{font, atlas};
    Text::TextBlock block;
};

std::unique_ptr<TextKit>& TheKit() {
    static std::unique_ptr<TextKit> kit;
    return kit;
}

TextKit& Kit() {
    auto& kit = TheKit();
    if (!kit) {
        kit = std::make_unique<TextKit>();
    }
    return *kit;
}

// Grows each time the atlas is dropped, so labels know their glyph pages are gone.
uint64_t kitGeneration = 1;

}  // namespace

void Label::SetText(std::string text) {
    // Setting the same string again costs one comparison and dirties nothing.
    if (this->text != text) {
        this->text = std::move(text);
        SetDirty();
        MarkLayoutDirty(GetObject());
    }
}

void Label::SetFontSize(float size) {
    fontSize = size;
    SetDirty();
    MarkLayoutDirty(GetObject());
}

void Label::SetOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
    SetDirty();
}

void Label::SetAlignment(Horizontal horizontal, Vertical vertical) {
    // Alignment moves text inside the rect without changing the size it asks for, so no layout is
    // marked.
    if (this->horizontal != horizontal || this->vertical != vertical) {
        this->horizontal = horizontal;
        this->vertical = vertical;
        SetDirty();
    }
}

void Label::SetAutoSize(float minSize, float maxSize) {
    if (!autoSize || this->minSize != minSize || this->maxSize != maxSize) {
        autoSize = true;
        this->minSize = minSize;
        this->maxSize = maxSize;
        SetDirty();
        MarkLayoutDirty(GetObject());
    }
}

Text::TextStyle Label::Style() const {
    Text::TextStyle style;
    style.size = fontSize;
    style.autoSize = autoSize;
    style.minSize = minSize;
    style.maxSize = maxSize;
    // The casts carry over the bare number, so both enums must list their values in the same
    // order.
    style.horizontal = static_cast<Text::HorizontalAlign>(horizontal);
    style.vertical = static_cast<Text::VerticalAlign>(vertical);
    style.wrap = wrap;
    style.outlineWidth = outlineWidth;
    style.color = VertexColor();
    style.outlineColor = outlineColor;
    style.lineSpacing = lineSpacing;
    style.colorTags = colorTags;
    return style;
}

template <class Measure>
float Label::Remembered(int axis, const Text::TextStyle& style, float width, Measure measure) {
    Measured& kept = measured[axis];
    // A fresh entry has generation 0 while the counter starts at 1, so the first call measures.
    // The text comes last, as the longest comparison.
    if (kept.generation == kitGeneration && kept.width == width && kept.size == style.size &&
        kept.outlineWidth == style.outlineWidth && kept.lineSpacing == style.lineSpacing &&
        kept.colorTags == style.colorTags && kept.text == text) {
        return kept.value;
    }
    kept.value = measure();
    // Assigning keeps the string's room, so a label whose text changes every frame does not allocate for this.
    kept.text.assign(text);
    kept.size = style.size;
    kept.outlineWidth = style.outlineWidth;
    kept.lineSpacing = style.lineSpacing;
    kept.colorTags = style.colorTags;
    kept.width = width;
    kept.generation = kitGeneration;
    return kept.value;
}

LayoutSize Label::LayoutSizeOf(int axis) {
    Text::TextLayout& layout = Kit().layout;
    const Text::TextStyle style = Style();
    if (axis == 0) {
        // The width of -1 stands for text on one line, which keeps it apart from a height wrapped
        // at a real width.
        return {0, Remembered(0, style, -1, [&] { return layout.PreferredSize(text, style).x; }), 0};
    }
    if (wrap) {
        const float width = Rect().Size().x;
        return {0, Remembered(1, style, width, [&] { return layout.PreferredHeight(text, style, width); }), 0};
    }
    return {0, Remembered(1, style, -1, [&] { return layout.PreferredSize(text, style).y; }), 0};
}

void Label::Build(std::vector<Piece>& pieces, Engine::Rect rect) {
    // Set before the early return, or an empty label would stay stale.
    builtWith = kitGeneration;
    if (text.empty()) {
        const float start = horizontal == Horizontal::Left     ? rect.min.x
                            : horizontal == Horizontal::Center ? rect.Center().x
                                                               : rect.max.x;
        textBounds = {{start, rect.min.y}, {start, rect.max.y}};
        return;
    }
    // The text module lays out y down; the rect is y up.
    const Engine::Rect box{{rect.min.x, -rect.max.y}, {rect.max.x, -rect.min.y}};
    // One block serves every label: only its room is kept from one build to the next.
    Text::TextBlock& block = Kit().block;
    Kit().layout.Layout(text, Style(), box, block);
    shownSize = block.size;
    // Negating swaps the ends: y from -30 to -10 becomes 10 to 30, so min stays below max.
    textBounds = {{block.bounds.min.x, -block.bounds.max.y}, {block.bounds.max.x, -block.bounds.min.y}};
    // One piece a glyph page, in the order the pages first appear; a text touches few pages.
    for (const Text::GlyphQuad& glyph : block.glyphs) {
        auto found =
            std::find_if(pieces.begin(), pieces.end(), [&](const Piece& piece) { return piece.page == glyph.page; });
        if (found == pieces.end()) {
            Piece& piece = NewPiece(pieces);
            piece.page = glyph.page;
            piece.brush.effect = Render::Effect::Text;
            piece.brush.outline = block.outlineColor;
            // Adding a piece can move the vector's storage, so the iterator is taken afresh; this
            // relies on the new piece being last.
            found = pieces.end() - 1;
        }
        const Engine::Rect quad{{glyph.rect.min.x, -glyph.rect.max.y}, {glyph.rect.max.x, -glyph.rect.min.y}};
        found->AddQuad(quad, glyph.uv, glyph.color);
    }
}

Engine::Rect Label::TextBounds() {
    Geometry();
    return textBounds;
}

bool Label::Stale() const {
    // A label never built holds 0 and so counts as stale too.
    return builtWith != kitGeneration;
}

void Label::Warm(std::string_view text, Text::TextStyle style) {
    // Fixing the size keeps the huge box below from affecting it: a range of 24 to 72 is warmed at
    // 72.
    if (style.autoSize) {
        style.size = style.maxSize;
        style.autoSize = false;
    }
    style.wrap = false;
    constexpr float UNBOUNDED = 1e6f;
    Kit().layout.Layout(text, style, Engine::Rect{{0, 0}, {UNBOUNDED, UNBOUNDED}});
}

Text::GlyphAtlas& Label::Atlas() {
    // The reference ends with the kit, so fetch it again after ReleaseText.
    return Kit().atlas;
}

void Label::ReleaseText() {
    TheKit().reset();
    ++kitGeneration;
}

}  // namespace Engine::UI
