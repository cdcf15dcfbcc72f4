/*
 * Turns presses on the support buttons into addresses that the device is asked to open. The links
 * are one shared set that `Configure` puts in place and the buttons read on enable or press, so it
 * has to run before them. Addresses for chat, store, mail and fan page all go through `Open`,
 * which skips empty ones and records the outcome.
 */
#include "home/settings/CustomerServices.h"

#include "engine/scene/Object.h"
#include "net/config/GameConfigs.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <cctype>

namespace Tavimo::Runtime {

namespace {

SupportLinks& TheLinks() {
    // Built on first use, so a caller that runs during static initialization still finds a
    // constructed object.
    static SupportLinks links;
    return links;
}

std::string& Opened() {
    static std::string opened;
    return opened;
}

}  // namespace

void CustomerServices::Configure(SupportLinks links) {
    // Replaces the whole set: a field left empty in the new links loses its former value.
    // References handed out by `Links` stay valid and show the new contents.
    TheLinks() = std::move(links);
}

const SupportLinks& CustomerServices::Links() {
    return TheLinks();
}

const std::string& CustomerServices::LastOpened() {
    return Opened();
}

void CustomerServices::Open(const std::string& url) {
    if (url.empty()) {
        // An empty address leaves the last opened one as it was, whereas a failed attempt clears
        // it.
        return;
    }
    if (Platform::Device::OpenUrl(url)) {
        Opened() = url;
    } else {
        Opened().clear();
        Platform::Log::Warning("the address {} cannot be opened", url);
    }
}

bool CustomerServices::IsAndroidAppInstalled(const std::string& /*packageName*/) const {
    return false;
}

void CustomerServices::OpenFanPageChat() const {
    const std::string& pattern = Links().chatUrl;
    const std::string pageId =
        Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<Tavimo::RemoteConfig::FanPageIdConfig>()
            ->fanPageId;
    if (pattern.empty() || pageId.empty()) {
        return;
    }
    try {
        // The pattern is known only at run time, so a malformed one, such as an unclosed brace,
        // throws here instead of failing the build. The handler turns that into a log line and
        // nothing opens.
        Open(fmt::format(fmt::runtime(pattern), EscapeURL(pageId)));
    } catch (const fmt::format_error&) {
        Platform::Log::Warning("the chat address is no pattern: {}", pattern);
    }
}

void CustomerServices::OpenMessengerInStore() const {
    Open(Links().chatStoreUrl);
}

void CustomerServices::OpenEmailInbox(const std::string& mailTo, const std::string& subject, bool forceBrowser) const {
    const std::string escaped = EscapeURL(subject);
    if (forceBrowser) {
        if (!Links().mailComposeUrl.empty()) {
            // The compose address must end where the recipient belongs and already hold its "?",
            // since the subject is joined with "&". When it is empty nothing opens; there is no
            // fallback to the mailto form.
            Open(Links().mailComposeUrl + mailTo + "&su=" + escaped);
        }
        return;
    }
    Open("mailto:" + mailTo + "?Subject=" + escaped);
}

std::string CustomerServices::EscapeURL(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    // Bytes are taken as unsigned because `isalnum` is undefined for negative values and a
    // negative shift result would index outside `HEX`. Text is escaped byte by byte, so a UTF-8
    // "é" becomes "%C3%A9".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += "%20";
        } else {
            escaped += '%';
            // High half first, then low: "&" is 0x26, giving 2 and 6, hence "%26", which cannot be
            // taken for a parameter separator.
            escaped += HEX[c >> 4];
            escaped += HEX[c & 15];
        }
    }
    return escaped;
}

void SupportButton::OnEnable() {
    // Decided only on enable, so links configured afterwards do not change the button until it is
    // enabled again.
    GetObject().SetActive(Available());
}

bool ButtonCustomerCare::Available() const {
    const SupportLinks& links = CustomerServices::Links();
    return !links.chatStoreUrl.empty() || !links.chatUrl.empty();
}

void ButtonCustomerCare::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    if (service.IsAndroidAppInstalled(CustomerServices::Links().chatPackage)) {
        service.OpenFanPageChat();
    } else {
        service.OpenMessengerInStore();
    }
}

void ButtonSendFeedback::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    // False selects the mailto form, so feedback does not depend on `mailComposeUrl`.
    service.OpenEmailInbox(CustomerServices::Links().feedbackAddress, CustomerServices::FeedbackSubject, false);
}

void ButtonVisitFanPage::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    CustomerServices::Open(CustomerServices::Links().fanPageUrl);
}

}  // namespace Tavimo::Runtime
