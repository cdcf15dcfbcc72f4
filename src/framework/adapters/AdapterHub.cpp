/*
 * Keeps a list of declared adapters and a table of built ones. `Initialize` turns the first into
 * the second, and `Bind` looks up the pair of classes and forwards to its adapter, so a call
 * before `Initialize` finds nothing.
 */
#include "framework/adapters/AdapterHub.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

namespace Brackwell::Runtime::Adapter {

std::vector<AdapterHub::Declaration>& AdapterHub::Declared() {
    // A function-local static is built on first use, so `Declare` may run during static
    // initialization.
    static std::vector<Declaration> declared;
    return declared;
}

std::map<AdapterHub::Key, std::unique_ptr<IAdapter>>& AdapterHub::Adapters() {
    static std::map<Key, std::unique_ptr<IAdapter>> adapters;
    return adapters;
}

void AdapterHub::Initialize() {
    auto& adapters = Adapters();
    // Without this a second run would take its own earlier entries for duplicates.
    adapters.clear();
    for (const Declaration& declaration : Declared()) {
        const Key key{declaration.view, declaration.data};
        if (adapters.contains(key)) {
            throw std::logic_error(fmt::format("two adapters serve view {} and data {}",
                                               boost::core::demangle(key.first.name()),
                                               boost::core::demangle(key.second.name())));
        }
        adapters.emplace(key, declaration.make());
    }
}

void AdapterHub::Bind(IView* view, IData* data) {
    if (!view || !data) {
        throw std::invalid_argument("an adapter needs both a view and its data");
    }
    // Both bases are polymorphic, so `typeid` gives the object's actual class, not `IView` or
    // `IData`.
    const Key key{typeid(*view), typeid(*data)};
    const auto found = Adapters().find(key);
    if (found == Adapters().end()) {
        throw std::out_of_range(fmt::format("Adapter with view {} and data {} not found",
                                            boost::core::demangle(key.first.name()),
                                            boost::core::demangle(key.second.name())));
    }
    found->second->Bind(view, data);
}

}  // namespace Brackwell::Runtime::Adapter
