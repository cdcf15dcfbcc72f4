#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/ui/EventSystem.h"

namespace Tavimo::Runtime {

/// A button that acts when released and, while held, again and again: first after `_holdDuration`, then every
/// `REPEAT_SECONDS`. The first repeat shortens the wait for good, so later holds repeat quickly from the start.
class HoldClickableButton : public Engine::Component, public Engine::UI::IPointerDown, public Engine::UI::IPointerUp {
public:
    static constexpr float REPEAT_SECONDS = 0.03f;

    /// A release, as far as the events go: a held press acts once more.
    void CancelHold();
    void Click();
    void HoldClick();
    void ToggleHoldingButton(bool isPointerDown);

    void OnPointerDown(const Engine::UI::PointerData& pointer) override;
    void OnPointerUp(const Engine::UI::PointerData& pointer) override;

    bool IsHolding() const { return _isHoldingButton; }
    float HoldDuration() const { return _holdDuration; }

    Engine::Notice<> OnClicked;
    Engine::Notice<> OnHoldClicked;

protected:
    void OnUpdate() override;

private:
    float _holdDuration = 0.75f;
    bool _isHoldingButton = false;
    float _elapsedTime = 0;

    DESCRIBE(HoldClickableButton, (), (_holdDuration))
};

}  // namespace Tavimo::Runtime
