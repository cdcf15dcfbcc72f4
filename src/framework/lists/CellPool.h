#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/lists/ListCell.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Brackwell::Runtime::Lists {

/// The views of a list, one kind of view for each template. A view leaving the window waits, switched off, under
/// the pool's own object, and the oldest waiting view of a kind is the next one taken; only when none waits is the
/// template copied. Only `Trim` destroys views, and only waiting ones.
class CellPool {
public:
    /// Reads the templates (each with one `ICellView` component, and a layout element that gives its size; without
    /// one its rect's size counts) and makes the pool object ">------> cell pool <-------<" under `owner`. Two
    /// templates of the same `ViewKind` are an error.
    void Build(const std::vector<Engine::UI::RectTransform*>& templates, Engine::Object& owner);

    /// A view of the kind `data` names, moved under `parent` (the pool object when null) and then switched on, so
    /// that it wakes up where it is shown. An unknown kind throws std::out_of_range.
    ICellView& Get(const ICellData& data, Engine::Object* parent = nullptr);
    /// The template's layout element's minimum width and height.
    Engine::Vector2 CellSize(const ICellData& data) const;
    /// Whether the rows of this kind take their length along `axis` (0: width, 1: height) from their content: their
    /// template's layout element sets no minimum along it.
    bool Measured(const ICellData& data, int axis) const;
    /// The length along `axis` that a view of the row asks once filled with `data` and `cross` wide across the
    /// list: the preferred size of its layout, such as the height of its wrapped text.
    float Measure(ICellData& data, int axis, float cross);
    /// Hands the view back, after telling `data`, to wait among the views of its own kind.
    void Release(ICellData& data, ICellView& view);

    /// Destroys waiting views, the oldest of the kind with the most waiting first, until at most `most` views
    /// exist or none waits. Rows of several kinds would otherwise keep, of each kind, as many views as the window
    /// ever showed of it at once.
    void Trim(size_t most);

    /// Views waiting, over every kind.
    size_t Idle() const;
    /// Views that exist, shown or waiting, over every kind.
    size_t Alive() const { return made - destroyed; }
    Engine::Object* PoolObject() const { return goCellPool.Get(); }

private:
    struct Template {
        Engine::Ref<Engine::UI::RectTransform> rect;
        Engine::Vector2 size;
        bool measured[2] = {false, false};
    };

    Engine::Ref<Engine::Object> goCellPool;
    std::unordered_map<std::string, std::deque<Engine::Ref<ICellView>>> cellPools;
    std::unordered_map<std::string, Template> cells;
    size_t made = 0;
    size_t destroyed = 0;
};

}  // namespace Brackwell::Runtime::Lists
