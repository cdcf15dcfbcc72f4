/*
 * Turns image files, encoded bytes and raw pixels into OpenGL ES textures, and writes images back
 * out as PNG or JPEG. An Image keeps straight RGBA bytes on the CPU; colour is multiplied by its
 * alpha on the way to the GPU, so what a texture samples is premultiplied. Mipmaps come either
 * from the GPU, when Adopt is asked for them, or from a MipChain averaged on the CPU beforehand.
 * Both routes end in Adopt, which sets the sampling state and hands the GL name to a shared Gpu
 * record. Update marks mipmaps it cannot patch itself, and the next Bind rebuilds them, so GL
 * calls here need the context current.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace Engine::Render {

namespace {

// Rounds to the nearest byte instead of cutting off: 0.5 gives 127.5 and so 128. A byte read as
// value / 255 comes back as the same byte.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(Clamp01(value) * 255));
}

// Scales each colour by its alpha with rounding and leaves the alpha byte alone: 200 at alpha 128
// is (25600 + 127) / 255 = 100. Alpha 255 changes nothing, and alpha 0 turns every colour to 0.
std::vector<uint8_t> Premultiplied(std::span<const uint8_t> pixels) {
    std::vector<uint8_t> result(pixels.begin(), pixels.end());
    for (size_t index = 0; index + 3 < result.size(); index += 4) {
        unsigned alpha = result[index + 3];
        for (size_t channel = 0; channel < 3; ++channel) {
            result[index + channel] = static_cast<uint8_t>((result[index + channel] * alpha + 127) / 255);
        }
    }
    return result;
}

/// The next mipmap level of premultiplied RGBA pixels of `size`: each texel the mean of the (up to) four it covers,
/// as the GPU's own mipmaps average them. An odd last row or column is taken twice.
std::vector<uint8_t> Halved(std::span<const uint8_t> pixels, Vector2Int size) {
    // Sides round down and stop at 1, as LevelSize has them: 5x1 becomes 2x1, and the fifth column
    // goes into no texel.
    const Vector2Int half{std::max(size.x / 2, 1), std::max(size.y / 2, 1)};
    std::vector<uint8_t> result(static_cast<size_t>(half.x) * half.y * 4);
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    for (int y = 0; y < half.y; ++y) {
        const uint8_t* top = pixels.data() + static_cast<size_t>(2 * y) * rowBytes;
        // Only a height of 1 has no second row here; the first then counts twice, so the sum still
        // has four terms. `right` does the same for a width of 1.
        const uint8_t* bottom = 2 * y + 1 < size.y ? top + rowBytes : top;
        uint8_t* out = result.data() + static_cast<size_t>(y) * half.x * 4;
        for (int x = 0; x < half.x; ++x) {
            const size_t left = static_cast<size_t>(2 * x) * 4;
            const size_t right = 2 * x + 1 < size.x ? left + 4 : left;
            for (size_t channel = 0; channel < 4; ++channel) {
                const unsigned sum =
                    top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
                // Adding 2 rounds to the nearest: a sum of 7 gives 2, not 1. Four times 255 still
                // gives 255.
                out[static_cast<size_t>(x) * 4 + channel] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return result;
}

/// How many levels below the picture a texture of `size` has, down to `deepest`.
int LevelsBelow(Vector2Int size, int deepest) {
    // The larger side decides, as a chain goes on until both sides are 1: 256x16 allows 8 levels,
    // 1080 wide allows 10. The larger side must be at least 1, or the clamp's upper bound falls
    // below its lower one.
    const int largest = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) - 1;
    return std::clamp(deepest, 0, largest);
}

// Matches halving `level` times with rounding down, so sizes agree with Halved and with what GL
// expects of each level: 20x3 at level 2 is 5x1.
Vector2Int LevelSize(Vector2Int size, int level) {
    return {std::max(size.x >> level, 1), std::max(size.y >> level, 1)};
}

// For a surface made by Wrap this frees the surface alone, since SDL leaves pixels it was lent to
// their owner.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// JPEG has no alpha: a copy with its colours as they would look over black.
Image OverBlack(const Image& image) {
    Image opaque = image;
    std::span<uint8_t> bytes = opaque.Bytes();
    // The flattened colours go back into the copy, so the caller's image keeps its own. Alpha
    // bytes stay as they were; the JPEG encoder drops them.
    std::vector<uint8_t> flattened = Premultiplied(bytes);
    std::copy(flattened.begin(), flattened.end(), bytes.begin());
    return opaque;
}

/// A surface that borrows the image's pixels.
Surface Wrap(const Image& image) {
    Vector2Int size = image.Size();
    // SDL wants a mutable pointer, but the savers below only read through it. The image must
    // outlive the surface, which is why callers declare the image first: locals are destroyed in
    // reverse order.
    auto* data = const_cast<uint8_t*>(image.Bytes().data());
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(data, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
}

/// The surface's pixels as straight RGBA; none when they cannot be converted.
std::optional<Image> FromSurface(SDL_Surface* loaded) {
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, the layout Image uses.
    // `loaded` stays the caller's to free.
    Surface converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        return std::nullopt;
    }
    Image image({converted->w, converted->h});
    std::span<uint8_t> pixels = image.Bytes();
    for (int y = 0; y < converted->h; ++y) {
        // SDL may pad its rows, so `pitch` can exceed width * 4 while the image's rows are packed;
        // one copy of the whole block would shear the picture.
        const auto* row = static_cast<const uint8_t*>(converted->pixels) + static_cast<ptrdiff_t>(y) * converted->pitch;
        std::copy_n(row, converted->w * 4, pixels.begin() + static_cast<ptrdiff_t>(y) * converted->w * 4);
    }
    return image;
}

// Must stay paired with InternalFormat and BytesPerPixel: ES 3.0 accepts only certain
// combinations, and the upload reads as many bytes as this format implies.
GLenum PixelFormat(TextureFormat format) {
    return format == TextureFormat::Rgba ? GL_RGBA : GL_RG;
}

GLenum InternalFormat(TextureFormat format) {
    return format == TextureFormat::Rgba ? GL_RGBA8 : GL_RG8;
}

}  // namespace

Image::Image(Vector2Int size, Color fill) : size(size), pixels(static_cast<size_t>(size.x) * size.y * 4) {
    if (size.x < 0 || size.y < 0) {
        throw std::invalid_argument("an image cannot have a negative size");
    }
    // The pixels start as zero bytes, which is transparent; any other fill is converted once and repeated, since a
    // decoded picture is made this way before its rows are copied in.
    const std::array<uint8_t, 4> bytes{ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    if (bytes != std::array<uint8_t, 4>{}) {
        for (size_t index = 0; index < pixels.size(); index += 4) {
            std::copy(bytes.begin(), bytes.end(), pixels.begin() + static_cast<ptrdiff_t>(index));
        }
    }
}

// The two failures come from different libraries, so each reports its own error text. The result
// is moved out of the optional to spare a copy of the pixels.
Image Image::Load(const std::filesystem::path& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        throw std::runtime_error(fmt::format("cannot read the image {}: {}", path.string(), IMG_GetError()));
    }
    std::optional<Image> image = FromSurface(loaded.get());
    if (!image) {
        throw std::runtime_error(fmt::format("cannot convert the image {}: {}", path.string(), SDL_GetError()));
    }
    return std::move(*image);
}

// Reads the size from the header alone, without decoding a pixel. Anything but a PNG or JPEG, a
// zero side, or a header cut short gives none.
std::optional<Vector2Int> Image::DeclaredSize(std::span<const uint8_t> bytes) {
    const auto big16 = [&](size_t at) { return bytes[at] << 8 | bytes[at + 1]; };
    const auto big32 = [&](size_t at) {
        return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
               static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    static constexpr uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature, then the header chunk's length and type, then its width and height.
    if (bytes.size() >= 24 && std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), bytes.begin()) &&
        std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) {
        const uint32_t width = big32(16);
        const uint32_t height = big32(20);
        // A side above INT32_MAX would turn negative in the cast to int.
        if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
            return std::nullopt;
        }
        return Vector2Int{static_cast<int>(width), static_cast<int>(height)};
    }
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        return std::nullopt;
    }
    // JPEG: segments up to the first start of frame, which holds the height and the width.
    size_t at = 2;
    // Four bytes are needed at each step: 0xFF, the marker, and the two bytes of the segment's
    // length.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const uint8_t marker = bytes[at + 1];
        // A marker may be preceded by extra 0xFF fill bytes; stepping by one makes the last of
        // them the start of the marker.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length after them, so reading one would misplace
        // every later step.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        // 0xC4, 0xC8 and 0xCC lie in the range of the frame markers but are not frames: Huffman
        // tables, a reserved code and arithmetic coding settings.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From `at`: marker 2 bytes, length 2, sample precision 1, then height at 5 and width
            // at 7, ending at 9. JPEG puts the height first.
            if (at + 9 > bytes.size()) {
                return std::nullopt;
            }
            const int height = big16(at + 5);
            const int width = big16(at + 7);
            if (width == 0 || height == 0) {
                return std::nullopt;
            }
            return Vector2Int{width, height};
        }
        // The end of the image or the start of its scan data came before any frame header, and
        // scan data cannot be walked as segments.
        if (marker == 0xD9 || marker == 0xDA) {
            return std::nullopt;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20. The added 2 also keeps the loop moving when the length is 0.
        at += 2 + static_cast<size_t>(big16(at + 2));
    }
    return std::nullopt;
}

// Checks the declared size before the decoder allocates anything, so a small file claiming a huge
// picture is turned away early. The limit is inclusive: with 4096, 4096x4096 passes and 4097x1
// does not.
std::optional<Image> Image::Decode(std::span<const uint8_t> bytes, int largestSide) {
    const std::optional<Vector2Int> size = DeclaredSize(bytes);
    if (!size || size->x > largestSide || size->y > largestSide) {
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        return std::nullopt;
    }
    // DeclaredSize gave a size, so the bytes are not empty and begin with one of two signatures;
    // the first byte tells them apart.
    const bool png = bytes[0] == 0x89;
    // IMG_LoadTyped_RW takes the stream and closes it.
    Surface loaded(IMG_LoadTyped_RW(source, 1, png ? "PNG" : "JPG"));
    // The decoder reads the whole stream: what it made must be what the header declared.
    if (!loaded || loaded->w != size->x || loaded->h != size->y) {
        return std::nullopt;
    }
    return FromSurface(loaded.get());
}

Color Image::Pixel(int x, int y) const {
    // Rows are packed, four bytes a pixel: in an image 10 wide, (3, 2) starts at byte 92. An
    // offset past the buffer throws std::out_of_range.
    const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * size.x + x) * 4);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
    uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * size.x + x) * 4);
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

// Straight alpha is what PNG stores, so the pixels go out as they are, without a copy.
void Image::SavePng(const std::filesystem::path& path) const {
    Surface surface = Wrap(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write the image {}: {}", path.string(), IMG_GetError()));
    }
}

void Image::SaveJpeg(const std::filesystem::path& path, int quality) const {
    const Image opaque = OverBlack(*this);
    Surface surface = Wrap(opaque);
    if (!surface || IMG_SaveJPG(surface.get(), path.c_str(), std::clamp(quality, 0, 100)) != 0) {
        throw std::runtime_error(fmt::format("cannot write the image {}: {}", path.string(), IMG_GetError()));
    }
}

// Encodes into memory through an SDL stream whose write callback appends to `encoded`. A failure
// throws, so a returned vector is a finished JPEG.
std::vector<uint8_t> Image::EncodeJpeg(int quality) const {
    const Image opaque = OverBlack(*this);
    Surface surface = Wrap(opaque);
    std::vector<uint8_t> encoded;
    SDL_RWops* sink = SDL_AllocRW();
    if (!surface || !sink) {
        SDL_FreeRW(sink);
        throw std::runtime_error(fmt::format("cannot encode a JPEG: {}", SDL_GetError()));
    }
    // SDL takes plain function pointers, so the lambdas cannot capture; the vector's address
    // travels in the stream's own data. `encoded` must stay in place until the encoder has closed
    // the stream.
    sink->hidden.unknown.data1 = &encoded;
    sink->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1);
        const auto* from = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), from, from + size * count);
        // SDL counts whole objects here, not bytes; returning fewer than `count` would signal a
        // failed write.
        return count;
    };
    sink->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    // The encoder closes the sink, which frees it.
    if (IMG_SaveJPG_RW(surface.get(), sink, 1, std::clamp(quality, 0, 100)) != 0) {
        throw std::runtime_error(fmt::format("cannot encode a JPEG: {}", IMG_GetError()));
    }
    return encoded;
}

int BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::Rgba ? 4 : 2;
}

// The GL texture and what is known about it, held through a shared pointer: the name is deleted
// when the last holder lets go, which must happen while the context is current. `staleMipmaps` is
// set by Update and cleared by Bind.
struct Texture::Gpu {
    GLuint name = 0;
    Vector2Int size;
    TextureOptions options;
    bool staleMipmaps = false;

    /// The mipmap levels below the picture itself that are made and sampled.
    int Levels() const { return options.mipmaps ? LevelsBelow(size, options.deepestMipmap) : 0; }

    Gpu() = default;
    // A copy would delete the same GL name a second time.
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu() { glDeleteTextures(1, &name); }
};

// Empty `pixels` ask for a blank texture; otherwise they must fill it exactly. Given pixels with
// mipmaps get their lower levels from the GPU, in Adopt.
Texture::Texture(Vector2Int size, std::span<const uint8_t> pixels, TextureOptions options) {
    auto expected = static_cast<size_t>(size.x) * size.y * BytesPerPixel(options.format);
    if (size.x <= 0 || size.y <= 0 || (!pixels.empty() && pixels.size() != expected)) {
        throw std::invalid_argument(fmt::format("texture pixels do not fill {}x{}", size.x, size.y));
    }
    if (pixels.empty() && options.mipmaps && options.format == TextureFormat::Rgba) {
        // A blank texture's mipmaps are as blank: given so, they cost less than made.
        MipChain blank;
        blank.size = size;
        // The level count includes the picture itself: 4x2 with no tighter limit gives 4x2, 2x1
        // and 1x1, or 32, 8 and 4 zero bytes.
        for (int level = 0; level <= LevelsBelow(size, options.deepestMipmap); ++level) {
            const Vector2Int levelSize = LevelSize(size, level);
            blank.levels.emplace_back(static_cast<size_t>(levelSize.x) * levelSize.y * 4);
        }
        *this = Texture(blank, options);
        return;
    }
    std::vector<uint8_t> stored;
    // Two-channel pixels have no alpha to multiply by and are stored as given.
    if (options.format == TextureFormat::Rgba && !pixels.empty()) {
        stored = Premultiplied(pixels);
    } else {
        stored.assign(pixels.begin(), pixels.end());
    }
    // Zeros are uploaded explicitly, because glTexImage2D with a null pointer leaves the contents
    // undefined.
    if (stored.empty()) {
        stored.resize(expected);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(InternalFormat(options.format)), size.x, size.y, 0,
                 PixelFormat(options.format), GL_UNSIGNED_BYTE, stored.data());
    *this = Adopt(name, size, options);
}

// Does the costly averaging on the CPU, leaving only uploads to the Texture constructor that takes
// the chain. An empty image yields a chain without levels, which that constructor rejects.
MipChain MipChain::Of(const Image& image, int deepestMipmap) {
    MipChain chain;
    chain.size = image.Size();
    if (image.Empty()) {
        return chain;
    }
    // Multiplying before averaging weights each colour by its alpha, so hidden colours of
    // transparent texels do not bleed into the edges at smaller levels.
    chain.levels.push_back(Premultiplied(image.Bytes()));
    const int levels = LevelsBelow(chain.size, deepestMipmap);
    for (int level = 1; level <= levels; ++level) {
        // Each level is made from the one above it, hence that one's size: 8x2 leads to 4x1, 2x1
        // and 1x1.
        chain.levels.push_back(Halved(chain.levels.back(), LevelSize(chain.size, level - 1)));
    }
    return chain;
}

Texture::Texture(const MipChain& chain, TextureOptions options) {
    const Vector2Int size = chain.size;
    if (size.x <= 0 || size.y <= 0 || chain.levels.empty()) {
        throw std::invalid_argument("a texture needs a picture");
    }
    // The chain settles the format, whether there are mipmaps and how deep they go, whatever the
    // caller passed; `repeat` stays the caller's choice.
    options.format = TextureFormat::Rgba;
    options.mipmaps = chain.levels.size() > 1;
    options.deepestMipmap = static_cast<int>(chain.levels.size()) - 1;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (size_t level = 0; level < chain.levels.size(); ++level) {
        const Vector2Int levelSize = LevelSize(size, static_cast<int>(level));
        if (chain.levels[level].size() != static_cast<size_t>(levelSize.x) * levelSize.y * 4) {
            // No Gpu owns the name yet, so it has to be deleted by hand before throwing.
            glDeleteTextures(1, &name);
            throw std::invalid_argument(
                fmt::format("mipmap level {} does not fill {}x{}", level, levelSize.x, levelSize.y));
        }
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), static_cast<GLint>(InternalFormat(options.format)),
                     levelSize.x, levelSize.y, 0, PixelFormat(options.format), GL_UNSIGNED_BYTE,
                     chain.levels[level].data());
    }
    TextureOptions given = options;
    // With mipmaps on, Adopt would have the GPU generate them over the levels just uploaded. The
    // true options are put back afterwards, so that Update knows which levels exist.
    given.mipmaps = false;
    *this = Adopt(name, size, given);
    gpu->options = options;
    if (options.mipmaps) {
        // Acts on the texture Adopt left bound. Without the cap, a chain that stops short of 1x1
        // would be incomplete to GL and would not sample as a picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, options.deepestMipmap);
    }
}

// The format is fixed because an Image has four bytes a pixel, whatever `options` says.
Texture::Texture(const Image& image, TextureOptions options)
    : Texture(image.Size(), image.Bytes(),
              {TextureFormat::Rgba, options.mipmaps, options.repeat, options.deepestMipmap}) {}

Texture Texture::Load(const std::filesystem::path& path, TextureOptions options) {
    return Texture(Image::Load(path), options);
}

// Takes over an existing GL texture: from here on its Gpu deletes the name. The top level must
// already have its pixels if mipmaps are asked for, and the texture is left bound.
Texture Texture::Adopt(uint32_t name, Vector2Int size, TextureOptions options) {
    Texture texture;
    texture.gpu = std::make_shared<Gpu>();
    texture.gpu->name = name;
    texture.gpu->size = size;
    texture.gpu->options = options;
    glBindTexture(GL_TEXTURE_2D, name);
    GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (options.mipmaps) {
        // The cap comes before the generation, which then stops there: 256x256 with a deepest
        // level of 3 gets 128, 64 and 32.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, std::max(options.deepestMipmap, 0));
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return texture;
}

// Replaces a rectangle of an existing texture, which must not be a default-made one. Pixels are
// straight, as for the constructor, and must match the texture's format.
void Texture::Update(Vector2Int origin, Vector2Int size, std::span<const uint8_t> pixels) {
    const TextureOptions& options = gpu->options;
    auto expected = static_cast<size_t>(size.x) * size.y * BytesPerPixel(options.format);
    Vector2Int end = origin + size;
    if (origin.x < 0 || origin.y < 0 || end.x > gpu->size.x || end.y > gpu->size.y || pixels.size() != expected) {
        throw std::invalid_argument("a texture update must lie inside the texture and fill its rectangle");
    }
    // Declared outside the branch because `pixels` is pointed at it and read until the end of the
    // method.
    std::vector<uint8_t> premultiplied;
    if (options.format == TextureFormat::Rgba) {
        premultiplied = Premultiplied(pixels);
        pixels = premultiplied;
    }
    glBindTexture(GL_TEXTURE_2D, gpu->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, PixelFormat(options.format), GL_UNSIGNED_BYTE,
                    pixels.data());
    const int levels = gpu->Levels();
    // One texel of the deepest level covers `unit` pixels a side: 8 for three levels. A 16x8
    // rectangle at (8, 24) then maps to exactly 2x1 texels at (1, 3), sharing none with its
    // surroundings.
    const int unit = 1 << levels;
    const bool aligned = origin.x % unit == 0 && origin.y % unit == 0 && size.x % unit == 0 && size.y % unit == 0;
    if (levels == 0 || options.format != TextureFormat::Rgba || !aligned) {
        // An earlier mark is kept, and a texture without mipmaps never gains one. Several such
        // updates before a Bind cost a single rebuild.
        gpu->staleMipmaps = gpu->staleMipmaps || options.mipmaps;
        return;
    }
    // A rectangle on whole texels of the deepest level has mipmaps of its own: they are made from its pixels alone,
    // and the rest of the texture's levels stay as they are.
    std::vector<uint8_t> level(pixels.begin(), pixels.end());
    for (int depth = 1; depth <= levels; ++depth) {
        level = Halved(level, LevelSize(size, depth - 1));
        glTexSubImage2D(GL_TEXTURE_2D, depth, origin.x >> depth, origin.y >> depth, size.x >> depth, size.y >> depth,
                        PixelFormat(options.format), GL_UNSIGNED_BYTE, level.data());
    }
}

void Texture::Bind() const {
    // Binding comes first, since glGenerateMipmap works on the bound texture. Code that binds
    // Name() itself skips the rebuild and may sample old levels.
    glBindTexture(GL_TEXTURE_2D, gpu->name);
    if (gpu->staleMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        gpu->staleMipmaps = false;
    }
}

// A default-made texture has no Gpu; it reports 0x0 here, Rgba from Format, and from Name 0, which
// is GL's name for no texture.
Vector2Int Texture::Size() const {
    return gpu ? gpu->size : Vector2Int{0, 0};
}

TextureFormat Texture::Format() const {
    return gpu ? gpu->options.format : TextureFormat::Rgba;
}

uint32_t Texture::Name() const {
    return gpu ? gpu->name : 0;
}

}  // namespace Engine::Render
