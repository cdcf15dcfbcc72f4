/*
 * Connects the shared recycling list to this package: its view templates, its scroll hooks and the
 * type names its templates use.
 */
#include "framework/lists/ListView.h"

#include "engine/templates/Template.h"
#include "platform/Log.h"

#include <stdexcept>

namespace Pennick {

void CellCreator::OnCreate() {
    std::vector<Engine::UI::RectTransform*> templates;
    for (const auto& rect : cellTemplates) {
        templates.push_back(rect.Get());
    }
    pool.Build(templates, GetObject());
}

Brackwell::Runtime::Lists::CellPool& ListView::Pool() {
    // Asked for several times for every row that enters or leaves the window.
    if (!creator) {
        creator = GetComponent<CellCreator>();
        if (!creator) {
            throw std::logic_error("a list view needs a Pennick.CellCreator on its object");
        }
    }
    return creator->Pool();
}

// Reached from `Initialize` and `Relayout`, also when the content is exactly as long as the
// window; an empty list returns before this.
void ListView::ContentFits() {
    ScrollRect().SetEnabled(false);
}

// `target` is a position, but `start` is an anchored coordinate, whose sign is the product of the
// two `Mul` values: -300 means position 300 in an ascending horizontal list.
void ListView::ScrollStarting(const Cell& cell, float target, float start, float delta) {
    Platform::Log::Info("{}_{}_{}_{}_{}_{}", cell.point, target, start, delta, layout->Mul(), order->Mul());
}

void Register() {
    Engine::Types::Component<CellCreator>("Pennick.CellCreator");
    Engine::Types::Component<ListView>("Pennick.ListView");
    Engine::Types::Record<Vertical>("Pennick.Vertical");
    Engine::Types::Record<Horizontal>("Pennick.Horizontal");
    Engine::Types::Record<Ascending>("Pennick.Ascending");
    Engine::Types::Record<Descending>("Pennick.Descending");
}

}  // namespace Pennick
