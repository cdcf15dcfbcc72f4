#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "shop/iap/IPurchasable.h"
#include "shop/ui/ElementShopManager.h"

#include <memory>
#include <string_view>

namespace Tavimo::Runtime::Iap::InGame {

/// A single slot filled from code: it holds one offer and the object that shows it, and a tap lays the offer's shop
/// element (the template registered for the offer's class) under the slot.
class InGamePackSlot : public Engine::Component, public Engine::UI::IPointerClick {
public:
    bool Empty() const { return !pack; }
    bool Available() const { return pack && pack->Available(); }
    const std::shared_ptr<IPurchasable>& Pack() const { return pack; }
    Engine::Object* UIElement() const { return uiElement.Get(); }

    /// Keeps `offer` and builds the template `uiPrefab` under the slot as the shown object.
    void Setup(std::shared_ptr<IPurchasable> offer, std::string_view uiPrefab);
    /// Forgets the offer and destroys the shown object.
    void Clear();
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

private:
    std::shared_ptr<IPurchasable> pack;
    Engine::Ref<Engine::Object> uiElement;
    ElementShopManager elementShopManager;

    DESCRIBE(InGamePackSlot, (), ())
};

}  // namespace Tavimo::Runtime::Iap::InGame
