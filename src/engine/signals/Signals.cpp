#include "engine/signals/Signals.h"

#include <unordered_map>

namespace Engine {

std::shared_ptr<HandlerListBase> Signals::Lookup(std::type_index type, std::shared_ptr<HandlerListBase> (*make)()) {
    // Never destroyed: a subscription may be dropped while the process exits.
    static auto* lists = new std::unordered_map<std::type_index, std::shared_ptr<HandlerListBase>>;
    const auto found = lists->find(type);
    if (found != lists->end()) {
        return found->second;
    }
    if (!make) {
        return nullptr;
    }
    return lists->emplace(type, make()).first->second;
}

}  // namespace Engine
