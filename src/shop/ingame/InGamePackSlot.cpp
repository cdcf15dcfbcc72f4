/*
 * Ties one offer to one shown object and opens the offer's shop element on a tap. `Setup` replaces
 * both references without destroying an earlier object, so a slot that is in use goes through
 * `Clear` first.
 */
#include "shop/ingame/InGamePackSlot.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"

#include <typeinfo>
#include <utility>

namespace Tavimo::Runtime::Iap::InGame {

void InGamePackSlot::Setup(std::shared_ptr<IPurchasable> offer, std::string_view uiPrefab) {
    pack = std::move(offer);
    uiElement = Engine::Ref<Engine::Object>(Engine::Templates::Instantiate(uiPrefab, &GetObject()));
}

void InGamePackSlot::Clear() {
    pack.reset();
    if (uiElement) {
        Engine::Scene::Destroy(*uiElement);
    }
    uiElement = {};
}

void InGamePackSlot::OnPointerClick(const Engine::UI::PointerData&) {
    if (pack) {
        // The actual class of the offer, not `IPurchasable`, picks the element.
        const IPurchasable& offer = *pack;
        elementShopManager.Get(typeid(offer), GetTransform());
    }
}

}  // namespace Tavimo::Runtime::Iap::InGame
