#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Render {
namespace {

TEST(ImageDecode, ReadsTheSizeFromTheHeaderAndDecodesOnlyPngAndJpegWithinTheBound) {
    const Image picture({37, 21}, Color::Hex(0xF5515F));
    const std::vector<uint8_t> jpeg = picture.EncodeJpeg();
    ASSERT_EQ(Image::DeclaredSize(jpeg), (Vector2Int{37, 21}));
    const std::optional<Image> decoded = Image::Decode(jpeg, 64);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), (Vector2Int{37, 21}));
    EXPECT_NEAR(decoded->Pixel(18, 10).r, Color::Hex(0xF5515F).r, 0.05f);
    // A side past the bound is refused before decoding, either way round.
    EXPECT_FALSE(Image::Decode(jpeg, 36));
    EXPECT_FALSE(Image::Decode(Image({5, 40}).EncodeJpeg(), 39));

    // A PNG header that declares a huge picture is refused without decoding the rest.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                'I',  'H', 'D', 'R', 0,    1,    0,    0,    0, 1, 0, 0};
    EXPECT_EQ(Image::DeclaredSize(png), (Vector2Int{65536, 65536}));
    EXPECT_FALSE(Image::Decode(png, 4096));

    for (const std::string text : {"", "GIF89a", "BM6", "\xFF\xD8", "\x89PNG\r\n\x1A\n"}) {
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        EXPECT_FALSE(Image::DeclaredSize(bytes)) << text;
        EXPECT_FALSE(Image::Decode(bytes, 4096)) << text;
    }
    // A JPEG cut short after its frame header declares a size but does not decode.
    std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(jpeg.size() / 3));
    EXPECT_TRUE(Image::DeclaredSize(cut));
    EXPECT_FALSE(Image::Decode(cut, 64));
}

}  // namespace
}  // namespace Engine::Render
