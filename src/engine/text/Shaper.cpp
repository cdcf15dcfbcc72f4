#include "engine/text/Shaper.h"

#include "engine/text/FontFace.h"

#include <hb.h>

namespace Engine::Text {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Characters that take the face of the run around them rather than starting a run of their own.
bool JoinsRun(char32_t codepoint) {
    return codepoint == U' ' || codepoint == 0x00A0 || (codepoint >= 0x0300 && codepoint <= 0x036F) ||
           codepoint == 0x200D || (codepoint >= 0xFE00 && codepoint <= 0xFE0F);
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& at) {
    auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
    unsigned lead = byte(at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return REPLACEMENT;
    }
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        unsigned next = byte(at + index);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return REPLACEMENT;
        }
        codepoint = codepoint << 6 | (next & 0x3F);
    }
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    at += length;
    bool valid = codepoint >= SMALLEST[length] && codepoint <= 0x10FFFF && (codepoint < 0xD800 || codepoint > 0xDFFF);
    return valid ? codepoint : REPLACEMENT;
}

Shaper::Shaper(Font font) : font(std::move(font)) {}

Shaper::~Shaper() = default;
Shaper::Shaper(Shaper&&) noexcept = default;
Shaper& Shaper::operator=(Shaper&&) noexcept = default;

void Shaper::BufferRelease::operator()(hb_buffer_t* buffer) const {
    hb_buffer_destroy(buffer);
}

std::vector<ShapedGlyph> Shaper::Shape(std::string_view text) const {
    std::vector<ShapedGlyph> glyphs;
    Shape(text, glyphs);
    return glyphs;
}

void Shaper::Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) const {
    glyphs.clear();
    // Runs of one face: where each starts, and its face.
    runs.clear();
    codepoints.clear();
    clusters.clear();
    for (size_t at = 0; at < text.size();) {
        size_t start = at;
        char32_t codepoint = DecodeUtf8(text, at);
        codepoints.push_back(codepoint);
        clusters.push_back(static_cast<uint32_t>(start));
        int face = font.FaceFor(codepoint);
        if (!runs.empty() &&
            (face == runs.back().second || (JoinsRun(codepoint) && font.HasGlyph(runs.back().second, codepoint)))) {
            continue;
        }
        runs.emplace_back(codepoints.size() - 1, face);
    }

    if (!buffer) {
        buffer.reset(hb_buffer_create());
    }
    for (size_t run = 0; run < runs.size(); ++run) {
        auto [first, face] = runs[run];
        size_t end = run + 1 < runs.size() ? runs[run + 1].first : codepoints.size();
        // Clearing keeps the buffer's room.
        hb_buffer_clear_contents(buffer.get());
        // Code points, not the raw bytes, so that bad UTF-8 shapes as U+FFFD; clusters still count bytes.
        for (size_t index = first; index < end; ++index) {
            hb_buffer_add(buffer.get(), codepoints[index], clusters[index]);
        }
        hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        hb_buffer_guess_segment_properties(buffer.get());
        const Detail::FontFace& shapingFace = font.Face(face);
        hb_shape(shapingFace.shaping, buffer.get(), nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        float em = 1 / shapingFace.unitsPerEm;
        for (unsigned index = 0; index < count; ++index) {
            glyphs.push_back({face, infos[index].codepoint, infos[index].cluster,
                              Vector2{positions[index].x_offset, positions[index].y_offset} * em,
                              static_cast<float>(positions[index].x_advance) * em});
        }
    }
}

}  // namespace Engine::Text
