/*
 * Turns a press on a coin counter into the `onClickCoinBarHomeScene` notice, which the shop tab
 * follows while enabled. The popup variant sends it only once its popup has finished hiding.
 */
#include "home/navigator/CoinBarButton.h"

#include "engine/scene/Object.h"
#include "framework/popups/IPopUp.h"
#include "framework/popups/PopUp.h"
#include "home/navigator/Navigator.h"

namespace Tavimo::Runtime {

void CoinBarButton::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    Navigator::onClickCoinBarHomeScene();
}

Brackwell::Runtime::IPopUp* CoinBarButtonInPopup::PopUp() const {
    // The search starts at the button's own object and climbs, so the innermost of nested popups
    // wins.
    for (Engine::Object* object = &GetObject(); object; object = object->Parent()) {
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            if (auto* popUp = dynamic_cast<Brackwell::Runtime::IPopUp*>(&object->ComponentAt(i))) {
                return popUp;
            }
        }
    }
    return nullptr;
}

void CoinBarButtonInPopup::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    Brackwell::Runtime::IPopUp* popUp = PopUp();
    // Outside a popup there is nothing to hide, so the notice goes out at once.
    if (!popUp) {
        Navigator::onClickCoinBarHomeScene();
        return;
    }
    Brackwell::Runtime::PopUp::Hide(popUp->GetGameObject()).OnComplete([] { Navigator::onClickCoinBarHomeScene(); });
}

}  // namespace Tavimo::Runtime
