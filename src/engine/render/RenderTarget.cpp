/*
 * Gives the renderer an offscreen surface whose result ends up in a texture. With one sample,
 * drawing goes straight into that texture; with more, it goes to multisampled renderbuffers, and
 * Resolve copies the averaged picture over. Bind selects the right framebuffer for drawing, and
 * ReadPixels resolves before it reads, so it sees the latest frame in both cases.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine::Render {

namespace {

// Tests whatever framebuffer is bound at the time, so it has to follow the attachments directly.
void CheckComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the driver refuses the render target's framebuffer");
    }
}

}  // namespace

RenderTarget::RenderTarget(Vector2Int size, int samples) : size(size) {
    if (size.x <= 0 || size.y <= 0) {
        throw std::invalid_argument("a render target needs an area");
    }
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // The parameter hides the member, which holds the count really used: asking for 8 where the
    // driver allows 4 gives 4, and 0 gives 1.
    this->samples = std::clamp(samples, 1, std::max(most, 1));
    color = Texture(size, {}, {.mipmaps = false});

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    if (this->samples == 1) {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
        CheckComplete();
        return;
    }
    // Drawing goes to multisampled buffers; the texture only receives resolved frames.
    CheckComplete();
    // Depth and stencil need the same sample count as the colour they are drawn with, so here they
    // go to the multisampled framebuffer and the texture's own has colour alone.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, this->samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenRenderbuffers(1, &multisampleColor);
    glBindRenderbuffer(GL_RENDERBUFFER, multisampleColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, this->samples, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &multisampleFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampleFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampleColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    CheckComplete();
}

// The multisample names are generated only above one sample; GL skips a name of zero in these
// calls.
RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteFramebuffers(1, &multisampleFramebuffer);
    glDeleteRenderbuffers(1, &depthStencil);
    glDeleteRenderbuffers(1, &multisampleColor);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 1 ? multisampleFramebuffer : framebuffer);
}

void RenderTarget::BindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Needed after drawing and before the texture is used, or a multisampled target still shows its
// previous resolve. The blit leaves the single-sampled framebuffer bound for drawing, so call Bind
// before drawing on.
Texture RenderTarget::Resolve() {
    if (samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampleFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return color;
}

Image RenderTarget::ReadPixels() {
    Resolve();
    // GL cannot read pixels from a multisampled framebuffer, hence the resolved one. The Bind
    // below leaves this target bound, whatever was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<uint8_t> rows(static_cast<size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    Bind();

    Image image(size);
    std::span<uint8_t> bytes = image.Bytes();
    size_t stride = static_cast<size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        // GL counts rows from the bottom.
        const uint8_t* source = rows.data() + (size.y - 1 - y) * stride;
        uint8_t* target = bytes.data() + y * stride;
        for (size_t index = 0; index < stride; index += 4) {
            unsigned alpha = source[index + 3];
            for (size_t channel = 0; channel < 3; ++channel) {
                unsigned value = source[index + channel];
                // Divides the colour by its alpha, rounding to nearest: 64 at alpha 128 becomes
                // (16320 + 64) / 128 = 128. Alpha zero would divide by zero and gives black, and a
                // colour above its alpha is capped at 255.
                target[index + channel] =
                    alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (value * 255 + alpha / 2) / alpha));
            }
            target[index + 3] = static_cast<uint8_t>(alpha);
        }
    }
    return image;
}

}  // namespace Engine::Render
