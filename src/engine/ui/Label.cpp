#include "engine/ui/Label.h"

#include "engine/ui/RectTransform.h"

#include <map>
#include <memory>

namespace Engine::UI {
namespace {

struct TextKit {
    Text::Font font = Text::Font::LoadDefault();
    Text::GlyphAtlas atlas{font};
    Text::TextLayout layout{font, atlas};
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
    if (this->text != text) {
        this->text = std::move(text);
        SetDirty();
        MarkLayoutDirty();
    }
}

void Label::SetFontSize(float size) {
    fontSize = size;
    SetDirty();
    MarkLayoutDirty();
}

void Label::SetOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
    SetDirty();
}

Text::TextStyle Label::Style() const {
    Text::TextStyle style;
    style.size = fontSize;
    style.autoSize = autoSize;
    style.minSize = minSize;
    style.maxSize = maxSize;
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

LayoutSize Label::LayoutSizeOf(int axis) {
    Text::TextLayout& layout = Kit().layout;
    const Text::TextStyle style = Style();
    if (axis == 0) {
        return {0, layout.PreferredSize(text, style).x, 0};
    }
    const float height =
        wrap ? layout.PreferredHeight(text, style, Rect().Size().x) : layout.PreferredSize(text, style).y;
    return {0, height, 0};
}

void Label::Build(std::vector<Piece>& pieces, Engine::Rect rect) {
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
    const Text::TextBlock block = Kit().layout.Layout(text, Style(), box);
    shownSize = block.size;
    textBounds = {{block.bounds.min.x, -block.bounds.max.y}, {block.bounds.max.x, -block.bounds.min.y}};
    std::map<int, size_t> byPage;
    for (const Text::GlyphQuad& glyph : block.glyphs) {
        auto [found, added] = byPage.try_emplace(glyph.page, pieces.size());
        if (added) {
            Piece& piece = pieces.emplace_back();
            piece.page = glyph.page;
            piece.brush.effect = Render::Effect::Text;
            piece.brush.outline = block.outlineColor;
        }
        const Engine::Rect quad{{glyph.rect.min.x, -glyph.rect.max.y}, {glyph.rect.max.x, -glyph.rect.min.y}};
        pieces[found->second].AddQuad(quad, glyph.uv, glyph.color);
    }
}

Engine::Rect Label::TextBounds() {
    Geometry();
    return textBounds;
}

bool Label::Stale() const {
    return builtWith != kitGeneration;
}

void Label::Warm(std::string_view text, Text::TextStyle style) {
    if (style.autoSize) {
        style.size = style.maxSize;
        style.autoSize = false;
    }
    style.wrap = false;
    constexpr float UNBOUNDED = 1e6f;
    Kit().layout.Layout(text, style, Engine::Rect{{0, 0}, {UNBOUNDED, UNBOUNDED}});
}

Text::GlyphAtlas& Label::Atlas() {
    return Kit().atlas;
}

void Label::ReleaseText() {
    TheKit().reset();
    ++kitGeneration;
}

}  // namespace Engine::UI
