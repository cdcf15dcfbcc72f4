/*
 * Tracks which layouts are out of date and rebuilds them, widths first and then heights. A change
 * climbs through the groups that arrange it to a root, which waits in a list until RebuildLayouts
 * walks the tree under it, parents before children. On the way, fitters and groups ask
 * LayoutSizeOf what a rect wants, and that merges the rect's enabled sources with its
 * LayoutElement. Fitters then size their own rect, and groups size and place their children.
 * Marking is switched off during a rebuild, since those writes would otherwise queue further work.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

// The objects whose layouts are out of date: each is the top of what one change can move, and the layouts at and
// under it are rebuilt. Seen by instance id, which no later object takes, so a root destroyed before the rebuild
// cannot pass for a new object.
// Both lists keep their room from one frame to the next, so marking allocates nothing; they stay short, as a root
// under one already listed is left out.
std::vector<Ref<Object>> roots;
// Holds one id for each entry of `roots`, added and cleared together with it. Covered searches
// only this list, so an entry missing here would not be seen as listed.
std::vector<int> rootIds;
// Layouts move rects, which would mark them out of date again.
bool rebuilding = false;

RectTransform* RectOf(Object& object) {
    return object.GetTransform().As<RectTransform>();
}

bool Arranges(const Object& object) {
    bool arranges = false;
    // A disabled group does not count, so a climbing change stops below it.
    object.ForEachComponent<LayoutGroup>([&](const LayoutGroup& group) { arranges = arranges || group.Enabled(); });
    return arranges;
}

// What the object's own fitters and groups do along `axis`.
void Arrange(Object& object, int axis) {
    // Fitters run before groups because a group divides up the size its own rect has at that
    // moment.
    object.ForEachComponent<ContentSizeFitter>([axis](ContentSizeFitter& fitter) {
        if (fitter.Enabled()) {
            fitter.Apply(axis);
        }
    });
    object.ForEachComponent<LayoutGroup>([axis](LayoutGroup& group) {
        if (group.Enabled()) {
            group.Arrange(axis);
        }
    });
}

void Rebuild(Object& object, int axis) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The object goes before its children, so each nested group finds its rect already sized by
    // the group above. An inactive object cuts off its whole subtree.
    Arrange(object, axis);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Rebuild(object.Child(i), axis);
    }
}

void RebuildUnder(Object& root) {
    // The old value is put back at the end rather than false, so a rebuild started inside another
    // does not switch marking on too early.
    const bool wasRebuilding = std::exchange(rebuilding, true);
    // Every width first, so heights that wrap text see their final widths.
    Rebuild(root, 0);
    Rebuild(root, 1);
    rebuilding = wasRebuilding;
}

// Whether `object` or one above it is already to be rebuilt.
bool Covered(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (std::find(rootIds.begin(), rootIds.end(), at->InstanceId()) != rootIds.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace

LayoutSize LayoutSizeOf(RectTransform& rect, int axis) {
    LayoutSize size;
    rect.GetObject().ForEachComponent<ILayoutSource>([&](ILayoutSource& source) {
        // ILayoutSource is not itself a Component, so this casts across to the other base. It
        // throws if a source is not also a Component.
        if (!dynamic_cast<Component&>(source).Enabled()) {
            return;
        }
        const LayoutSize own = source.LayoutSizeOf(axis);
        // Each value takes its own maximum: sources preferring 120 and 80 give 120, whichever of
        // them has the larger minimum.
        size.min = std::max(size.min, own.min);
        size.preferred = std::max(size.preferred, own.preferred);
        size.flexible = std::max(size.flexible, own.flexible);
    });
    if (const auto* element = rect.GetObject().GetComponent<LayoutElement>(); element && element->Enabled()) {
        size = element->Apply(axis, size);
    }
    // An override can leave the minimum above the preferred size. With 50 and 30, preferred
    // becomes 50, so that LinearLayout can interpolate from minimum up to preferred.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

bool IgnoresLayout(const RectTransform& rect) {
    if (!rect.GetObject().ActiveInHierarchy()) {
        return true;
    }
    const auto* element = rect.GetObject().GetComponent<LayoutElement>();
    return element && element->Enabled() && element->IgnoreLayout();
}

void MarkLayoutDirty(Object& object) {
    if (rebuilding) {
        return;
    }
    // Layouts pass over what is inactive, so a change there matters only to a group that arranged it.
    if (!object.ActiveInHierarchy()) {
        if (Object* parent = object.Parent()) {
            // This does nothing if the parent is inactive too, so changes deep inside a hidden
            // subtree mark nothing.
            MarkChildrenDirty(*parent);
        }
        return;
    }
    // A group sizes and places its children from what they ask, so a change climbs as long as a group arranges it.
    Object* root = &object;
    // For a label in a row, in a column, in a panel without a group, the root is the column. An
    // object that no group arranges is its own root, so its own fitters and groups still run.
    while (root->Parent() && Arranges(*root->Parent())) {
        root = root->Parent();
    }
    // Comparing with the last root is a shortcut for runs of changes under the same one; otherwise
    // Covered walks up the ancestors. A root listed earlier may lie under the new one, which
    // RebuildLayouts sorts out.
    if ((roots.empty() || roots.back() != root) && !Covered(*root)) {
        roots.emplace_back(root);
        rootIds.push_back(root->InstanceId());
    }
}

void MarkChildrenDirty(Object& parent) {
    // With no enabled group on the parent, its list of children affects no layout, so nothing is
    // marked.
    if (!rebuilding && parent.ActiveInHierarchy() && Arranges(parent)) {
        MarkLayoutDirty(parent);
    }
}

bool LayoutDirty() {
    return !roots.empty();
}

void RebuildLayouts() {
    // Rebuilding marks nothing, so the list holds still meanwhile; a root under another is rebuilt with it.
    for (size_t i = 0; i < roots.size(); ++i) {
        Object* root = roots[i].Get();
        // A root may have been destroyed or hidden since it was marked.
        if (!root || !root->ActiveInHierarchy()) {
            continue;
        }
        // Only another root above it covers it.
        const bool under = root->Parent() && Covered(*root->Parent());
        if (!under) {
            RebuildUnder(*root);
        }
    }
    roots.clear();
    rootIds.clear();
}

void RebuildNow(RectTransform& rect) {
    // The pending list is left alone, so a root already marked is rebuilt again by RebuildLayouts.
    RebuildUnder(rect.GetObject());
}

float LayoutGroup::AlignmentOn(int axis) const {
    // The enum is read as a three by three table, row by row, so its order matters. Right is 5: 5
    // % 3 = 2 gives 1.0 across, and 5 / 3 = 1 gives 0.5 down.
    const auto index = static_cast<int>(childAlignment);
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

void LayoutGroup::Children(std::vector<RectTransform*>& children) const {
    children.clear();
    const Object& object = GetObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        RectTransform* child = RectOf(object.Child(i));
        // Children that are skipped leave no gap, since spacing and cells are counted from this
        // list alone.
        if (child && !child->Destroyed() && !IgnoresLayout(*child)) {
            children.push_back(child);
        }
    }
}

void LayoutGroup::OnEnable() {
    MarkLayoutDirty(GetObject());
}

void LayoutGroup::OnDisable() {
    // Once disabled, the group no longer counts as a source, so groups above it have to measure
    // again.
    MarkLayoutDirty(GetObject());
}

RectTransform& LayoutGroup::Rect() const {
    return RectTransform::Of(*this);
}

void LayoutGroup::SetPadding(Edges edges) {
    padding = edges;
    MarkLayoutDirty(GetObject());
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    childAlignment = alignment;
    MarkLayoutDirty(GetObject());
}

void LinearLayout::SetSpacing(float gap) {
    spacing = gap;
    MarkLayoutDirty(GetObject());
}

void LinearLayout::SetControl(int axis, bool control, bool expand) {
    (axis == 0 ? controlWidth : controlHeight) = control;
    (axis == 0 ? expandWidth : expandHeight) = expand;
    MarkLayoutDirty(GetObject());
}

LayoutSize LinearLayout::ChildSize(RectTransform& child, int axis) const {
    // The qualifier reaches the free function, which this class's own LayoutSizeOf hides.
    LayoutSize size = UI::LayoutSizeOf(child, axis);
    if (!Controls(axis)) {
        // With minimum and preferred both at the current size, a shortage of room cannot shrink
        // the child.
        size.min = size.preferred = child.Size()[axis];
    }
    if (Expands(axis)) {
        // Expanding gives a share of at least 1; a child that already asks for more keeps its
        // larger weight.
        size.flexible = std::max(size.flexible, 1.0f);
    }
    return size;
}

LayoutSize LinearLayout::LayoutSizeOf(int axis) {
    // Kept apart from `arrangedChildren`, so measuring this group cannot replace the list that
    // Arrange is walking.
    std::vector<RectTransform*>& children = measuredChildren;
    Children(children);
    LayoutSize total;
    for (RectTransform* child : children) {
        const LayoutSize size = ChildSize(*child, axis);
        // Along the line the children add up; across it the largest one decides.
        if (axis == mainAxis) {
            total.min += size.min;
            total.preferred += size.preferred;
            total.flexible += size.flexible;
        } else {
            total.min = std::max(total.min, size.min);
            total.preferred = std::max(total.preferred, size.preferred);
            total.flexible = std::max(total.flexible, size.flexible);
        }
    }
    // Three children of 40 with spacing 10 and padding 5 on both sides ask for 120 + 20 + 10 =
    // 150. The empty check matters because size() - 1 is unsigned and would wrap round at zero.
    const float gaps = axis == mainAxis && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    total.min += PaddingOn(axis) + gaps;
    total.preferred += PaddingOn(axis) + gaps;
    return total;
}

void LinearLayout::Arrange(int axis) {
    std::vector<RectTransform*>& children = arrangedChildren;
    Children(children);
    if (children.empty()) {
        return;
    }
    const float available = Rect().Size()[axis] - PaddingOn(axis);
    sizes.clear();
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, axis));
    }
    if (axis != mainAxis) {
        for (size_t i = 0; i < children.size(); ++i) {
            const LayoutSize& size = sizes[i];
            float length = children[i]->Size()[axis];
            if (Controls(axis)) {
                // The minimum wins over the room there is: a minimum of 60 in 50 gives 60. The
                // leftover of -10 is not clamped below, so a centred child starts 5 before the
                // padding edge.
                length = std::max(size.min, size.flexible > 0 ? available : std::min(available, size.preferred));
            }
            children[i]->SetInsetAndSize(axis, LeadingPadding(axis) + (available - length) * AlignmentOn(axis), length);
        }
        return;
    }
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    LayoutSize total;
    for (const LayoutSize& size : sizes) {
        total.min += size.min;
        total.preferred += size.preferred;
        total.flexible += size.flexible;
    }
    const float room = available - gaps;
    lengths.clear();
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutSize& size = sizes[i];
        float length = size.preferred;
        if (room < total.preferred) {
            // Shrinks every child by the same fraction of its range. Ranges 20 to 100 and 50 to
            // 100 in a room of 135 give t = (135 - 70) / (200 - 70) = 0.5, so lengths 60 and 75.
            // When the totals are equal there is no range to divide by.
            const float t = total.preferred > total.min ? InverseLerp(total.min, total.preferred, room) : 0;
            length = size.min + (size.preferred - size.min) * t;
        } else if (total.flexible > 0) {
            // With a room of 300, two children preferring 100 and weights 1 and 3, the spare 100
            // splits into 25 and 75.
            length += (room - total.preferred) * size.flexible / total.flexible;
        }
        lengths.push_back(length);
    }
    float used = gaps;
    for (float length : lengths) {
        used += length;
    }
    // Alignment places the line as a whole and only has an effect while room is left over. The
    // clamp makes a line that is too long start at the leading padding and run past the far end.
    float inset = LeadingPadding(axis) + std::max(available - used, 0.0f) * AlignmentOn(axis);
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->SetInsetAndSize(axis, inset, lengths[i]);
        inset += lengths[i] + spacing;
    }
}

int GridLayout::ColumnCount(size_t children) const {
    if (columns > 0) {
        return columns;
    }
    const float width = Rect().Size().x - PaddingOn(0);
    // N cells need only N - 1 gaps, so one gap is added to the width. For a width of 320, cells of
    // 100 and spacing 10, 330 / 110 gives 3, where 320 / 110 would give 2.
    const auto fit = static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x)));
    // At least 1, because callers divide by the result. The inner max keeps the clamp's bounds in
    // order when there are no children.
    return std::clamp(fit, 1, std::max(1, static_cast<int>(children)));
}

int GridLayout::LineLength(size_t children) const {
    // `columns` counts only for horizontal filling; vertical filling takes its line length from
    // the height.
    if (startAxis == Axis::Horizontal) {
        return ColumnCount(children);
    }
    const float height = Rect().Size().y - PaddingOn(1);
    const auto fit = static_cast<int>(std::floor((height + spacing.y) / (cellSize.y + spacing.y)));
    return std::clamp(fit, 1, std::max(1, static_cast<int>(children)));
}

LayoutSize GridLayout::LayoutSizeOf(int axis) {
    Children(measuredChildren);
    const auto count = static_cast<int>(measuredChildren.size());
    auto extent = [&](int cells) {
        // No cells must give 0, as the formula would otherwise yield minus one spacing.
        return cells > 0 ? static_cast<float>(cells) * cellSize[axis] + static_cast<float>(cells - 1) * spacing[axis]
                         : 0.0f;
    };
    if (startAxis == Axis::Vertical) {
        const int rows = LineLength(static_cast<size_t>(count));
        // The division rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        const float size = extent(axis == 0 ? (count + rows - 1) / rows : std::min(rows, count)) + PaddingOn(axis);
        return {size, size, 0};
    }
    if (axis == 0) {
        // Without a fixed column count the grid prefers one long row but can narrow to a single
        // cell. Five cells of 100 with spacing 10 ask for a minimum of 100 and a preferred width
        // of 540.
        const int wide = columns > 0 ? columns : count;
        const int narrow = columns > 0 ? columns : std::min(count, 1);
        return {extent(narrow) + PaddingOn(0), extent(wide) + PaddingOn(0), 0};
    }
    // The column count comes from the current width, so the height is right only once widths are
    // settled.
    const int cols = ColumnCount(static_cast<size_t>(count));
    const float height = extent((count + cols - 1) / cols) + PaddingOn(1);
    return {height, height, 0};
}

void GridLayout::Arrange(int axis) {
    std::vector<RectTransform*>& children = arrangedChildren;
    Children(children);
    if (children.empty()) {
        return;
    }
    const int count = static_cast<int>(children.size());
    const int line = LineLength(children.size());
    // The axis the cells fill first holds `line` of them; the other holds as many lines as it takes.
    const int firstAxis = startAxis == Axis::Horizontal ? 0 : 1;
    const int cells = axis == firstAxis ? std::min(line, count) : (count + line - 1) / line;
    const float used = static_cast<float>(cells) * cellSize[axis] + static_cast<float>(cells - 1) * spacing[axis];
    const float available = Rect().Size()[axis] - PaddingOn(axis);
    // The block of cells is aligned as a whole, so a last line that is not full starts level with
    // the others instead of being centred by itself.
    const float start = LeadingPadding(axis) + std::max(available - used, 0.0f) * AlignmentOn(axis);
    for (int i = 0; i < count; ++i) {
        int cell = axis == firstAxis ? i % line : i / line;
        if (axis == 0 && rightToLeft) {
            // Mirrors the column: among 3, cell 0 becomes 2. Filling by rows, a short last row
            // therefore sits at the right.
            cell = cells - 1 - cell;
        }
        // Children get the cell size whatever they ask for; a grid never measures them.
        children[i]->SetInsetAndSize(axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]),
                                     cellSize[axis]);
    }
}

void LayoutElement::OnEnable() {
    MarkLayoutDirty(GetObject());
}

void LayoutElement::OnDisable() {
    MarkLayoutDirty(GetObject());
}

void LayoutElement::SetMinSize(int axis, float size) {
    (axis == 0 ? minWidth : minHeight) = size;
    MarkLayoutDirty(GetObject());
}

LayoutSize LayoutElement::Apply(int axis, LayoutSize own) const {
    const float min = axis == 0 ? minWidth : minHeight;
    const float preferred = axis == 0 ? preferredWidth : preferredHeight;
    const float flexible = axis == 0 ? flexibleWidth : flexibleHeight;
    // Zero counts as an override, so a minimum of 0 replaces a source's 40, while -1 keeps the 40.
    // Each value is decided separately.
    return {min >= 0 ? min : own.min, preferred >= 0 ? preferred : own.preferred,
            flexible >= 0 ? flexible : own.flexible};
}

void ContentSizeFitter::OnEnable() {
    MarkLayoutDirty(GetObject());
}

void ContentSizeFitter::OnDisable() {
    MarkLayoutDirty(GetObject());
}

void ContentSizeFitter::Apply(int axis) {
    const Fit fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained) {
        return;
    }
    auto& rect = RectTransform::Of(*this);
    // This asks for the fitter's own rect, so a group or label on the same object supplies the
    // size and a LayoutElement there can override it.
    const LayoutSize size = LayoutSizeOf(rect, axis);
    rect.SetSize(axis, fit == Fit::MinSize ? size.min : size.preferred);
}

}  // namespace Engine::UI
