#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
class ScrollView;
}

namespace Brackwell::Runtime::Lists {

class Order;

/// The axis a list runs along. It sets up the content's anchors, places rows, and turns positions and sizes along the
/// axis into vectors and back. `Awake` runs once, when the list view is made.
class Layout : public Engine::Record {
public:
    /// -1 where the scroll position grows against the list (horizontal lists).
    virtual int Mul() const { return 1; }
    virtual float GetAxis(Engine::Vector2 vector) const = 0;
    /// `vector` with its component along the axis replaced by `axis`.
    virtual Engine::Vector2 MakeVector(Engine::Vector2 vector, float axis) const = 0;
    /// Where along the content the window starts, for the scroll view's normalized position.
    virtual float CalculatePoint(Engine::Vector2 normalized) const = 0;
    virtual void SetElement(Engine::UI::LayoutElement& element, float size) const = 0;
    /// Places a row `size` long at `point` along the axis from the content's start, across the content within the
    /// padding. The list places its rows itself: it knows where each lies, and a stack would ask every row in the
    /// window for its size and place them all again whenever one enters.
    void Place(Engine::UI::RectTransform& row, float point, float size) const;
    /// Sets the content's length along the axis.
    virtual void SetContent(float size) { contentSize = size; }
    /// Lets the scroll view move along this axis only.
    virtual void Set(Engine::UI::ScrollView& scrollView) const = 0;

    void Awake(Engine::UI::RectTransform& content, Engine::UI::Edges padding, Engine::Rect viewport, const Order& order,
               float spacing);

    /// The window's length along the axis.
    float ListViewSize() const { return listViewSize; }
    void SetListViewSize(float size) { listViewSize = size; }
    float FirstPadding() const { return firstPadding; }
    float LastPadding() const { return lastPadding; }
    float ContentSize() const { return contentSize; }

protected:
    virtual void Awake() = 0;
    /// 1 for a list that runs down, 0 for one that runs right.
    virtual int Axis() const = 0;

    Engine::UI::Edges padding;
    Engine::Rect viewport;
    float spacing = 0;
    const Order* order = nullptr;
    float contentSize = 0;
    Engine::Ref<Engine::UI::RectTransform> content;
    float listViewSize = 0;
    float firstPadding = 0;
    float lastPadding = 0;

    DESCRIBE(Layout, (), ())
};

/// Top to bottom, or bottom to top when descending.
class Vertical : public Layout {
public:
    float GetAxis(Engine::Vector2 vector) const override { return vector.y; }
    Engine::Vector2 MakeVector(Engine::Vector2 vector, float axis) const override { return {vector.x, axis}; }
    float CalculatePoint(Engine::Vector2 normalized) const override;
    void SetElement(Engine::UI::LayoutElement& element, float size) const override;
    void SetContent(float size) override;
    void Set(Engine::UI::ScrollView& scrollView) const override;

protected:
    void Awake() override;
    int Axis() const override { return 1; }

    DESCRIBE(Vertical, (Layout), ())
};

/// Left to right, or right to left when descending.
class Horizontal : public Layout {
public:
    int Mul() const override { return -1; }
    float GetAxis(Engine::Vector2 vector) const override { return vector.x; }
    Engine::Vector2 MakeVector(Engine::Vector2 vector, float axis) const override { return {axis, vector.y}; }
    float CalculatePoint(Engine::Vector2 normalized) const override;
    void SetElement(Engine::UI::LayoutElement& element, float size) const override;
    void SetContent(float size) override;
    void Set(Engine::UI::ScrollView& scrollView) const override;

protected:
    void Awake() override;
    int Axis() const override { return 0; }

    DESCRIBE(Horizontal, (Layout), ())
};

/// Which end of the axis the first row sits at: the top or left (ascending) or the bottom or right (descending).
/// It keeps the header and footer spacers at the right ends and the rows between them in order.
class Order : public Engine::Record {
public:
    virtual int Mul() const { return 1; }
    virtual void SetHeaderSibling() const = 0;
    virtual void SetFooterSibling() const = 0;
    /// Places the view of the row `index` places into the window among the content's `count` children.
    virtual void SetSibling(Engine::Transform& transform, int index, int count) const = 0;
    virtual float CalculateVal(float value) const = 0;
    /// The content's anchored position, along the axis, that centres content that fits.
    virtual float CalculateCenterPoint(float axis) const = 0;

    void Awake(Engine::UI::RectTransform& header, Engine::UI::RectTransform& footer);

protected:
    Engine::Ref<Engine::UI::RectTransform> header;
    Engine::Ref<Engine::UI::RectTransform> footer;

    DESCRIBE(Order, (), ())
};

class Ascending : public Order {
public:
    void SetHeaderSibling() const override;
    void SetFooterSibling() const override;
    void SetSibling(Engine::Transform& transform, int index, int count) const override;
    float CalculateVal(float value) const override { return 1 - value; }
    float CalculateCenterPoint(float axis) const override { return -axis; }

    DESCRIBE(Ascending, (Order), ())
};

class Descending : public Order {
public:
    int Mul() const override { return -1; }
    void SetHeaderSibling() const override;
    void SetFooterSibling() const override;
    void SetSibling(Engine::Transform& transform, int index, int count) const override;
    float CalculateVal(float value) const override { return value; }
    float CalculateCenterPoint(float axis) const override { return axis; }

    DESCRIBE(Descending, (Order), ())
};

/// The layout or order `Kind` as a type of the list family `Family` (its row type), so that each family's templates
/// name the kinds in the family's own words.
template <class Kind, class Family>
class KindOf final : public Kind {
    DESCRIBE(KindOf, (Kind), ())
};

}  // namespace Brackwell::Runtime::Lists
