#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace Brackwell::Runtime {
class IPopUp;
}

namespace Tavimo::Runtime {

/// A coin counter that opens the shop tab of the home screen; elsewhere nothing listens and nothing happens.
class CoinBarButton : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

    DESCRIBE(CoinBarButton, (), ())
};

/// A coin counter inside a popup: the popup hides first, then the shop tab opens.
class CoinBarButtonInPopup : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

private:
    /// The nearest popup above, found when the button is pressed.
    Brackwell::Runtime::IPopUp* PopUp() const;

    DESCRIBE(CoinBarButtonInPopup, (), ())
};

}  // namespace Tavimo::Runtime
