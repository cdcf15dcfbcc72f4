#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

/// Pictures on the CPU and on the GPU.
///
/// Alpha: an `Image` holds straight (not premultiplied) RGBA, as files do. A colour `Texture` holds premultiplied
/// RGBA: it premultiplies what it is given, and the renderer blends with (one, one minus source alpha). A two-channel
/// texture holds coverage (glyph atlases), which is no colour and is stored as given.
namespace Engine::Render {

/// RGBA pixels, 8 bits a channel, rows from the top.
class Image {
public:
    Image() = default;
    Image(Vector2Int size, Color fill = TRANSPARENT);

    /// Reads a PNG or JPEG file; throws std::runtime_error naming the file when it cannot.
    static Image Load(const std::filesystem::path& path);
    /// The width and height that PNG or JPEG bytes declare in their header, read without decoding them; none for
    /// any other data. Lets a caller refuse a picture too large to decode before it costs the memory.
    static std::optional<Vector2Int> DeclaredSize(std::span<const uint8_t> bytes);
    /// Decodes PNG or JPEG bytes, and no other format; none when they are neither, do not decode, or declare more
    /// than `largestSide` pixels on a side. Safe on any thread.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes, int largestSide);

    Vector2Int Size() const { return size; }
    bool Empty() const { return pixels.empty(); }
    std::span<uint8_t> Bytes() { return pixels; }
    std::span<const uint8_t> Bytes() const { return pixels; }
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Both throw std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& path) const;
    /// `quality` from 0 to 100. JPEG has no alpha: the pixels are written as if over black.
    void SaveJpeg(const std::filesystem::path& path, int quality = 90) const;
    /// The same picture as JPEG bytes in memory; throws std::runtime_error when it cannot be encoded.
    std::vector<uint8_t> EncodeJpeg(int quality = 90) const;

private:
    Vector2Int size{0, 0};
    std::vector<uint8_t> pixels;
};

enum class TextureFormat {
    Rgba,
    /// Two coverage channels (red and green) of 8 bits, for glyph atlases.
    Coverage,
};

struct TextureOptions {
    TextureFormat format = TextureFormat::Rgba;
    /// Mipmaps keep art smooth when it is drawn smaller than it is; atlases updated piece by piece go without.
    bool mipmaps = true;
    bool repeat = false;
    /// The smallest mipmap level that is made and sampled. An atlas stops where its padding no longer keeps
    /// neighbours apart.
    int deepestMipmap = 1000;
};

/// A picture's pixels premultiplied, with its mipmap levels (each half the one before, down to 1 pixel or the
/// deepest level asked), ready for a texture to take as they are. Made on any thread, so that a picture read ahead
/// costs its drawing thread no more than the copy to the GPU.
struct MipChain {
    Vector2Int size{0, 0};
    /// The picture itself first.
    std::vector<std::vector<uint8_t>> levels;

    static MipChain Of(const Image& image, int deepestMipmap = 1000);
};

/// A texture on the GPU. Copies share it; it is freed with the last copy, which needs the context current.
class Texture {
public:
    Texture() = default;
    /// Straight RGBA (premultiplied here), or two bytes a pixel for `Coverage`. Empty `pixels` leave it blank.
    Texture(Vector2Int size, std::span<const uint8_t> pixels, TextureOptions options = {});
    explicit Texture(const Image& image, TextureOptions options = {});
    /// An RGBA texture with the chain's levels as its mipmaps, or with no mipmaps when the chain has one level.
    explicit Texture(const MipChain& chain, TextureOptions options = {});
    static Texture Load(const std::filesystem::path& path, TextureOptions options = {});
    /// Adopts a texture made elsewhere (a render target's); the handle deletes it.
    static Texture Adopt(uint32_t name, Vector2Int size, TextureOptions options);

    /// Replaces a rectangle of pixels, in the texture's own format. An RGBA rectangle whose corners lie on whole texels
    /// of the deepest mipmap level gets its mipmaps at once, made from its own pixels; otherwise the mipmaps, when
    /// there are any, are remade whole once when the texture is next bound, so that many updates cost one remake.
    void Update(Vector2Int origin, Vector2Int size, std::span<const uint8_t> pixels);
    /// Binds it to the active texture unit for drawing, remaking its mipmaps first when an update left them behind.
    void Bind() const;

    bool Valid() const { return gpu != nullptr; }
    Vector2Int Size() const;
    TextureFormat Format() const;
    uint32_t Name() const;
    const void* Id() const { return gpu.get(); }
    bool operator==(const Texture& other) const { return gpu == other.gpu; }

private:
    struct Gpu;
    std::shared_ptr<Gpu> gpu;
};

/// Bytes a pixel of each format.
int BytesPerPixel(TextureFormat format);

}  // namespace Engine::Render
