#pragma once

#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace Engine::UI {

/// Runs its `onClick` actions when tapped. While held it tints its target graphic (by default the graphic on its own
/// object) with `pressedColor`, or swaps the target image's sprite; while not interactable it shows
/// `disabledColor` and ignores taps.
class Button : public Component,
               public IPointerDown,
               public IPointerUp,
               public IPointerClick,
               public IPointerEnter,
               public IPointerExit {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    DESCRIBE_NESTED_ENUM(Transition, None, ColorTint, SpriteSwap)

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);
    /// Held down with the pointer over it.
    bool Pressed() const { return down && over; }
    /// Does what a tap does: the actions, then the notice.
    void Click();

    /// Raised after every click of any button, for the click sound.
    static inline Notice<Button&> Clicked;

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnPointerClick(const PointerData& pointer) override;
    void OnPointerEnter(const PointerData& pointer) override;
    void OnPointerExit(const PointerData& pointer) override;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

private:
    Graphic* Target() const;
    void Refresh();

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color normalColor = WHITE;
    Color pressedColor = Color::Hex(0xC8C8C8);
    Color disabledColor = Color::Hex(0xC8C8C8, 0.5f);
    SpriteField pressedSprite;
    std::vector<Action> onClick;

    bool down = false;
    bool over = false;

    DESCRIBE(Button, (),
             (interactable, transition, targetGraphic, normalColor, pressedColor, disabledColor, pressedSprite,
              onClick))
};

}  // namespace Engine::UI
