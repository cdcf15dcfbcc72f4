/*
 * Turns a sprite or a plain colour into triangles in one of four ways: stretched, cut into nine
 * slices, partly filled or tiled. Setters store their value and mark the geometry dirty; the next
 * `Geometry` call then runs `Build`, which takes one piece and hands it to the builder for the
 * type. The swapped sprite wins over the image's own wherever `Shown` is read, so it also decides
 * layout size, aspect and default borders. Local space runs y up and texture v runs down, so each
 * builder flips v.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::UI {
namespace {

// Radial fills start from these directions, in degrees anticlockwise from the right, by origin.
constexpr std::array<float, 4> RADIAL_STARTS{-90, 0, 90, 180};

/// The texture coordinate of a point in `rect`, for a sprite drawn over all of it.
Vector2 UvAt(Vector2 point, Engine::Rect rect) {
    const Vector2 t = (point - rect.min) / rect.Size();
    return {t.x, 1 - t.y};
}

}  // namespace

void Image::SetSprite(std::string_view key) {
    // An empty key clears the sprite without a lookup.
    sprite = {std::string(key), key.empty() ? nullptr : Sprite::Get(key)};
    SetDirty();
    MarkLayoutDirty(GetObject());
}

void Image::SetSprite(std::shared_ptr<Sprite> picture) {
    // The key is cleared too, so `SpriteKey` does not go on naming the earlier asset.
    sprite = {std::string(), std::move(picture)};
    SetDirty();
    MarkLayoutDirty(GetObject());
}

void Image::SetSwappedSprite(std::shared_ptr<Sprite> swapped) {
    if (this->swapped != swapped) {
        this->swapped = std::move(swapped);
        SetDirty();
    }
}

void Image::SetType(Type type) {
    this->type = type;
    SetDirty();
}

Edges Image::SliceBorders() const {
    // One border above zero makes all four count as the image's own: with only left set to 8, the
    // other three slice at 0 rather than at the sprite's values.
    const bool own = borders.left > 0 || borders.right > 0 || borders.top > 0 || borders.bottom > 0;
    return own || !Shown() ? borders : Shown()->Borders();
}

void Image::SetBorders(Edges borders) {
    this->borders = borders;
    SetDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before comparing, so a tween that overshoots from 1 to 1.2 causes no rebuild.
    amount = Clamp01(amount);
    if (fillAmount != amount) {
        fillAmount = amount;
        SetDirty();
    }
}

void Image::SetFill(FillMethod method, int origin, bool clockwise) {
    fillMethod = method;
    fillOrigin = origin;
    fillClockwise = clockwise;
    SetDirty();
}

void Image::SetPreserveAspect(bool on) {
    preserveAspect = on;
    SetDirty();
}

LayoutSize Image::LayoutSizeOf(int axis) {
    if (!Shown()) {
        return {};
    }
    if (type == Type::Sliced) {
        // Sliced images report the room their two borders on this axis take as the first value;
        // the other types report 0 there.
        const Edges borders = SliceBorders();
        const float edges = axis == 0 ? borders.left + borders.right : borders.bottom + borders.top;
        return {edges, static_cast<float>(Shown()->Size()[axis]), 0};
    }
    return {0, static_cast<float>(Shown()->Size()[axis]), 0};
}

Engine::Rect Image::DrawnRect(Engine::Rect rect) const {
    // Sliced and tiled images keep the full rect, as they do not stretch the whole sprite over it.
    if (!preserveAspect || !Shown() || type == Type::Sliced || type == Type::Tiled) {
        return rect;
    }
    const Vector2 own = Vector2(Shown()->Size());
    const Vector2 size = rect.Size();
    if (own.x <= 0 || own.y <= 0 || size.x <= 0 || size.y <= 0) {
        return rect;
    }
    // The tighter axis decides: a 200x100 sprite in a 100x100 rect gets min(0.5, 1) = 0.5, so it
    // is drawn 100x50 and centred, with 25 left free above and below.
    const float scale = std::min(size.x / own.x, size.y / own.y);
    const Vector2 fitted = own * scale;
    const Vector2 centre = rect.Center();
    return {centre - fitted * 0.5f, centre + fitted * 0.5f};
}

void Image::Build(std::vector<Piece>& pieces, Engine::Rect rect) {
    if (rect.Empty()) {
        return;
    }
    Piece& piece = NewPiece(pieces);
    piece.sprite = Shown();
    // Slicing and tiling read the sprite's size, so without a sprite they fall back to a plain
    // quad. Filled needs only the rect and still works, for example as a bar of plain colour.
    const Type drawn = Shown() ? type : (type == Type::Filled ? Type::Filled : Type::Simple);
    switch (drawn) {
    case Type::Simple:
        piece.AddQuad(DrawnRect(rect), {{0, 0}, {1, 1}}, VertexColor());
        break;
    case Type::Sliced:
        BuildSliced(piece, rect);
        break;
    case Type::Filled:
        if (fillMethod == FillMethod::Radial) {
            BuildRadial(piece, DrawnRect(rect));
        } else {
            BuildFilled(piece, DrawnRect(rect));
        }
        break;
    case Type::Tiled:
        BuildTiled(piece, rect);
        break;
    }
    // A fill amount of 0 adds no triangles; the piece goes back to the spares, so nothing empty is
    // drawn and its buffers are kept.
    if (piece.indices.empty()) {
        DropLastPiece(pieces);
    }
}

void Image::BuildSliced(Piece& piece, Engine::Rect rect) const {
    const Vector2 own = Vector2(Shown()->Size());
    const Vector2 size = rect.Size();
    const Edges borders = SliceBorders();
    const float across = borders.left + borders.right;
    const float upright = borders.bottom + borders.top;
    // Borders that do not fit shrink together, keeping corners round rather than overlapping.
    const float shrink = std::min({1.0f, across > 0 ? size.x / across : 1.0f, upright > 0 ? size.y / upright : 1.0f});
    // Only positions shrink, while the texture cuts below keep the full borders. With borders of
    // 20 and 20 in a rect 30 wide, shrink is 0.75: each corner is 15 wide, the middle has no
    // width, and the corners still show their whole 20 texture pixels.
    const std::array<float, 4> xs{rect.min.x, rect.min.x + borders.left * shrink, rect.max.x - borders.right * shrink,
                                  rect.max.x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + borders.bottom * shrink, rect.max.y - borders.top * shrink,
                                  rect.max.y};
    const std::array<float, 4> us{0, borders.left / own.x, 1 - borders.right / own.x, 1};
    // Runs from 1 to 0 because `ys` goes from the bottom up.
    const std::array<float, 4> vs{1, 1 - borders.bottom / own.y, borders.top / own.y, 0};
    const Color color = VertexColor();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            piece.vertices.push_back({{xs[column], ys[row]}, {us[column], vs[row]}, color});
        }
    }
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t column = 0; column < 3; ++column) {
            // The 16 vertices lie in rows of four, so corner + 4 is the vertex directly above and
            // corner + 5 the one above and to the right. The nine cells share them.
            const uint32_t corner = row * 4 + column;
            for (uint32_t index : {corner, corner + 4, corner + 5, corner, corner + 5, corner + 1}) {
                piece.indices.push_back(index);
            }
        }
    }
}

void Image::BuildFilled(Piece& piece, Engine::Rect rect) const {
    if (fillAmount <= 0) {
        return;
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Engine::Rect shown = rect;
    const float length = rect.Size()[axis] * fillAmount;
    // Any origin other than 0 fills from the right or top edge.
    if (fillOrigin == 0) {
        shown.max[axis] = rect.min[axis] + length;
    } else {
        shown.min[axis] = rect.max[axis] - length;
    }
    // Measured against the full rect, so the sprite is cropped rather than squeezed. For a rect
    // from 0 to 100 filled 0.25 from the right, the quad spans 75 to 100 and u runs from 0.75 to
    // 1.
    const Vector2 low = UvAt(shown.min, rect);
    const Vector2 high = UvAt(shown.max, rect);
    piece.AddQuad(shown, {{low.x, high.y}, {high.x, low.y}}, VertexColor());
}

// Builds a triangle fan around the centre: one vertex at the start angle, one at each rect corner
// the sweep passes, and one at the end angle. Without the corner vertices the outline would cut
// straight across the corners. For origin 0, clockwise, at 0.25, the sweep goes from -90 to -180
// degrees and passes the corner at 225, giving bottom middle, lower left and left middle: two
// triangles covering a quarter.
void Image::BuildRadial(Piece& piece, Engine::Rect rect) const {
    if (fillAmount <= 0) {
        return;
    }
    // Angles are measured on the rect squashed to a square, so a quarter fill covers a quarter of the rect.
    const float start = RADIAL_STARTS.at(static_cast<size_t>(std::clamp(fillOrigin, 0, 3)));
    const float sweep = fillAmount * 360;
    const float turn = fillClockwise ? -1.0f : 1.0f;
    const Vector2 centre = rect.Center();
    const Vector2 half = rect.Size() * 0.5f;
    auto edgePoint = [&](float degrees) {
        const float radians = glm::radians(degrees);
        const Vector2 direction{std::cos(radians), std::sin(radians)};
        // Dividing by the larger component pushes the direction out to a square reaching from -1
        // to 1, which `half` then scales to the rect. 45 degrees becomes (1, 1), the upper right
        // corner.
        return centre + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * half;
    };
    std::vector<float> angles{start};
    std::vector<float> corners;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Degrees travelled from the start to this corner in the turning direction, whichever way
        // that is.
        const float along = Repeat(turn * (corner - start), 360);
        if (along > 0 && along < sweep) {
            corners.push_back(along);
        }
    }
    // The corners were tried in anticlockwise order from 45 degrees, but the fan needs them in the
    // order the sweep meets them.
    std::sort(corners.begin(), corners.end());
    for (float along : corners) {
        angles.push_back(start + turn * along);
    }
    angles.push_back(start + turn * sweep);

    const Color color = VertexColor();
    piece.vertices.push_back({centre, UvAt(centre, rect), color});
    for (float angle : angles) {
        const Vector2 point = edgePoint(angle);
        piece.vertices.push_back({point, UvAt(point, rect), color});
    }
    for (uint32_t i = 1; i + 1 < piece.vertices.size(); ++i) {
        for (uint32_t index : {0u, i, i + 1}) {
            piece.indices.push_back(index);
        }
    }
}

void Image::SetTileOffset(Vector2 offset) {
    // Keeps only the fraction, so -0.25 becomes 0.75, and the pattern starts no more than one tile
    // before the rect.
    tileOffset = offset - glm::floor(offset);
    SetDirty();
}

void Image::BuildTiled(Piece& piece, Engine::Rect rect) const {
    const Vector2 tile = Vector2(Shown()->Size());
    if (tile.x <= 0 || tile.y <= 0) {
        return;
    }
    // The pattern starts up to one tile before the rect; tiles are cropped to it on every side.
    const Vector2 start = rect.min - tileOffset * tile;
    const Vector2 size = rect.max - start;
    // Counted from the shifted start: tiles 10 wide in a rect from 0 to 25 with offset 0.5 start
    // at -5 and need 30 / 10 = 3 columns. The first is cropped to 0 to 5 and shows the right half
    // of the texture.
    const auto columns = static_cast<int>(std::ceil(size.x / tile.x));
    const auto rows = static_cast<int>(std::ceil(size.y / tile.y));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vector2 origin = start + tile * Vector2(column, row);
            const Vector2 low = glm::max(origin, rect.min);
            const Vector2 high = glm::min(origin + tile, rect.max);
            if (high.x <= low.x || high.y <= low.y) {
                continue;
            }
            const Vector2 from = (low - origin) / tile;
            const Vector2 to = (high - origin) / tile;
            // A tile's lower left sits at the bottom of the texture's rows, which run from the top.
            piece.AddQuad({low, high}, {{from.x, 1 - to.y}, {to.x, 1 - from.y}}, VertexColor());
        }
    }
}

}  // namespace Engine::UI
