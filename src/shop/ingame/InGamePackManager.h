#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/RectTransform.h"
#include "shop/ingame/InGamePackItem.h"

#include <vector>

namespace Tavimo::Runtime::Iap::InGame {

/// A row of slots showing the first offers still on sale, in the order of `packPrefabs`. Only the templates on sale
/// when the row is created take part, and each is shown at most once for the row's life: a slot whose offer goes off
/// sale (bought, or its window over) empties and takes the next template that is on sale, never one shown before.
/// Slots past the last offer stay empty. The row looks again each time it is enabled and after every purchase.
class InGamePackManager : public Engine::Component {
public:
    /// The first template not yet shown that is on sale now, or null; templates gone off sale stay in the list.
    InGamePackItem* GetFirstAvailablePack() const;
    /// The item shown in each slot, in slot order (an empty ref for an empty slot).
    const std::vector<Engine::Ref<InGamePackItem>>& DisplayPacks() const { return displayPacks; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdatePack();

    /// The item templates, in order of preference: objects kept out of sight (under an inactive parent).
    std::vector<Engine::Ref<InGamePackItem>> packPrefabs;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> slots;
    std::vector<Engine::Ref<InGamePackItem>> availablePacks;
    std::vector<Engine::Ref<InGamePackItem>> displayPacks;
    Engine::Subscription bought;

    DESCRIBE(InGamePackManager, (), (packPrefabs, slots))
};

}  // namespace Tavimo::Runtime::Iap::InGame
