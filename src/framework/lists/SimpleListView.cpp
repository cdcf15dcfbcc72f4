/*
 * Supplies a list view with its row views: CellCreator turns its templates into a pool when
 * created, and SimpleListView finds that creator on its own object and borrows the pool.
 */
#include "framework/lists/SimpleListView.h"

#include "engine/templates/Template.h"

#include <stdexcept>

namespace Tavimo::Runtime::Leaderboard::CustomListView {

void CellCreator::OnCreate() {
    std::vector<Engine::UI::RectTransform*> templates;
    for (const auto& wrapper : cellTemplates) {
        templates.push_back(wrapper.Value());
    }
    pool.Build(templates, GetObject());
}

Brackwell::Runtime::Lists::CellPool& SimpleListView::Pool() {
    // Asked for several times for every row that enters or leaves the window.
    if (!creator) {
        // Only a successful lookup is kept, so later calls skip the search, while a call that
        // throws leaves the next one to search again.
        creator = GetComponent<CellCreator>();
        if (!creator) {
            throw std::logic_error("a list view needs a CellCreator on its object");
        }
    }
    return creator->Pool();
}

void Register() {
    Engine::Types::Component<CellCreator>("CellCreator");
    Engine::Types::Component<SimpleListView>("SimpleListView");
    // These four are aliases of KindOf closed over SimpleCell; a list view starts with Vertical
    // and Ascending unless its wrappers are set otherwise.
    Engine::Types::Record<Vertical>("Tavimo.Runtime.Leaderboard.CustomListView.Vertical");
    Engine::Types::Record<Horizontal>("Tavimo.Runtime.Leaderboard.CustomListView.Horizontal");
    Engine::Types::Record<Ascending>("Tavimo.Runtime.Leaderboard.CustomListView.Ascending");
    Engine::Types::Record<Descending>("Tavimo.Runtime.Leaderboard.CustomListView.Descending");
}

}  // namespace Tavimo::Runtime::Leaderboard::CustomListView
