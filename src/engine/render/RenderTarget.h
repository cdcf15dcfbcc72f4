#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>

/// An offscreen framebuffer with a colour texture and a depth and stencil buffer, for screenshots and for drawing into
/// a texture. With more than one sample it draws multisampled and resolves into the texture on demand.
namespace Engine::Render {

class RenderTarget {
public:
    /// `samples` is capped at what the driver offers.
    explicit RenderTarget(Vector2Int size, int samples = 1);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Later drawing goes here, until another target or the window's framebuffer is bound.
    void Bind() const;
    static void BindWindow();

    Vector2Int Size() const { return size; }
    int Samples() const { return samples; }
    /// The colour drawn so far, with its multisamples resolved. The texture stays the target's: it holds later frames
    /// once they are resolved.
    Texture Resolve();
    /// What was drawn, top row first, with straight alpha. Binds this target.
    Image ReadPixels();

private:
    Vector2Int size;
    int samples = 1;
    Texture color;
    uint32_t framebuffer = 0;
    uint32_t depthStencil = 0;
    uint32_t multisampleFramebuffer = 0;
    uint32_t multisampleColor = 0;
};

}  // namespace Engine::Render
