/*
 * Keeps a row of slots filled with copies of offer templates. `OnCreate` has to run first: it
 * collects the candidates and sizes `displayPacks` to `slots`, and `UpdatePack` indexes both with
 * the same number.
 */
#include "shop/ingame/InGamePackManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "shop/iap/IBuyPackSignal.h"

#include <algorithm>

namespace Tavimo::Runtime::Iap::InGame {

void InGamePackManager::OnCreate() {
    for (const Engine::Ref<InGamePackItem>& prefab : packPrefabs) {
        if (prefab && prefab->Available()) {
            availablePacks.push_back(prefab);
        }
    }
    displayPacks.assign(slots.size(), {});
}

void InGamePackManager::OnEnable() {
    UpdatePack();
    bought = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { UpdatePack(); });
}

void InGamePackManager::OnDisable() {
    bought.Unsubscribe();
}

InGamePackItem* InGamePackManager::GetFirstAvailablePack() const {
    for (const Engine::Ref<InGamePackItem>& pack : availablePacks) {
        if (pack && pack->Available()) {
            return pack.Get();
        }
    }
    return nullptr;
}

// Empties slots first and fills them second, so a slot freed here is refilled in the same call.
// With two slots and templates A, B, C on sale, the row shows A, B; once A is bought it shows C,
// B, since B keeps its slot.
void InGamePackManager::UpdatePack() {
    for (Engine::Ref<InGamePackItem>& shown : displayPacks) {
        if (shown && !shown->Available()) {
            Engine::Scene::Destroy(shown->GetObject());
            shown = {};
        }
    }
    for (size_t i = 0; i < displayPacks.size(); ++i) {
        if (displayPacks[i] || !slots[i]) {
            continue;
        }
        InGamePackItem* next = GetFirstAvailablePack();
        // No later slot could find a template either, so the search ends here.
        if (!next) {
            return;
        }
        // Taken off the candidates before it is copied, which is what keeps a template from being
        // shown twice; `packPrefabs` still refers to it.
        std::erase_if(availablePacks, [next](const Engine::Ref<InGamePackItem>& pack) { return pack.Get() == next; });
        Engine::Object& copy = Engine::Templates::Clone(next->GetObject(), &slots[i]->GetObject());
        copy.SetActive(true);
        displayPacks[i] = Engine::Ref<InGamePackItem>(copy.GetComponent<InGamePackItem>());
    }
}

}  // namespace Tavimo::Runtime::Iap::InGame
