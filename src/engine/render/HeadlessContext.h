#pragma once

#include <memory>

/// An OpenGL ES 3.0 context with no window and no display, for tests and tools: it draws into RenderTargets only.
/// The game's own context comes with its window.
namespace Engine::Render {

class HeadlessContext {
public:
    /// Makes the context and makes it current on this thread. Throws std::runtime_error saying why when the machine
    /// offers none.
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    /// Which implementation draws, as the driver names itself.
    const char* Renderer() const;

private:
    struct Egl;
    std::unique_ptr<Egl> egl;
};

}  // namespace Engine::Render
