/*
 * Opens the in-level settings and routes their retry button either through the confirm cards or
 * straight to RetryHandler.
 */
#include "session/confirm/UIInGameSetting.h"

#include "framework/popups/PopUp.h"
#include "session/confirm/ConfirmRetryController.h"
#include "session/retry/RetryHandler.h"

namespace Tavimo::Runtime {

void UIInGameSetting::Open() {
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<UIInGameSetting>()) {
        Brackwell::Runtime::DoShow(*popup);
    }
}

void UIInGameSetting::OnRetry() {
    auto* confirm = Brackwell::Runtime::PopUp::GetDefault<ConfirmRetryPopup>();
    // When a card applies, control passes to the confirm popup and no retry is started here.
    if (confirm && confirm->ShouldShow()) {
        confirm->Show();
        return;
    }
    RetryHandler::OnRetry(&GetObject(), nullptr);
}

bool UIInGameSetting::OnSignal(const RetrySignal&) {
    // The signal can arrive while this popup is closed, so only an open one is hidden.
    if (GetObject().ActiveSelf()) {
        Brackwell::Runtime::DoHide(*this);
    }
    return true;
}

}  // namespace Tavimo::Runtime
