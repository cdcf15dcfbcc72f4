#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

#include <string>

namespace Tavimo::Runtime {

/// Where support is reached. Every address comes from the settings file; a button whose address is empty hides.
struct SupportLinks {
    /// The support mailbox.
    std::string feedbackAddress;
    /// The game's social page, opened in the browser.
    std::string fanPageUrl;
    /// The chat app's conversation with a page, "{0}" standing for the page id.
    std::string chatUrl;
    /// The chat app's page in the platform store.
    std::string chatStoreUrl;
    /// The chat app's package id, to ask whether it is installed.
    std::string chatPackage;
    /// A web-mail compose address that a mailbox address follows.
    std::string mailComposeUrl;
};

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

/// Chat with the game's page, or the chat app's store page when the app is missing.
class ButtonCustomerCare : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

protected:
    void OnEnable() override;

private:
    CustomerServices service;

    DESCRIBE(ButtonCustomerCare, (), ())
};

/// A feedback mail to the support mailbox.
class ButtonSendFeedback : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

protected:
    void OnEnable() override;

private:
    CustomerServices service;

    DESCRIBE(ButtonSendFeedback, (), ())
};

/// The game's social page in the browser.
class ButtonVisitFanPage : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

protected:
    void OnEnable() override;

    DESCRIBE(ButtonVisitFanPage, (), ())
};

}  // namespace Tavimo::Runtime
