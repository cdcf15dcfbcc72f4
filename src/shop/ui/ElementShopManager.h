#pragma once

#include "shop/iap/UIPurchasable.h"

#include <map>
#include <string>
#include <typeindex>

namespace Engine {
class Transform;
}

namespace Tavimo::Runtime {

/// Makes the shop view of a purchasable from the template registered for its class. The table is filled once at
/// start, one template per purchasable class; several classes may share a template.
class ElementShopManager {
public:
    template <class TPurchasable>
    static void Register(std::string path) {
        Paths()[typeid(TPurchasable)] = std::move(path);
    }
    static const std::string* PathOf(std::type_index elementType);

    /// The view made from `elementType`'s template under `parent`: the template's `UIPurchasable`. Null when no
    /// template is registered, or when the template holds no view.
    UIPurchasable* Get(std::type_index elementType, Engine::Transform& parent);

private:
    static std::map<std::type_index, std::string>& Paths();
};

}  // namespace Tavimo::Runtime
