#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "framework/popups/IPopUp.h"

namespace Engine::UI {
class Label;
}
namespace TimeUtility {
class MonoCountdown;
}

namespace HeartSystem {

/// A view of the lives in one of three states: infinite lives with their time left, full, or a count with the time
/// to the next life. It redraws when enabled, when the lives service's listeners are told of a change, when one of
/// its countdowns runs out, and when asked; every redraw first credits the lives that are due. A view that is
/// disabled or hidden ignores redraws until it is shown again.
class HeartDisplay : public Engine::Component {
public:
    virtual void OnRefresh();
    void OnRefreshVisual();
    virtual void OnRefreshVisual(bool isInfEnergy);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override { OnRefresh(); }

    virtual void ShowInfHeart() = 0;
    virtual void ShowHeartCount() = 0;
    virtual void ShowMaxHeart() = 0;
    virtual void ShowRecoveryHeart() = 0;

    /// Stops listening to `countdown`'s expiry and makes it rest after each one: the redraw that follows restarts it.
    void Watch(TimeUtility::MonoCountdown* countdown);

    DESCRIBE(HeartDisplay, (), ())
};

/// The lives counter of the home screen and the level's top bar.
class HeartBar : public HeartDisplay {
public:
    void OnRefresh() override;

protected:
    void OnStart() override;
    void ShowInfHeart() override;
    void ShowHeartCount() override;
    void ShowMaxHeart() override;
    void ShowRecoveryHeart() override;

private:
    Engine::Ref<TimeUtility::MonoCountdown> recoveryCountdown;
    Engine::Ref<TimeUtility::MonoCountdown> infEnergyCountdown;
    Engine::Ref<Engine::UI::Label> countHeartText;
    Engine::Ref<Engine::Object> infObject;
    Engine::Ref<Engine::Object> fullObject;
    Engine::Ref<Engine::Object> countObject;

    DESCRIBE(HeartBar, (HeartDisplay),
             (recoveryCountdown, infEnergyCountdown, countHeartText, infObject, fullObject, countObject))
};

/// The popup that offers lives when there are none: the count, the time to the next life and the refill buttons.
/// It closes itself as soon as the lives are full or infinite, also when that is so the moment it opens.
class HeartInfoPopup : public HeartDisplay, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "HeartInfoPopup";

    /// Shows the popup, built on first use; nothing where the scene cannot make it.
    static void Open();

    void OnRefresh() override;

protected:
    void OnStart() override;
    void OnDisable() override;
    void ShowInfHeart() override { HideSelf(); }
    void ShowHeartCount() override;
    void ShowMaxHeart() override { HideSelf(); }
    void ShowRecoveryHeart() override;

private:
    /// Waits for the end of a show that may be playing, so that the popup never hides inside its own show.
    void HideSelf();
    void WriteHeartCount();
    Engine::Routine HideAfterShow();

    Engine::Ref<Engine::UI::Label> heartCount;
    Engine::Ref<TimeUtility::MonoCountdown> recoveryCountdown;
    bool hiding = false;

    DESCRIBE(HeartInfoPopup, (HeartDisplay), (heartCount, recoveryCountdown))
};

/// The lives counter's tap: opens the popup of the lives clan mates sent while any wait, else the refill popup.
class ShowHeartPopup : public Engine::Component {
public:
    void OnClick();

    DESCRIBE(ShowHeartPopup, (), (OnClick))
};

/// Buys one life for `price` coins, or opens the shop when the player cannot pay; nothing while the lives are full
/// or infinite.
class RecoveryHeartByCoin : public Engine::Component {
public:
    static constexpr const char* SPEND_WHERE = "RefillHeart";
    static constexpr const char* CLAIM_WHERE = "RefillByCoin";

    void OnClick();

protected:
    void OnCreate() override;

private:
    int price = 150;
    Engine::Ref<Engine::UI::Label> textAmount;

    DESCRIBE(RecoveryHeartByCoin, (), (price, textAmount, OnClick))
};

/// Gives one life for a rewarded video; an ad that fails shows the ad notice and gives nothing.
class RecoveryHeartByAds : public Engine::Component {
public:
    static constexpr const char* PLACEMENT = "ads_refill_live";
    static constexpr const char* CLAIM_WHERE = "RefillByAds";

    void OnClick();

    DESCRIBE(RecoveryHeartByAds, (), (OnClick))
};

}  // namespace HeartSystem
