#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

struct hb_buffer_t;
struct hb_segment_properties_t;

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
///
/// Texts that change (a list's rows, a counter) mostly repeat words shaped before, so the shaper keeps a fixed table
/// of short words with their glyphs and shapes only the pieces it does not find. It cuts a run into words and the
/// spaces between them only where that cannot change the glyphs: left to right, between a space and a letter or
/// digit, and where none of the substitutions and positionings that the face applies to the run involves the space.
/// Numbers are cut digit by digit where none of them involves a digit either (and no fraction slash calls the
/// fraction features), so that a list's ranks and scores come from the table too. The table never grows, so shaping
/// allocates nothing once warm.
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

    /// How many pieces of text have gone to HarfBuzz so far: a run, or a word not found in the table.
    uint64_t Shapings() const { return shapings; }

private:
    struct BufferRelease {
        void operator()(hb_buffer_t* buffer) const;
    };
    struct Plan;
    struct Word;
    static constexpr std::array<signed char, 128> MakeUnknownFaces() {
        std::array<signed char, 128> faces{};
        faces.fill(-1);
        return faces;
    }

    /// `font.FaceFor(codepoint)`, kept for ASCII.
    int FaceOf(char32_t codepoint) const;
    /// The index in `plans` of how `face` shapes a run of `properties`, made on first use.
    size_t PlanFor(int face, const hb_segment_properties_t& properties) const;
    /// Puts code points [first, end) in the buffer, their clusters less `base`.
    void Fill(size_t first, size_t end, uint32_t base) const;
    /// Shapes what the buffer holds by plan `plan` and appends the glyphs, their clusters plus `base`.
    void ShapeFilled(size_t plan, uint32_t base, std::vector<ShapedGlyph>& glyphs) const;
    /// Appends the glyphs of code points [first, end) of a run shaped by `plan`, piece by piece, from the table
    /// where it can.
    void ShapeByWords(size_t first, size_t end, size_t plan, std::vector<ShapedGlyph>& glyphs) const;

    Font font;
    // Working storage kept from one call to the next.
    mutable std::vector<std::pair<size_t, int>> runs;
    mutable std::vector<char32_t> codepoints;
    mutable std::vector<uint32_t> clusters;
    mutable std::unique_ptr<hb_buffer_t, BufferRelease> buffer;
    mutable std::array<signed char, 128> asciiFaces = MakeUnknownFaces();
    mutable std::vector<Plan> plans;
    mutable std::vector<Word> words;
    mutable uint64_t shapings = 0;
    mutable uint64_t clock = 0;
};

/// The code point that starts at `text[at]`, and moves `at` past it.
char32_t DecodeUtf8(std::string_view text, size_t& at);

}  // namespace Engine::Text
