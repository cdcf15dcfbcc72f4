#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/ui/Sprite.h"
#include "framework/popups/IPopUp.h"
#include "rewards/daily/DailyLoginData.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

class IGift;

/// One gift of a day: its picture and its amount.
class DailyLoginPrizeElement : public Engine::Component {
public:
    /// Sets the picture and the text by the gift's kind; a kind the calendar does not show, or none, sets nothing.
    void Setup(const IGift* gift);

private:
    Engine::Ref<Engine::UI::Image> prizeIcon;
    Engine::Ref<Engine::UI::Label> prizeText;

    DESCRIBE(DailyLoginPrizeElement, (), (prizeIcon, prizeText))
};

/// One day of the calendar: "DAY n", its gifts, and whether it is claimed or offered today.
class DailyLoginElement : public Engine::Component {
public:
    static constexpr uint32_t PLAIN_DAY_COLOUR = 0x912C12;
    static constexpr uint32_t HIGHLIGHT_DAY_COLOUR = 0x177136;

    void Setup(const DailyLoginElementData& data);
    /// The check mark and the plain look.
    void SetClaimed();
    /// The highlighted look of the day that is due, or the plain one; the check mark stays as it is.
    void SetLook(bool highlighted);

private:
    std::string prizeTemplate;
    Engine::Ref<Engine::Transform> itemHolder;
    Engine::Ref<Engine::UI::Label> dayText;
    Engine::Ref<Engine::Object> check;
    Engine::Ref<Engine::Object> fade;
    Engine::Ref<Engine::Object> selectedFrame;
    Engine::UI::SpriteField highlightFrameTexture;
    Engine::UI::SpriteField normalFrameTexture;
    Engine::Ref<Engine::UI::Image> frame;

    DESCRIBE(DailyLoginElement, (),
             (prizeTemplate, itemHolder, dayText, check, fade, selectedFrame, highlightFrameTexture, normalFrameTexture,
              frame))
};

/// The calendar inside the popup: one day view per configured day, built once from the configuration of that
/// moment, marked afresh each time it is shown.
class DailyLogin : public Engine::Component {
public:
    static constexpr int DAYS_PER_ROW = 3;
    static constexpr float ROW_HEIGHT = 360;
    static constexpr float MAX_SCROLL = 720;

    /// Claims the day that is due, when one is, shows its gifts and marks its view. Nothing when no day is due.
    void ClaimTodayReward();
    /// Claimed days get their check; the next day is highlighted only when a claim is due.
    void SetupList(bool isNextDay);
    /// Scrolls the rows so that the row of day `index` (from 0) is at the top, at most two rows down.
    void ScrollTo(int index);
    const PlayerDailyLoginData& LoginData() const { return loginData; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<DailyLoginElementData> datas;
    std::vector<Engine::Ref<DailyLoginElement>> elements;
    std::string dayTemplate;
    /// A row of up to three days under `holder`, so that a short last row sits centred; without it the days go
    /// straight under `holder`.
    std::string rowTemplate;
    Engine::Ref<Engine::Transform> holder;
    Engine::Ref<Engine::UI::RectTransform> content;
    PlayerDailyLoginData loginData;

    DESCRIBE(DailyLogin, (), (dayTemplate, rowTemplate, holder, content))
};

/// The daily-login popup: the calendar with a claim button while a day is due, a close button and a notice that
/// today's gift is taken otherwise.
class DailyLoginPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "DailyLoginPopup";

    /// Raised whenever the popup has closed, for whoever opened it.
    static inline Engine::Notice<> Closed;

    /// Opens the popup, built on first use; false when it could not be made.
    static bool Show();
    /// Opens the popup only while a day is due, as the home screen's sequence asks; false when it did not open.
    static bool TryShow();

    /// Offers the claim button only when asked to and a day is due, so that no caller can offer a second claim on
    /// one day; otherwise the close button and the notice.
    void SetupButtons(bool isClaimable);
    void OnClickClose();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Object> claim;
    Engine::Ref<Engine::Object> close;
    Engine::Ref<Engine::Object> invalid;

    DESCRIBE(DailyLoginPopup, (), (claim, close, invalid, OnClickClose))
};

/// The claim: today's gifts, then the popup closes; a finished calendar tells every home button to hide.
class DailyLoginClaimButton : public Engine::Component {
public:
    void OnClick();

private:
    Engine::Ref<DailyLogin> dailyLogin;
    Engine::Ref<DailyLoginPopup> popup;

    DESCRIBE(DailyLoginClaimButton, (), (dailyLogin, popup, OnClick))
};

/// The home screen's way to the calendar, shown when the configuration asks for it, past the level it names, and
/// until the calendar is finished.
class DailyLoginButton : public Engine::Component {
public:
    static inline Engine::Notice<> OnReceiveAllReward;

    /// Bound to its button.
    void OnClick();

protected:
    void OnCreate() override;

private:
    DESCRIBE(DailyLoginButton, (), (OnClick))
};

/// Registers the calendar's components.
void RegisterDailyLogin();
