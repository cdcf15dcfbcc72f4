#pragma once

#include <cstdint>

struct FT_FaceRec_;
struct hb_font_t;

/// One face of a font as the text code's FreeType and HarfBuzz files see it. Nothing outside engine/text uses it.
namespace Engine::Text::Detail {

struct FontFace {
    FT_FaceRec_* face = nullptr;
    /// Shapes at a scale of one unit per font unit; positions scale with size since glyphs are not hinted.
    hb_font_t* shaping = nullptr;
    float unitsPerEm = 1000;
};

}  // namespace Engine::Text::Detail
