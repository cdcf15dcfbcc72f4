/*
 * Draws a picture as a unit quad shared by all sprites, stretched to the sprite's size and placed
 * by its object's transform. An image key takes precedence over the built-in shape.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/MaterialLibrary.h"
#include "engine/world/MeshShape.h"
#include "engine/world/Registry.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::World {

void SpriteRenderer::OnEnable() {
    Registry<SpriteRenderer>::Add(*this);
}

void SpriteRenderer::OnDisable() {
    Registry<SpriteRenderer>::Remove(*this);
}

void SpriteRenderer::Draw(Render::Renderer& renderer, const Camera& camera) {
    static const std::shared_ptr<SharedMesh> quad = MeshCache::Get({.kind = MeshKind::Quad});
    const Render::Texture& texture = image.empty() ? TextureCache::Shape(shape) : TextureCache::Image(image);
    const Transform& transform = GetTransform();
    Matrix world = transform.LocalToWorld();
    if (billboard) {
        // Rebuilt from position and scale with the camera's rotation, so the object's own rotation
        // has no effect on a billboard.
        world = glm::translate(Matrix(1), transform.Position()) * glm::mat4_cast(camera.GetTransform().Rotation()) *
                glm::scale(Matrix(1), transform.LossyScale());
    }
    // Multiplied on the right, the size applies before the object's scale: 2 by 1 under a scale of
    // 3 draws 6 by 3.
    world = world * glm::scale(Matrix(1), Vector3(size, 1));
    renderer.DrawMesh(quad->Gpu(), MaterialLibrary::Unlit(texture), world, color);
}

}  // namespace Engine::World
