/*
 * Keeps a map from a pair of classes, purchasable and view, to the adapter that fills one from the
 * other; `Add` fills the map and `Bind` searches it by the runtime classes of its two arguments.
 */
#include "shop/iap/Adapter.h"

#include "engine/records/Types.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tavimo::Runtime {
namespace {

std::string TypeName(std::type_index type) {
    const Engine::Types::Entry* entry = Engine::Types::Find(type);
    return entry ? entry->name : type.name();
}

}  // namespace

// Built at the first call, so an early `Add` cannot meet an unconstructed map.
std::map<std::pair<std::type_index, std::type_index>, std::shared_ptr<IIapAdapter>>& Adapter::Dictionary() {
    static std::map<std::pair<std::type_index, std::type_index>, std::shared_ptr<IIapAdapter>> dictionary;
    return dictionary;
}

void Adapter::Add(std::type_index element, std::type_index uiElement, std::shared_ptr<IIapAdapter> adapter) {
    if (!Dictionary().emplace(std::pair{element, uiElement}, std::move(adapter)).second) {
        throw std::logic_error(fmt::format("two adapters for {} and UI {}", TypeName(element), TypeName(uiElement)));
    }
}

void Adapter::BindEach(const std::vector<std::shared_ptr<IPurchasable>>& elements,
                       const std::vector<Engine::Ref<UIPurchasable>>& views) {
    // Three elements and two views bind indexes 0 and 1 only.
    for (size_t i = 0; i < elements.size() && i < views.size(); ++i) {
        if (elements[i] && views[i]) {
            Bind(elements[i], *views[i]);
        }
    }
}

bool Adapter::Has(std::type_index element, std::type_index uiElement) {
    return Dictionary().contains({element, uiElement});
}

void Adapter::Bind(const std::shared_ptr<IPurchasable>& element, UIPurchasable& uiElement) {
    if (!element) {
        throw std::invalid_argument("Adapter::Bind needs a purchasable");
    }
    IPurchasable& target = *element;
    // `typeid` on a reference gives the dynamic class and the match is exact: a `UIBundlePartOne`
    // is not served by an adapter added for `UIBundlePart`.
    const std::type_index elementType = typeid(target);
    const std::type_index viewType = typeid(uiElement);
    const auto found = Dictionary().find({elementType, viewType});
    if (found == Dictionary().end()) {
        throw std::runtime_error(fmt::format("Adapter with {} and UI {}", TypeName(elementType), TypeName(viewType)));
    }
    // Set after the lookup, so a missing adapter leaves the view's old purchasable in place.
    uiElement.purchasable = element;
    found->second->Bind(uiElement, *element);
}

}  // namespace Tavimo::Runtime
