#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "home/settings/SupportLinks.h"

#include <string>

namespace Tavimo::Runtime {

/// The ways to reach support: the chat app, a mail, the social page.
class CustomerServices {
public:
    static constexpr const char* FeedbackSubject = "Tavimo feedback";

    static void Configure(SupportLinks links);
    static const SupportLinks& Links();

    /// The desktop has no other apps to ask about: false there.
    bool IsAndroidAppInstalled(const std::string& packageName) const;
    void OpenFanPageChat() const;
    void OpenMessengerInStore() const;
    void OpenEmailInbox(const std::string& mailTo, const std::string& subject, bool forceBrowser) const;
    /// Form escaping, with every blank written as %20.
    static std::string EscapeURL(const std::string& text);
    /// What the open-address call was last handed; empty when it refused or was never called.
    static const std::string& LastOpened();
    /// Hands `url` to the desktop; nothing for an empty one.
    static void Open(const std::string& url);
};

/// A support button: shown only while its way of reaching support has an address.
class SupportButton : public Engine::Component, public Engine::UI::IPointerClick {
protected:
    void OnEnable() override;
    /// Whether the settings give this way an address.
    virtual bool Available() const = 0;

    CustomerServices service;

    DESCRIBE(SupportButton, (), ())
};

/// Chat with the game's page, or the chat app's store page when the app is missing.
class ButtonCustomerCare : public SupportButton {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

protected:
    bool Available() const override;

    DESCRIBE(ButtonCustomerCare, (SupportButton), ())
};

/// A feedback mail to the support mailbox.
class ButtonSendFeedback : public SupportButton {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

protected:
    bool Available() const override { return !CustomerServices::Links().feedbackAddress.empty(); }

    DESCRIBE(ButtonSendFeedback, (SupportButton), ())
};

/// The game's social page in the browser.
class ButtonVisitFanPage : public SupportButton {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

protected:
    bool Available() const override { return !CustomerServices::Links().fanPageUrl.empty(); }

    DESCRIBE(ButtonVisitFanPage, (SupportButton), ())
};

}  // namespace Tavimo::Runtime
