/*
 * Opens each font file twice, in FreeType for glyph lookup, measures and rendering, and in
 * HarfBuzz for shaping. List order is fall-back order, and a face number is an index into that
 * list. Copies of a Font share one set of open faces, which is closed when the last copy goes.
 */
#include "engine/text/Font.h"

#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fmt/format.h>
#include <hb-ot.h>
#include <hb.h>

#include <stdexcept>
#include <vector>

namespace Engine::Text {

struct Font::Faces {
    FT_Library library = nullptr;
    std::vector<Detail::FontFace> list;

    Faces() {
        if (FT_Init_FreeType(&library) != 0) {
            throw std::runtime_error("FreeType does not start");
        }
    }
    Faces(const Faces&) = delete;
    // Faces go before the library, because closing FreeType also destroys the faces still open in
    // it.
    ~Faces() {
        for (Detail::FontFace& face : list) {
            hb_font_destroy(face.shaping);
            FT_Done_Face(face.face);
        }
        FT_Done_FreeType(library);
    }
};

Font Font::Load(std::span<const std::filesystem::path> files) {
    if (files.empty()) {
        throw std::invalid_argument("a font needs at least one face");
    }
    Font font;
    font.faces = std::make_shared<Faces>();
    for (const std::filesystem::path& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(font.faces->library, file.c_str(), 0, &face) != 0) {
            throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
        }
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
        if (!blob) {
            FT_Done_Face(face);
            throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
        }
        // Both libraries open face 0 of the file, so a glyph number from shaping means the same
        // glyph in FreeType, even in a collection.
        hb_face_t* shapingFace = hb_face_create(blob, 0);
        // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so the
        // local references can be dropped.
        hb_blob_destroy(blob);
        hb_font_t* shaping = hb_font_create(shapingFace);
        hb_face_destroy(shapingFace);
        auto unitsPerEm = static_cast<int>(face->units_per_EM > 0 ? face->units_per_EM : 1000);
        hb_font_set_scale(shaping, unitsPerEm, unitsPerEm);
        font.faces->list.push_back({face, shaping, static_cast<float>(unitsPerEm)});
    }
    return font;
}

Font Font::LoadDefault() {
    std::vector<std::filesystem::path> files(DEFAULT_FONT_FILES.begin(), DEFAULT_FONT_FILES.end());
    return Load(files);
}

int Font::FaceCount() const {
    return faces ? static_cast<int>(faces->list.size()) : 0;
}

// FreeType returns index 0 for a character the face lacks.
bool Font::HasGlyph(int face, char32_t codepoint) const {
    return FT_Get_Char_Index(faces->list.at(face).face, codepoint) != 0;
}

int Font::FaceFor(char32_t codepoint) const {
    for (int face = 0; face < FaceCount(); ++face) {
        if (HasGlyph(face, codepoint)) {
            return face;
        }
    }
    return 0;
}

// Face measures are in font units: with 1000 units per em, size 20 gives a scale of 0.02, so a
// descender of -250 becomes 5 pixels.
LineMetrics Font::Metrics(float size) const {
    const Detail::FontFace& first = Face(0);
    float scale = size / first.unitsPerEm;
    FT_Face face = first.face;
    return {face->ascender * scale, -face->descender * scale, face->height * scale};
}

const Detail::FontFace& Font::Face(int index) const {
    return faces->list.at(index);
}

}  // namespace Engine::Text
