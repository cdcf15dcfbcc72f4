#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

/// A sprite (or a plain colour without one) drawn into its rect.
///
/// Simple stretches the sprite over the rect. Sliced keeps the borders (in sprite pixels) at
/// their size and stretches the middle, so a panel keeps its rounded corners at any size; the borders shrink
/// together when the rect is smaller than they are. Filled shows `fillAmount` of the sprite: cut horizontally from
/// the left or right (origin 0 or 1), vertically from the bottom or top, or radially around the centre starting at
/// the bottom, right, top or left (origin 0 to 3). Tiled repeats it at its own size from the lower left corner.
/// `preserveAspect` fits simple and filled sprites inside the rect without stretching them. Layouts see the sprite's
/// size as the preferred one.
class Image : public Graphic, public ILayoutSource {
public:
    enum class Type { Simple, Sliced, Filled, Tiled };
    DESCRIBE_NESTED_ENUM(Type, Simple, Sliced, Filled, Tiled)
    enum class FillMethod { Horizontal, Vertical, Radial };
    DESCRIBE_NESTED_ENUM(FillMethod, Horizontal, Vertical, Radial)

    /// Throws naming the key when there is no such image.
    void SetSprite(std::string_view key);
    /// A picture that is no asset, such as a downloaded one; null shows none.
    void SetSprite(std::shared_ptr<Sprite> picture);
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite.sprite; }
    /// The asset key of its own sprite; "" without one.
    const std::string& SpriteKey() const { return sprite.key; }
    /// Shows another sprite in place of its own until called with null, as buttons do while held.
    void SetSwappedSprite(std::shared_ptr<Sprite> swapped);
    Type GetType() const { return type; }
    void SetType(Type type);
    void SetBorders(Edges borders);
    /// The borders that slicing uses: its own when any is set, else those of its sprite's `.slice.json`.
    Edges SliceBorders() const;
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    Property<float> FillAmountProperty() { return {*this, &Image::FillAmount, &Image::SetFillAmount}; }
    void SetFill(FillMethod method, int origin, bool clockwise = true);
    void SetPreserveAspect(bool on);
    /// Shifts a tiled image's pattern by this many tiles; whole tiles change nothing.
    Vector2 TileOffset() const { return tileOffset; }
    void SetTileOffset(Vector2 offset);

    LayoutSize LayoutSizeOf(int axis) override;

protected:
    void Build(std::vector<Piece>& pieces, Engine::Rect rect) override;

private:
    void BuildSliced(Piece& piece, Engine::Rect rect) const;
    void BuildFilled(Piece& piece, Engine::Rect rect) const;
    void BuildRadial(Piece& piece, Engine::Rect rect) const;
    void BuildTiled(Piece& piece, Engine::Rect rect) const;
    /// The rect the sprite fills, letterboxed when keeping its aspect.
    Engine::Rect DrawnRect(Engine::Rect rect) const;
    const std::shared_ptr<Sprite>& Shown() const { return swapped ? swapped : sprite.sprite; }

    SpriteField sprite;
    Type type = Type::Simple;
    Edges borders;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    Vector2 tileOffset{0, 0};
    std::shared_ptr<Sprite> swapped;

    DESCRIBE(Image, (Graphic),
             (sprite, type, borders, fillMethod, fillAmount, fillOrigin, fillClockwise, preserveAspect))
};

}  // namespace Engine::UI
