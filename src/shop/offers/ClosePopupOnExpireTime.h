#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "rewards/time/MonoCountdown.h"

/// Closes the popup it sits on when its countdown runs out. A pack popup is closed through its own close handler,
/// so that whoever waits for the popup to close (the home pack sequence) hears of it as of a tap on its button.
class ClosePopupOnExpireTime : public Engine::Component {
public:
    void ClosePopup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<TimeUtility::MonoCountdown> countdown;

    DESCRIBE(ClosePopupOnExpireTime, (), (countdown))
};
