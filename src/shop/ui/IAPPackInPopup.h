#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/RectTransform.h"
#include "shop/scroller/ChapterPackScroller.h"

namespace Tavimo::Runtime::UI {

/// A pack list inside a popup: shown only while it has a pack to sell, checked afresh when the popup shows and after
/// every delivered purchase, with the layout around it rebuilt at once; when the popup goes, the list is marked for a
/// fresh look at its next showing.
class IAPPackInPopup : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Ref<Scroller::IAPScroller::IAPMonoScroller> iapScroller;
    Engine::Ref<Engine::UI::RectTransform> layout;
    Engine::Subscription bought;

    DESCRIBE(IAPPackInPopup, (), (iapScroller, layout))
};

}  // namespace Tavimo::Runtime::UI
