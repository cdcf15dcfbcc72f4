/*
 * Registers the world's components, draws the world through its cameras and frees what it holds on
 * the GPU. DrawWorld paints the on-screen cameras into the window, while RenderToImage paints one
 * camera into a picture with a renderer lent beforehand through LendRenderer. Both go through
 * DrawCamera, so a picture and the window show the same passes in the same order. Meshes, sprites,
 * particles and ribbons are found through static lists rather than passed in.
 */
#include "engine/world/World.h"

#include "engine/records/Types.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Loop.h"
#include "engine/templates/Template.h"
#include "engine/world/Animation.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MaterialLibrary.h"
#include "engine/world/MaterialSet.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/MeshShape.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Registry.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextureCache.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::World {

namespace {

// The window's own colour when no camera is there to clear it.
constexpr Color NO_CAMERA = Color::Hex(0x000000);

// Returns a reference to the static pointer so that LendRenderer can assign through it. It is null
// until a renderer is lent.
Render::Renderer*& LentRenderer() {
    static Render::Renderer* renderer = nullptr;
    return renderer;
}

/// One camera's scene pass, then its lines and trails in a canvas pass of `size` pixels.
void DrawCamera(Render::Renderer& renderer, const Camera& camera, const Render::Lighting& lighting, Vector2Int size) {
    renderer.BeginScene(camera.ForRenderer(), lighting);
    MeshRenderer::DrawAll(renderer);
    for (SpriteRenderer* sprite : Registry<SpriteRenderer>::All()) {
        sprite->Draw(renderer, camera);
    }
    for (const ParticleSystem* particles : Registry<ParticleSystem>::All()) {
        particles->Draw(renderer, camera);
    }
    const auto& ribbons = Registry<Ribbon>::All();
    // The canvas pass is opened just when there is a ribbon to draw, and it comes last, so lines
    // and trails land over the scene.
    if (!ribbons.empty()) {
        renderer.BeginCanvas(Vector2(size));
        for (Ribbon* ribbon : ribbons) {
            ribbon->Draw(renderer, camera);
        }
    }
}

}  // namespace

void RegisterWorld() {
    Types::Component<Camera>("Camera");
    Types::Component<Light>("Light");
    Types::Component<MeshRenderer>("MeshRenderer");
    Types::Component<SpriteRenderer>("SpriteRenderer");
    Types::Component<LineRenderer>("LineRenderer");
    Types::Component<TrailRenderer>("TrailRenderer");
    Types::Component<ParticleSystem>("ParticleSystem");
    Types::Component<UIParticleSystem>("UIParticleSystem");
    Types::Component<Animation>("Animation");
    Types::Component<MaterialSet>("MaterialSet");
    Types::Component<BoxCollider>("BoxCollider");
    Types::Component<SphereCollider>("SphereCollider");
    Types::Component<HexCollider>("HexCollider");
}

void InstallWorld() {
    // The callback asks the registry on each run, so trails created after this call are sampled
    // too.
    Loop::Add(Loop::Phase::Late, [] {
        for (TrailRenderer* trail : Registry<TrailRenderer>::All()) {
            trail->Sample();
        }
    });
}

void DrawWorld(Render::Renderer& renderer, Vector2Int windowSize) {
    // The window size is handed over before the cameras are fetched and drawn, so they work with
    // this frame's size.
    Camera::SetWindowSize(windowSize);
    // Cameras with a target size draw only into pictures.
    const auto onScreen = [](const Camera* camera) { return camera->targetSize == Vector2Int{0, 0}; };
    const std::vector<Camera*>& cameras = Camera::Drawing();
    // Cameras that draw into pictures are skipped here as well, so one with a low depth cannot
    // lend its clear colour to the window.
    const auto first = std::find_if(cameras.begin(), cameras.end(), onScreen);
    renderer.Begin(windowSize, first == cameras.end() ? NO_CAMERA : (*first)->clearColor);
    // The lighting is taken once, so all cameras of a frame share it.
    const Render::Lighting lighting = Light::Current();
    for (const Camera* camera : cameras) {
        if (onScreen(camera)) {
            DrawCamera(renderer, *camera, lighting, windowSize);
        }
    }
}

void LendRenderer(Render::Renderer* renderer) {
    LentRenderer() = renderer;
}

Render::Image RenderToImage(const Camera& camera) {
    Render::Renderer* renderer = LentRenderer();
    // Both checks come before the render target is made or bound, so a refused call leaves the
    // drawing state untouched.
    if (!renderer) {
        throw std::logic_error("no renderer is lent to draw a picture with");
    }
    const Vector2Int size = camera.targetSize;
    if (size.x <= 0 || size.y <= 0) {
        throw std::logic_error("a camera needs a target size to draw a picture");
    }
    Render::RenderTarget target(size);
    target.Bind();
    // This runs a whole frame of its own on the lent renderer, from Begin to End, so it belongs
    // outside a frame that DrawWorld has begun and its caller has not yet ended.
    renderer->Begin(size, camera.clearColor);
    DrawCamera(*renderer, camera, Light::Current(), size);
    renderer->End();
    // The pixels are read after the frame has ended and while the target still exists, since the
    // target goes away on return. The window is bound again afterwards so that later drawing
    // reaches the screen.
    Render::Image image = target.ReadPixels();
    Render::RenderTarget::BindWindow();
    return image;
}

void ReleaseWorldGpu() {
    // Meshes, textures and material textures sit in three separate caches, and each has to be
    // emptied while the context is current.
    MeshCache::ReleaseGpu();
    TextureCache::Release();
    MaterialLibrary::ReleaseTextures();
}

}  // namespace Engine::World
