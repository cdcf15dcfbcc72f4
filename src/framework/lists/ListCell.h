#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

/// The parts that both recycling list views share: the row record, what a row's data and view promise, and (in
/// their own headers) the layouts, the orders, the pool of views and the window arithmetic.
namespace Brackwell::Runtime::Lists {

/// A row's view: a component on the scene object that shows the row. It has nothing to offer but its kind.
class ICellView {
public:
    virtual ~ICellView() = default;
    /// What the pool keeps its views of this template under: by default the view's class, so that two templates
    /// of one class must tell themselves apart here.
    virtual std::string ViewKind() const { return typeid(*this).name(); }
};

/// A row's data: it names the kind of view that shows it and fills such a view.
class ICellData {
public:
    virtual ~ICellData() = default;
    virtual void Craw(ICellView* cellView) = 0;
    /// The exact class of the view component.
    virtual std::type_index ViewType() const = 0;
    /// The `ICellView::ViewKind` of the template that shows this row.
    virtual std::string ViewKind() const { return ViewType().name(); }
    /// The view that `Craw` filled goes back to the pool; what the row lent it may be taken back here.
    virtual void Released(ICellView& /*cellView*/) {}
};

/// `view` as a `T`; null stays null, a view of another class throws std::bad_cast.
template <class T>
T* ViewAs(ICellView* view) {
    if (!view) {
        return nullptr;
    }
    if (T* typed = dynamic_cast<T*>(view)) {
        return typed;
    }
    throw std::bad_cast();
}

/// The component behind a view; one that is not a component throws std::bad_cast.
inline Engine::Component& ComponentOf(ICellView& view) {
    return dynamic_cast<Engine::Component&>(view);
}

/// One row of a list: its data, its view while it is inside the window, and where it lies along the list's axis.
/// `head` to `tail` is the span that finds the row by position; neighbouring spans meet halfway across the spacing,
/// the first starts at 0 and the last ends at the content's end.
struct Row {
    std::shared_ptr<ICellData> data;
    Engine::Ref<ICellView> view;
    float point = 0;
    float size = 0;
    float head = 0;
    float tail = 0;

    std::string ToString() const { return fmt::format("{}_{}_{}_{}", point, size, head, tail); }
};

}  // namespace Brackwell::Runtime::Lists
