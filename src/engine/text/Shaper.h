#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Text {

/// A glyph placed along a line, in ems: multiply by the font size for pixels. y grows upwards, as in fonts.
struct ShapedGlyph {
    int face = 0;
    uint32_t glyph = 0;
    /// The byte in the shaped text that the glyph starts from.
    uint32_t cluster = 0;
    Vector2 offset;
    float advance = 0;
};

/// Turns UTF-8 into glyphs. Each run of characters goes to the first face of the chain that has them; spaces and
/// combining marks stay with the run they are in. Bytes that are no UTF-8 show as U+FFFD.
class Shaper {
public:
    explicit Shaper(Font font) : font(std::move(font)) {}

    std::vector<ShapedGlyph> Shape(std::string_view text) const;

private:
    Font font;
};

/// The code point that starts at `text[at]`, and moves `at` past it.
char32_t DecodeUtf8(std::string_view text, size_t& at);

}  // namespace Engine::Text
