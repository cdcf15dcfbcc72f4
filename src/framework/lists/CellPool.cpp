/*
 * Recycles a list's cell views, keeping one queue of idle views for each view kind. `Build` must
 * come first: it records the templates, makes the queues and creates the object that holds idle
 * views. `Get` then reuses or clones a view and `Release` hands it back, while `Measure` borrows
 * one through the same pair to find a row's length. `Trim` destroys idle views only, so those on
 * show are left alone.
 */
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
        if (!view) {
            throw std::invalid_argument(fmt::format("the cell template {} needs a cell view", object.Name()));
        }
        const std::string kind = view->ViewKind();
        // Makes the kind's empty queue and detects duplicates in one step; `Get` and `Release`
        // look queues up with `at`, which throws for a kind without a template.
        if (!cellPools.try_emplace(kind).second) {
            throw std::invalid_argument(fmt::format("two cell templates have the view {}", object.Name()));
        }
        Template entry{rect, rect->Size()};
        // A layout element's minimum sizes replace the template's own, and a negative one marks
        // that axis as measured per row: minimums of 80 and -1 fix the width at 80 and leave the
        // height to `Measure`.
        if (element) {
            entry.size = {element->MinSize(0), element->MinSize(1)};
            entry.measured[0] = element->MinSize(0) < 0;
            entry.measured[1] = element->MinSize(1) < 0;
        }
        cells.emplace(kind, entry);
    }
    Engine::Object& pool = Engine::Scene::Create<Engine::UI::RectTransform>(POOL_NAME, &owner);
    pool.SetParent(&owner, false);
    goCellPool = &pool;
}

ICellView& CellPool::Get(const ICellData& data, Engine::Object* parent) {
    const std::string kind = data.ViewKind();
    auto& idle = cellPools.at(kind);
    Engine::Object* shownUnder = parent ? parent : goCellPool.Get();
    while (!idle.empty()) {
        ICellView* view = idle.front().Get();
        idle.pop_front();
        // A view that other code destroyed while it waited is passed over.
        if (view) {
            Engine::Object& object = ComponentOf(*view).GetObject();
            if (object.Parent() != shownUnder) {
                object.SetParent(shownUnder, false);
            }
            object.SetActive(true);
            return *view;
        }
    }
    // Reached only when no idle view of this kind is left alive.
    const Template& source = cells.at(kind);
    Engine::Object& copy = Engine::Templates::Clone(source.rect->GetObject(), shownUnder);
    copy.SetActive(true);
    auto* view = copy.GetComponent<ICellView>();
    if (!view) {
        throw std::logic_error(fmt::format("the copy of {} has no cell view", copy.Name()));
    }
    ++made;
    return *view;
}

Engine::Vector2 CellPool::CellSize(const ICellData& data) const {
    return cells.at(data.ViewKind()).size;
}

bool CellPool::Measured(const ICellData& data, int axis) const {
    return cells.at(data.ViewKind()).measured[axis];
}

// Fills a borrowed view with the row and reads its preferred length along `axis`. The other axis
// (`1 - axis`) is set to `cross` before the layout is rebuilt, because the length can depend on
// it, as wrapped text does.
float CellPool::Measure(ICellData& data, int axis, float cross) {
    ICellView& view = Get(data);
    data.Craw(&view);
    auto& rect = Engine::UI::RectTransform::Of(ComponentOf(view));
    rect.SetSize(1 - axis, cross);
    Engine::UI::RebuildNow(rect);
    const float length = Engine::UI::LayoutSizeOf(rect, axis).preferred;
    Release(data, view);
    return length;
}

void CellPool::Release(ICellData& data, ICellView& view) {
    data.Released(view);
    Engine::Object& object = ComponentOf(view).GetObject();
    // Switched off first, so that nothing under it hears of the move.
    object.SetActive(false);
    if (object.Parent() != goCellPool.Get()) {
        object.SetParent(goCellPool.Get(), false);
    }
    // Under the view's own kind: the row may have changed its kind while it was shown.
    cellPools.at(view.ViewKind()).emplace_back(&view);
}

// Takes each view from the fullest queue, so the kinds even out: with 5 and 2 idle, removing three
// leaves 2 and 2. Stops early, still above `most`, once nothing is idle.
void CellPool::Trim(size_t most) {
    while (Alive() > most) {
        std::deque<Engine::Ref<ICellView>>* fullest = nullptr;
        for (auto& [kind, idle] : cellPools) {
            if (!idle.empty() && (!fullest || idle.size() > fullest->size())) {
                fullest = &idle;
            }
        }
        if (!fullest) {
            return;
        }
        ICellView* view = fullest->front().Get();
        fullest->pop_front();
        // One that other code destroyed has already gone.
        if (view) {
            Engine::Scene::Destroy(ComponentOf(*view).GetObject());
        }
        // Counted for an already destroyed view too, since `made` counted it when it was cloned.
        ++destroyed;
    }
}

size_t CellPool::Idle() const {
    size_t idle = 0;
    for (const auto& [kind, views] : cellPools) {
        idle += views.size();
    }
    return idle;
}

}  // namespace Brackwell::Runtime::Lists
