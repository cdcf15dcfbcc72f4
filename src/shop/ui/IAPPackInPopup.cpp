#include "shop/ui/IAPPackInPopup.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Layout.h"
#include "shop/iap/IBuyPackSignal.h"

namespace Tavimo::Runtime::UI {

void IAPPackInPopup::OnEnable() {
    Refresh();
    bought = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { Refresh(); });
}

void IAPPackInPopup::OnDisable() {
    bought.Unsubscribe();
    if (iapScroller) {
        iapScroller->UpdateDataForNextAppear();
    }
}

void IAPPackInPopup::Refresh() {
    if (!iapScroller) {
        return;
    }
    // Asked afresh: a list hidden once its last pack was bought would otherwise never look again, since the list
    // rebuilds its stale data only when it is shown.
    iapScroller->GetObject().SetActive(iapScroller->IsAvailable());
    if (layout) {
        Engine::UI::RebuildNow(*layout);
    }
}

}  // namespace Tavimo::Runtime::UI
