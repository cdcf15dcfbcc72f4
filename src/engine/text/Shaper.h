#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

struct hb_buffer_t;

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
    explicit Shaper(Font font);
    ~Shaper();
    Shaper(Shaper&&) noexcept;
    Shaper& operator=(Shaper&&) noexcept;

    std::vector<ShapedGlyph> Shape(std::string_view text) const;
    /// Shapes into `glyphs`, replacing what it held but keeping its room; with the shaper's own working storage kept
    /// too, shaping a text no longer than one shaped before allocates nothing.
    void Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) const;

private:
    struct BufferRelease {
        void operator()(hb_buffer_t* buffer) const;
    };

    Font font;
    // Working storage kept from one call to the next.
    mutable std::vector<std::pair<size_t, int>> runs;
    mutable std::vector<char32_t> codepoints;
    mutable std::vector<uint32_t> clusters;
    mutable std::unique_ptr<hb_buffer_t, BufferRelease> buffer;
};

/// The code point that starts at `text[at]`, and moves `at` past it.
char32_t DecodeUtf8(std::string_view text, size_t& at);

}  // namespace Engine::Text
