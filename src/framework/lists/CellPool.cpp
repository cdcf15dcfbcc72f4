#include "framework/lists/CellPool.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Layout.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brackwell::Runtime::Lists {
namespace {

constexpr const char* POOL_NAME = ">------> cell pool <-------<";

}  // namespace

void CellPool::Build(const std::vector<Engine::UI::RectTransform*>& templates, Engine::Object& owner) {
    cellPools.clear();
    cells.clear();
    for (Engine::UI::RectTransform* rect : templates) {
        if (!rect) {
            throw std::invalid_argument("a list's cell template is missing");
        }
        const Engine::Object& object = rect->GetObject();
        auto* element = object.GetComponent<Engine::UI::LayoutElement>();
        auto* view = object.GetComponent<ICellView>();
        if (!element || !view) {
            throw std::invalid_argument(
                fmt::format("the cell template {} needs a layout element and a cell view", object.Name()));
        }
        const std::type_index kind = typeid(*view);
        if (!cellPools.try_emplace(kind).second) {
            throw std::invalid_argument(fmt::format("two cell templates have the view {}", object.Name()));
        }
        cells.emplace(kind, Template{rect, {element->MinSize(0), element->MinSize(1)}});
    }
    Engine::Object& pool = Engine::Scene::Create<Engine::UI::RectTransform>(POOL_NAME, &owner);
    pool.SetParent(&owner, false);
    goCellPool = &pool;
}

ICellView& CellPool::Get(const ICellData& data) {
    auto& idle = cellPools.at(data.ViewType());
    while (!idle.empty()) {
        ICellView* view = idle.front().Get();
        idle.pop_front();
        // A view that other code destroyed while it waited is passed over.
        if (view) {
            ComponentOf(*view).GetObject().SetActive(true);
            return *view;
        }
    }
    const Template& source = cells.at(data.ViewType());
    Engine::Object& copy = Engine::Templates::Clone(source.rect->GetObject(), goCellPool.Get());
    copy.SetActive(true);
    auto* view = copy.GetComponent<ICellView>();
    if (!view) {
        throw std::logic_error(fmt::format("the copy of {} has no cell view", copy.Name()));
    }
    return *view;
}

Engine::Vector2 CellPool::CellSize(const ICellData& data) const {
    return cells.at(data.ViewType()).size;
}

void CellPool::Release(const ICellData& data, ICellView& view) {
    Engine::Object& object = ComponentOf(view).GetObject();
    object.SetParent(goCellPool.Get(), false);
    object.SetActive(false);
    cellPools.at(data.ViewType()).emplace_back(&view);
}

size_t CellPool::Idle() const {
    size_t idle = 0;
    for (const auto& [kind, views] : cellPools) {
        idle += views.size();
    }
    return idle;
}

}  // namespace Brackwell::Runtime::Lists
