#include "engine/world/World.h"

#include "engine/records/Types.h"
#include "engine/scene/Loop.h"
#include "engine/templates/Template.h"
#include "engine/world/Animation.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MaterialLibrary.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/MeshShape.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Registry.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextureCache.h"

namespace Engine::World {

namespace {

// The window's own colour when no camera is there to clear it.
constexpr Color NO_CAMERA = Color::Hex(0x000000);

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
    Types::Component<BoxCollider>("BoxCollider");
    Types::Component<SphereCollider>("SphereCollider");
    Types::Component<HexCollider>("HexCollider");
}

void InstallWorld() {
    Loop::Add(Loop::Phase::Late, [] {
        for (TrailRenderer* trail : Registry<TrailRenderer>::All()) {
            trail->Sample();
        }
    });
}

void DrawWorld(Render::Renderer& renderer, Vector2Int windowSize) {
    Camera::SetWindowSize(windowSize);
    const std::vector<Camera*>& cameras = Camera::Drawing();
    renderer.Begin(windowSize, cameras.empty() ? NO_CAMERA : cameras.front()->clearColor);
    const Render::Lighting lighting = Light::Current();
    for (const Camera* camera : cameras) {
        renderer.BeginScene(camera->ForRenderer(), lighting);
        for (MeshRenderer* mesh : Registry<MeshRenderer>::All()) {
            mesh->Draw(renderer);
        }
        for (SpriteRenderer* sprite : Registry<SpriteRenderer>::All()) {
            sprite->Draw(renderer, *camera);
        }
        for (const ParticleSystem* particles : Registry<ParticleSystem>::All()) {
            particles->Draw(renderer, *camera);
        }
        const auto& ribbons = Registry<Ribbon>::All();
        if (!ribbons.empty()) {
            renderer.BeginCanvas(Vector2(windowSize));
            for (Ribbon* ribbon : ribbons) {
                ribbon->Draw(renderer, *camera);
            }
        }
    }
}

void ReleaseWorldGpu() {
    MeshCache::ReleaseGpu();
    TextureCache::Release();
    MaterialLibrary::ReleaseTextures();
}

}  // namespace Engine::World
