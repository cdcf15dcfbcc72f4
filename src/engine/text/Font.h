#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace Engine::Text {

namespace Detail {
struct FontFace;
}

/// The game's font files in fall-back order: a rounded bold face for Latin text, then one for most other scripts,
/// then one for Chinese, Japanese and Korean. They come from the system's font packages.
inline constexpr std::array<std::string_view, 3> DEFAULT_FONT_FILES{
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
};

/// Vertical measures of a font at one size, in pixels; y grows downwards, so the descender is positive.
struct LineMetrics {
    float ascender = 0;
    float descender = 0;
    /// From one baseline to the next.
    float lineHeight = 0;
};

/// A chain of faces: each character is drawn with the first face that has it, so names and chat in any script show.
/// Copies share the faces. The first face sets the line measures.
class Font {
public:
    /// Throws std::runtime_error naming the first file that cannot be read.
    static Font Load(std::span<const std::filesystem::path> files);
    static Font LoadDefault();

    int FaceCount() const;
    /// The first face that has `codepoint`; the first face when none has it, so it shows as that face's blank box.
    int FaceFor(char32_t codepoint) const;
    bool HasGlyph(int face, char32_t codepoint) const;
    LineMetrics Metrics(float size) const;

    const Detail::FontFace& Face(int index) const;
    const void* Id() const { return faces.get(); }

private:
    struct Faces;
    std::shared_ptr<Faces> faces;
};

}  // namespace Engine::Text
