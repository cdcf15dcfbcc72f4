#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/ui/EventSystem.h"

#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime {

struct HexPalette;

/// One palette of the list: its preview and name, highlighted while chosen.
class UIPaletteItem : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void Initialize(const HexPalette& palette);
    void OnSelected();
    void OnDeselected();
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

    Engine::Notice<> onClick;

private:
    Engine::Ref<Engine::UI::Image> previewImage;
    Engine::Ref<Engine::UI::Label> nameText;
    Engine::Ref<Engine::Transform> highlighter;

    DESCRIBE(UIPaletteItem, (), (previewImage, nameText, highlighter))
};

/// The palettes of the hex pieces, one item each; choosing one recolours the pieces and is kept.
class UIPaletteSettings : public Engine::Component {
public:
    void Select(UIPaletteItem* item);
    UIPaletteItem* SelectedItem() const { return selectedItem.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<Engine::Ref<UIPaletteItem>> items;
    Engine::Ref<UIPaletteItem> selectedItem;
    /// Names the chosen palette, when set.
    Engine::Ref<Engine::UI::Label> chosenName;

    DESCRIBE(UIPaletteSettings, (), (items, chosenName))
};

}  // namespace Tavimo::Runtime
