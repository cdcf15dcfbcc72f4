#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Render {

namespace {

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(Clamp01(value) * 255));
}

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

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// JPEG has no alpha: a copy with its colours as they would look over black.
Image OverBlack(const Image& image) {
    Image opaque = image;
    std::span<uint8_t> bytes = opaque.Bytes();
    std::vector<uint8_t> flattened = Premultiplied(bytes);
    std::copy(flattened.begin(), flattened.end(), bytes.begin());
    return opaque;
}

/// A surface that borrows the image's pixels.
Surface Wrap(const Image& image) {
    Vector2Int size = image.Size();
    auto* data = const_cast<uint8_t*>(image.Bytes().data());
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(data, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
}

/// The surface's pixels as straight RGBA; none when they cannot be converted.
std::optional<Image> FromSurface(SDL_Surface* loaded) {
    Surface converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        return std::nullopt;
    }
    Image image({converted->w, converted->h});
    std::span<uint8_t> pixels = image.Bytes();
    for (int y = 0; y < converted->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(converted->pixels) + static_cast<ptrdiff_t>(y) * converted->pitch;
        std::copy_n(row, converted->w * 4, pixels.begin() + static_cast<ptrdiff_t>(y) * converted->w * 4);
    }
    return image;
}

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
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            SetPixel(x, y, fill);
        }
    }
}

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
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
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
        if (marker == 0xD9 || marker == 0xDA) {
            return std::nullopt;
        }
        at += 2 + static_cast<size_t>(big16(at + 2));
    }
    return std::nullopt;
}

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes, int largestSide) {
    const std::optional<Vector2Int> size = DeclaredSize(bytes);
    if (!size || size->x > largestSide || size->y > largestSide) {
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        return std::nullopt;
    }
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

std::vector<uint8_t> Image::EncodeJpeg(int quality) const {
    const Image opaque = OverBlack(*this);
    Surface surface = Wrap(opaque);
    std::vector<uint8_t> encoded;
    SDL_RWops* sink = SDL_AllocRW();
    if (!surface || !sink) {
        SDL_FreeRW(sink);
        throw std::runtime_error(fmt::format("cannot encode a JPEG: {}", SDL_GetError()));
    }
    sink->hidden.unknown.data1 = &encoded;
    sink->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1);
        const auto* from = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), from, from + size * count);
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

struct Texture::Gpu {
    GLuint name = 0;
    Vector2Int size;
    TextureOptions options;
    bool staleMipmaps = false;

    Gpu() = default;
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu() { glDeleteTextures(1, &name); }
};

Texture::Texture(Vector2Int size, std::span<const uint8_t> pixels, TextureOptions options) {
    auto expected = static_cast<size_t>(size.x) * size.y * BytesPerPixel(options.format);
    if (size.x <= 0 || size.y <= 0 || (!pixels.empty() && pixels.size() != expected)) {
        throw std::invalid_argument(fmt::format("texture pixels do not fill {}x{}", size.x, size.y));
    }
    std::vector<uint8_t> stored;
    if (options.format == TextureFormat::Rgba && !pixels.empty()) {
        stored = Premultiplied(pixels);
    } else {
        stored.assign(pixels.begin(), pixels.end());
    }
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

Texture::Texture(const Image& image, TextureOptions options)
    : Texture(image.Size(), image.Bytes(),
              {TextureFormat::Rgba, options.mipmaps, options.repeat, options.deepestMipmap}) {}

Texture Texture::Load(const std::filesystem::path& path, TextureOptions options) {
    return Texture(Image::Load(path), options);
}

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
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, std::max(options.deepestMipmap, 0));
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return texture;
}

void Texture::Update(Vector2Int origin, Vector2Int size, std::span<const uint8_t> pixels) {
    const TextureOptions& options = gpu->options;
    auto expected = static_cast<size_t>(size.x) * size.y * BytesPerPixel(options.format);
    Vector2Int end = origin + size;
    if (origin.x < 0 || origin.y < 0 || end.x > gpu->size.x || end.y > gpu->size.y || pixels.size() != expected) {
        throw std::invalid_argument("a texture update must lie inside the texture and fill its rectangle");
    }
    std::vector<uint8_t> premultiplied;
    if (options.format == TextureFormat::Rgba) {
        premultiplied = Premultiplied(pixels);
        pixels = premultiplied;
    }
    glBindTexture(GL_TEXTURE_2D, gpu->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, PixelFormat(options.format), GL_UNSIGNED_BYTE,
                    pixels.data());
    gpu->staleMipmaps = options.mipmaps;
}

Texture Texture::Enlarged(Vector2Int size) const {
    const Vector2Int old = Size();
    if (size.x < old.x || size.y < old.y) {
        throw std::invalid_argument("an enlarged texture cannot be smaller");
    }
    Texture larger(size, {}, gpu->options);
    // The old pixels are read through a framebuffer of their own; whatever the caller was drawing to stays bound.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu->name, 0);
    glBindTexture(GL_TEXTURE_2D, larger.gpu->name);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, old.x, old.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &framebuffer);
    larger.gpu->staleMipmaps = gpu->options.mipmaps;
    return larger;
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, gpu->name);
    if (gpu->staleMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        gpu->staleMipmaps = false;
    }
}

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
