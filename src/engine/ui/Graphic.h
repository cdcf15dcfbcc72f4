#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Property.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::UI {

class RectTransform;
class Sprite;

/// A run of triangles that a graphic draws with one brush, in its own rect's space (y up). Textures are looked up
/// when drawing, so geometry can be built without a GPU: `sprite` or a glyph atlas `page` (-1 for none).
struct Piece {
    Render::Brush brush;
    std::shared_ptr<Sprite> sprite;
    int page = -1;
    std::vector<Render::Vertex2D> vertices;
    std::vector<uint32_t> indices;

    /// Adds a quad from its lower-left and upper-right corners; `uv` is the texture rect, top left first.
    void AddQuad(Rect rect, Rect uv, Color color);
};

/// Something a canvas draws: an image or a label. It keeps its geometry and rebuilds it only when marked dirty or
/// when its rect's size changes, so a still screen costs little more than the copy to the renderer.
///
/// Hits land on graphics with `raycastTarget` set, inside their rect.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color color);
    Property<Color> ColorProperty() { return {*this, &Graphic::GetColor, &Graphic::SetColor}; }
    /// A factor over the colour that widgets set for their pressed and disabled looks; not part of the template.
    Color StateColor() const { return stateColor; }
    void SetStateColor(Color color);
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on) { raycastTarget = on; }

    RectTransform& Rect() const;
    /// The geometry in local space, rebuilt first when out of date.
    const std::vector<Piece>& Geometry();
    void SetDirty() { dirty = true; }
    /// Whether a hit at `localPoint` lands here.
    virtual bool Contains(Vector2 localPoint) const;

    void AfterLoad() { SetDirty(); }

protected:
    /// Fills `pieces`, which comes empty; a piece starts with `NewPiece`, which hands back one kept from the last
    /// build with its room, so a graphic rebuilt to the same shape allocates nothing.
    virtual void Build(std::vector<Piece>& pieces, Engine::Rect rect) = 0;
    /// A fresh piece at the end of `pieces`.
    Piece& NewPiece(std::vector<Piece>& pieces);
    /// Takes the last piece off `pieces`, keeping its room for the next build.
    void DropLastPiece(std::vector<Piece>& pieces);
    /// Whether the geometry went out of date by something outside the graphic.
    virtual bool Stale() const { return false; }
    /// The colour with the state factor, as vertices carry it.
    Color VertexColor() const { return color * stateColor; }

    // Layouts ask graphics for their sizes.
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color = WHITE;
    bool raycastTarget = true;
    Color stateColor = WHITE;
    bool dirty = true;
    Engine::Rect builtFor;
    std::vector<Piece> pieces;
    // Pieces of the last build, emptied, for `NewPiece` to hand out again: the first one last.
    std::vector<Piece> spare;

    DESCRIBE(Graphic, (), (color, raycastTarget))
};

}  // namespace Engine::UI
