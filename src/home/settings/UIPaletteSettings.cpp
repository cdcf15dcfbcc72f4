/*
 * Fills the list of palettes and keeps one item highlighted. A click travels from the item's
 * onClick notice to Select, which moves the highlight, stores the index in the game setting and
 * updates the name label. Items and palettes are matched by position, so the order of the items in
 * the template matters.
 */
#include "home/settings/UIPaletteSettings.h"

#include "board/pieces/GameSetting.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/Service.h"

#include <algorithm>

namespace Tavimo::Runtime {

using Brackwell::Runtime::Service;

void UIPaletteItem::Initialize(const HexPalette& palette) {
    // Without a preview the image keeps the sprite it already has.
    if (previewImage && !palette.preview.empty()) {
        previewImage->SetSprite(palette.preview);
    }
    if (nameText) {
        nameText->SetText(palette.name);
    }
}

void UIPaletteItem::OnSelected() {
    if (highlighter) {
        highlighter->GetObject().SetActive(true);
    }
}

void UIPaletteItem::OnDeselected() {
    if (highlighter) {
        highlighter->GetObject().SetActive(false);
    }
}

void UIPaletteItem::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    onClick();
}

void UIPaletteSettings::OnCreate() {
    const auto& palettes = Service<IGameSetting>::Impl().Palettes();
    // Stops at the shorter list: with 6 items and 4 palettes, the last two items are neither
    // filled nor subscribed to.
    for (size_t i = 0; i < items.size() && i < palettes.size(); ++i) {
        UIPaletteItem* item = items[i].Get();
        if (!item) {
            continue;
        }
        item->Initialize(palettes[i]);
        // Held as a Ref, so a click after the item is gone passes null to Select, which accepts
        // it.
        Engine::Ref<UIPaletteItem> chosen(item);
        item->onClick.Subscribe(*this, [this, chosen] { Select(chosen.Get()); });
    }
}

void UIPaletteSettings::OnEnable() {
    const int index = Service<IGameSetting>::Impl().PaletteIndex();
    // A stored index beyond the items selects nothing and leaves the setting untouched.
    if (index >= 0 && index < static_cast<int>(items.size())) {
        Select(items[static_cast<size_t>(index)].Get());
    }
}

void UIPaletteSettings::Select(UIPaletteItem* item) {
    // The old highlight goes off before the new one comes on, so choosing the same item twice
    // leaves it lit.
    if (selectedItem) {
        selectedItem->OnDeselected();
    }
    selectedItem = item;
    if (!item) {
        return;
    }
    // The place in the list is the palette index: the third item stores 2. An item from outside
    // the list is highlighted but stores nothing.
    const auto found = std::find(items.begin(), items.end(), Engine::Ref<UIPaletteItem>(item));
    if (found != items.end()) {
        IGameSetting& setting = Service<IGameSetting>::Impl();
        setting.SetPaletteIndex(static_cast<int>(found - items.begin()));
        const auto& palettes = setting.Palettes();
        // Read back after the write, so the label names the palette the setting now reports.
        const int index = setting.PaletteIndex();
        if (chosenName && index >= 0 && index < static_cast<int>(palettes.size())) {
            chosenName->SetText("Colours: " + palettes[static_cast<size_t>(index)].name);
        }
    }
    item->OnSelected();
}

}  // namespace Tavimo::Runtime
