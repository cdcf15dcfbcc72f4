#include "engine/ui/Button.h"

#include "engine/ui/Image.h"
#include "platform/Log.h"

#include <memory>
#include <utility>

namespace Engine::UI {
namespace {

struct Listener {
    std::weak_ptr<const void> owner;
    std::function<void(Button&)> call;
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

}  // namespace

void Button::SetInteractable(bool on) {
    interactable = on;
    Refresh();
}

void Button::Click() {
    if (!interactable || !ActiveAndEnabled()) {
        return;
    }
    Ref<Button> self(this);
    for (const Action& action : std::vector<Action>(onClick)) {
        action();
    }
    // A listener may subscribe or leave while it is called; those added now hear the next click.
    auto& listeners = Listeners();
    std::erase_if(listeners, [](const Listener& listener) { return listener.owner.expired(); });
    for (const Listener& listener : std::vector<Listener>(listeners)) {
        if (!listener.owner.expired() && self) {
            listener.call(*self);
        }
    }
}

void Button::OnAnyClick(const Tracked& owner, std::function<void(Button&)> listener) {
    Listeners().push_back({owner.Token(), std::move(listener)});
}

void Button::OnPointerDown(const PointerData& /*pointer*/) {
    down = true;
    over = true;
    Refresh();
}

void Button::OnPointerUp(const PointerData& /*pointer*/) {
    down = false;
    Refresh();
}

void Button::OnPointerClick(const PointerData& /*pointer*/) {
    Click();
}

void Button::OnPointerEnter(const PointerData& /*pointer*/) {
    over = true;
    Refresh();
}

void Button::OnPointerExit(const PointerData& /*pointer*/) {
    over = false;
    Refresh();
}

void Button::OnDisable() {
    down = false;
    Refresh();
}

Graphic* Button::Target() const {
    return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
}

void Button::Refresh() {
    Graphic* target = Target();
    if (!target) {
        return;
    }
    const bool held = Pressed() && interactable;
    switch (transition) {
    case Transition::None:
        break;
    case Transition::ColorTint:
        target->SetStateColor(!interactable ? disabledColor : held ? pressedColor : normalColor);
        break;
    case Transition::SpriteSwap:
        if (auto* image = dynamic_cast<Image*>(target)) {
            image->SetSwappedSprite(held ? pressedSprite.sprite : nullptr);
        }
        break;
    }
}

}  // namespace Engine::UI
