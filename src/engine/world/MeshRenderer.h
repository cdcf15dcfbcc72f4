#pragma once

#include "engine/records/Json.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/world/MeshShape.h"
#include "engine/world/Tintable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::World {

/// Draws a generated mesh with a named material at its object's pose. Renderers of equal shape share one mesh, and
/// with one material they draw in one instanced call whatever their tints.
class MeshRenderer : public Component, public Tintable {
public:
    const MeshShape& Shape() const { return shape; }
    void SetShape(const MeshShape& shape);
    const std::string& MaterialName() const { return material; }
    void SetMaterial(std::string name);
    /// The shared mesh of the current shape.
    const std::shared_ptr<SharedMesh>& Mesh();

    Color Tint() const override { return tint; }
    void SetTint(Color tint) override { this->tint = tint; }

    /// Adds every enabled renderer and its shadow to the scene pass, those of one mesh and material in one run.
    /// Skips a renderer, once naming it in the log, while its material is unknown.
    static void DrawAll(Render::Renderer& renderer);

    Color tint = WHITE;
    /// A soft blob on the horizontal plane through the object's origin, which is the base of a generated prism.
    bool castShadow = false;
    /// In world units; 0 sizes the blob from the mesh and the object's scale.
    float shadowRadius = 0;
    float shadowOpacity = 0.35f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Finds the material by its name once; false while it is unknown.
    bool Resolve();
    void DrawShadow(Render::Renderer& renderer) const;
    /// Says that what this renderer draws changed, so the list of enabled renderers is sorted again.
    void Changed() const;

    MeshShape shape;
    std::string material;
    std::shared_ptr<SharedMesh> mesh;  // of `shape`, found on first use
    Render::Material resolved;         // shares the library's, so edits to it show
    bool reported = false;
    // Kept while enabled: the transform, and when this renderer joined the draw list, which orders it among those
    // of its mesh and material.
    const Transform* transform = nullptr;
    uint64_t joined = 0;

    DESCRIBE(MeshRenderer, (), (shape, material, tint, castShadow, shadowRadius, shadowOpacity))
};

}  // namespace Engine::World
