#include "engine/ui/Graphic.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace Engine::UI {

void Piece::AddQuad(Engine::Rect rect, Engine::Rect uv, Color color) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({rect.min, {uv.min.x, uv.max.y}, color});
    vertices.push_back({{rect.min.x, rect.max.y}, uv.min, color});
    vertices.push_back({rect.max, {uv.max.x, uv.min.y}, color});
    vertices.push_back({{rect.max.x, rect.min.y}, uv.max, color});
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
        indices.push_back(base + index);
    }
}

void Graphic::SetColor(Color color) {
    if (this->color != color) {
        this->color = color;
        dirty = true;
    }
}

void Graphic::SetStateColor(Color color) {
    if (stateColor != color) {
        stateColor = color;
        dirty = true;
    }
}

RectTransform& Graphic::Rect() const {
    return RectTransform::Of(*this);
}

const std::vector<Piece>& Graphic::Geometry() {
    const Engine::Rect rect = Rect().GetRect();
    if (dirty || rect != builtFor || Stale()) {
        while (!pieces.empty()) {
            DropLastPiece(pieces);
        }
        Build(pieces, rect);
        // Room to take back every piece at the next build, made now while building allocates anyway.
        spare.reserve(pieces.size() + spare.size());
        builtFor = rect;
        dirty = false;
    }
    return pieces;
}

Piece& Graphic::NewPiece(std::vector<Piece>& pieces) {
    if (spare.empty()) {
        return pieces.emplace_back();
    }
    Piece& piece = pieces.emplace_back(std::move(spare.back()));
    spare.pop_back();
    return piece;
}

void Graphic::DropLastPiece(std::vector<Piece>& pieces) {
    Piece& piece = pieces.back();
    piece.brush = {};
    piece.sprite.reset();
    piece.page = -1;
    piece.vertices.clear();
    piece.indices.clear();
    spare.push_back(std::move(piece));
    pieces.pop_back();
}

bool Graphic::Contains(Vector2 localPoint) const {
    return Rect().GetRect().Contains(localPoint);
}

void Graphic::OnEnable() {
    // Whatever changes the geometry marks it dirty, enabled or not, so a view shown again as it was (a list's, say)
    // keeps what it built.
    MarkLayoutDirty(GetObject());
}

void Graphic::OnDisable() {
    MarkLayoutDirty(GetObject());
}

}  // namespace Engine::UI
