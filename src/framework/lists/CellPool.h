#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/lists/ListCell.h"

#include <deque>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Brackwell::Runtime::Lists {

/// The views of a list, one kind of view for each template. A view leaving the window waits, switched off, under
/// the pool's own object, and the oldest waiting view of a kind is the next one taken; only when none waits is the
/// template copied. Nothing here destroys a view.
class CellPool {
public:
    /// Reads the templates (each with a layout element and one `ICellView` component) and makes the pool object
    /// ">------> cell pool <-------<" under `owner`. Two templates with the same kind of view are an error.
    void Build(const std::vector<Engine::UI::RectTransform*>& templates, Engine::Object& owner);

    /// A view of the kind `data` names, switched on, still under the pool object. An unknown kind throws
    /// std::out_of_range.
    ICellView& Get(const ICellData& data);
    /// The template's layout element's minimum width and height.
    Engine::Vector2 CellSize(const ICellData& data) const;
    void Release(const ICellData& data, ICellView& view);

    /// Views waiting, over every kind.
    size_t Idle() const;

private:
    struct Template {
        Engine::Ref<Engine::UI::RectTransform> rect;
        Engine::Vector2 size;
    };

    Engine::Ref<Engine::Object> goCellPool;
    std::unordered_map<std::type_index, std::deque<Engine::Ref<ICellView>>> cellPools;
    std::unordered_map<std::type_index, Template> cells;
};

}  // namespace Brackwell::Runtime::Lists
