/*
 * Forwards a notice's text to its label, if set, and hides the connection popup through the popup
 * registry.
 */
#include "framework/widgets/PlainPopUps.h"

#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"

namespace Tavimo::Runtime::UI {

void NotiPopUp::SetText(std::string text) {
    if (notiText) {
        notiText->SetText(std::move(text));
    }
}

void UINetworkConnection::Hide() {
    Brackwell::Runtime::PopUp::Hide(GetObject());
}

}  // namespace Tavimo::Runtime::UI
