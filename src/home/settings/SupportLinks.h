#pragma once

#include "engine/records/Json.h"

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

    DESCRIBE(SupportLinks, (), (feedbackAddress, fanPageUrl, chatUrl, chatStoreUrl, chatPackage, mailComposeUrl))
};

}  // namespace Tavimo::Runtime
