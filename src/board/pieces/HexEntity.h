#pragma once

#include "board/data/HexColor.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/world/MeshRenderer.h"

#include <string>

namespace Tavimo::Runtime {

/// One coloured hex piece. Its look is the shared material of its colour, so a palette change recolours every piece
/// at once. Pieces come from the hex pool and go back to it.
class HexEntity : public Engine::Component {
public:
    HexColor hexColor = HexColor::NONE;

    Engine::World::MeshRenderer& Renderer() const;
    /// Sets the renderer's shared material by name.
    void SetMaterial(const std::string& material);
    /// The colour of the renderer's material; the rainbow piece has its own.
    virtual Engine::Color Color() const;

    /// Two pieces are equal when they are the same piece or have the same colour; a piece never equals none.
    virtual bool Equals(const HexEntity* other) const;
    operator HexColor() const { return hexColor; }

private:
    Engine::Ref<Engine::World::MeshRenderer> meshRenderer;  // set by the template

    DESCRIBE(HexEntity, (), (hexColor, meshRenderer))
};

}  // namespace Tavimo::Runtime
