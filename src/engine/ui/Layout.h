#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine::UI {

class RectTransform;

/// Distances inward from each side of a rect, in pixels: a layout's padding, an image's nine-slice borders.
struct Edges {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    DESCRIBE(Edges, (), (left, right, top, bottom))
};

/// What a rect asks of a layout along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of space left over once every child has its preferred size.
    float flexible = 0;
};

/// A component that knows the size it wants: labels, images and layout groups.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    /// Along `axis` (0: width, 1: height). Heights may depend on the current width.
    virtual LayoutSize LayoutSizeOf(int axis) = 0;
};

/// What the layout of `rect` wants along `axis`: the largest of its sources, overridden by a `LayoutElement`.
LayoutSize LayoutSizeOf(RectTransform& rect, int axis);
/// Whether layouts skip `rect`: inactive, or its `LayoutElement` says to ignore it.
bool IgnoresLayout(const RectTransform& rect);

/// Something changed at `object` that layouts depend on: its rect, what it asks of layouts, its components, its
/// children or its place among its siblings. In the late phase of this frame the layouts it can affect are rebuilt:
/// those at and under the highest of it and its ancestors that the groups above arrange one into another. Layouts
/// elsewhere are left as they are.
void MarkLayoutDirty(Object& object);
/// Children of `parent` came, went or changed places: only the groups that arrange them are out of date.
void MarkChildrenDirty(Object& parent);
/// Whether a rebuild is pending.
bool LayoutDirty();
/// Rebuilds the layouts that changes since the last rebuild can affect.
void RebuildLayouts();
/// Rebuilds the layouts at and under `rect` at once, so code may read sizes in the same frame.
void RebuildNow(RectTransform& rect);

/// Rows, columns and grids: they size and place their active children inside their padding.
class LayoutGroup : public Component, public ILayoutSource {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
    DESCRIBE_NESTED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

    /// Sets the children's sizes and places along `axis`; widths are all set before heights.
    virtual void Arrange(int axis) = 0;

    void SetPadding(Edges padding);
    void SetChildAlignment(Alignment alignment);

protected:
    /// Where along `axis` a child of `size` sits in `space`: 0 at the start, 1 at the end.
    float AlignmentOn(int axis) const;
    /// The children that the layout places, into `children` (replacing what it held, keeping its room).
    void Children(std::vector<RectTransform*>& children) const;
    RectTransform& Rect() const;
    float PaddingOn(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
    float LeadingPadding(int axis) const { return axis == 0 ? padding.left : padding.top; }

    void OnEnable() override;
    void OnDisable() override;

    Edges padding;
    Alignment childAlignment = Alignment::TopLeft;

    DESCRIBE(LayoutGroup, (), (padding, childAlignment))
};

/// Children one after another, left to right (horizontal) or top to bottom (vertical).
///
/// Along the line, a group that controls child size gives each child between its minimum and preferred size as
/// space allows, and shares what is left by flexible size (with `expand`, every child counts as flexible). Across
/// it, a controlled child takes the full breadth when flexible or expanded, else its preferred size. Uncontrolled
/// sizes are left as they are, and only placed.
class LinearLayout : public LayoutGroup {
public:
    LayoutSize LayoutSizeOf(int axis) override;
    void Arrange(int axis) override;

    void SetSpacing(float spacing);
    /// Whether the group sets its children's sizes along `axis`, and whether they all share what is left over.
    void SetControl(int axis, bool control, bool expand);

protected:
    explicit LinearLayout(int mainAxis) : mainAxis(mainAxis) {}

private:
    int mainAxis;
    float spacing = 0;
    bool controlWidth = true;
    bool controlHeight = true;
    bool expandWidth = false;
    bool expandHeight = false;

    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    bool Expands(int axis) const { return axis == 0 ? expandWidth : expandHeight; }
    LayoutSize ChildSize(RectTransform& child, int axis) const;

    // Working storage kept from one arrange or measure to the next, so a still layout allocates nothing.
    std::vector<RectTransform*> measuredChildren;
    std::vector<RectTransform*> arrangedChildren;
    std::vector<LayoutSize> sizes;
    std::vector<float> lengths;

    DESCRIBE(LinearLayout, (LayoutGroup), (spacing, controlWidth, controlHeight, expandWidth, expandHeight))
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}

    DESCRIBE(HorizontalLayout, (LinearLayout), ())
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}

    DESCRIBE(VerticalLayout, (LinearLayout), ())
};

/// Cells of one size in rows, filled left to right and top to bottom. With `columns` at 0, as many columns as fit.
/// With `startAxis` at `Vertical` the cells fill columns instead, top to bottom and then left to right, as many to a
/// column as the rect's height holds, so that a column too long for its room goes on beside itself. `rightToLeft`
/// puts the first column at the right, for a column along the right edge.
class GridLayout : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    DESCRIBE_NESTED_ENUM(Axis, Horizontal, Vertical)

    LayoutSize LayoutSizeOf(int axis) override;
    void Arrange(int axis) override;

private:
    int ColumnCount(size_t children) const;
    /// How many cells go on along `axis` before the next line starts, for the axis being filled first.
    int LineLength(size_t children) const;

    // Working storage kept from one arrange or measure to the next.
    std::vector<RectTransform*> measuredChildren;
    std::vector<RectTransform*> arrangedChildren;

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    int columns = 0;
    Axis startAxis = Axis::Horizontal;
    bool rightToLeft = false;

    DESCRIBE(GridLayout, (LayoutGroup), (cellSize, spacing, columns, startAxis, rightToLeft))
};

/// Overrides what a rect asks of layouts; a negative value leaves that one to the rect's own sources.
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    /// Along `axis` (0: width, 1: height); negative while not overridden.
    float MinSize(int axis) const { return axis == 0 ? minWidth : minHeight; }
    void SetMinSize(int axis, float size);
    /// The override along `axis`, laid over `own`.
    LayoutSize Apply(int axis, LayoutSize own) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    DESCRIBE(LayoutElement, (),
             (ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight))
};

/// Sizes its own rect to what its content asks, per axis.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    DESCRIBE_NESTED_ENUM(Fit, Unconstrained, MinSize, PreferredSize)

    void Apply(int axis);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    DESCRIBE(ContentSizeFitter, (), (horizontalFit, verticalFit))
};

}  // namespace Engine::UI
