#pragma once

#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"
#include "home/helpers/ClickActions.h"
#include "session/sequences/ActionSequence.h"

#include <functional>

namespace Tavimo::Runtime {

class ActionHelper {
public:
    /// Opens popup `T` (built active on first use) and gives back its close notice, or null when `T` has no template
    /// or its template has no `ClosePopUpAction`.
    template <Brackwell::Runtime::PopUpClass T>
    static ClosePopUpAction* OpenPopUp(T*& popUp) {
        popUp = Brackwell::Runtime::PopUp::GetDefault<T>(true);
        if (!popUp) {
            return nullptr;
        }
        ClosePopUpAction* close = popUp->GetObject().template GetComponentInChildren<ClosePopUpAction>(true);
        Brackwell::Runtime::DoShow(*popUp);
        return close;
    }
    /// Runs `then` once the popup has closed, after what already waits for that.
    static void AddOnClose(ClosePopUpAction& close, std::function<void()> then) {
        close.onClosePopUp = [earlier = std::move(close.onClosePopUp), then = std::move(then)] {
            if (earlier) {
                earlier();
            }
            then();
        };
    }
};

/// A chain step that shows popup `T` and goes on once it closes. A popup that cannot be opened lets the chain go on
/// at once, so that a level end never stalls on it.
template <Brackwell::Runtime::PopUpClass T>
class SubPopUpAction : public ISubAction {
public:
    void Invoke(std::function<void()> onCompleted) override {
        T* popUp = nullptr;
        ClosePopUpAction* close = ActionHelper::OpenPopUp<T>(popUp);
        if (!close) {
            if (onCompleted) {
                onCompleted();
            }
            return;
        }
        if (onCompleted) {
            ActionHelper::AddOnClose(*close, std::move(onCompleted));
        }
        SetUpPopUp(*popUp);
    }

protected:
    virtual void SetUpPopUp(T& popUp) = 0;
};

}  // namespace Tavimo::Runtime
