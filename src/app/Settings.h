#pragma once

#include "engine/records/Json.h"
#include "home/settings/SupportLinks.h"

#include <filesystem>
#include <string>

namespace Tavimo {

/// Every outside address and id the game uses, from the settings file. An empty address switches that service off
/// quietly; all are empty by default, and no real address is built in. The ways to reach support from the settings
/// popup are keys of the same file; a way without an address is hidden.
struct Settings : Runtime::SupportLinks {
    static constexpr const char* SECURE_SCHEME = "wss";
    static constexpr const char* PLAIN_SCHEME = "ws";

    std::string serverIp;
    int serverPort = 0;
    /// "wss" speaks TLS to the game server and checks its certificate; "ws" sends everything, the login token too,
    /// in the clear, for a server on this machine. Unset, it is "ws" for a loopback address, whose traffic never
    /// leaves the machine, and "wss" for any other.
    std::string serverScheme;
    /// A PEM file of certificate authorities trusted besides the system's, for a server with a certificate of its
    /// own; empty trusts the system's only.
    std::string serverCaFile;
    std::string configHost;
    std::string eventLogHost;
    std::string probeUrl;
    /// The web translation endpoint that answers the game server's translation questions.
    std::string translateHost;
    /// The ads SDK's key: a secret of the build, never logged.
    std::string adsSdkKey;
    /// The game's page in the store, with "{0}" for the app's identifier, and the form for players' feedback.
    std::string storePageUrl;
    std::string feedbackFormUrl;
    /// The desktop ads stand-in has no ad to give, as a network without fill.
    bool noAdAvailable = false;
    /// The picture address of the social-login stand-in's test account; empty gives it none.
    std::string signInPictureUrl;

    /// Reads the file; an unreadable file, an unknown key or a scheme other than "wss" and "ws" throws an error that
    /// names the file and the key.
    static Settings Load(const std::filesystem::path& file);

    /// Whether the game server is reached over TLS, by the scheme or, unset, by the address.
    bool ServerSecure() const;

    DESCRIBE(Settings, (Runtime::SupportLinks),
             (serverIp, serverPort, serverScheme, serverCaFile, configHost, eventLogHost, probeUrl, translateHost,
              adsSdkKey, storePageUrl, feedbackFormUrl, noAdAvailable, signInPictureUrl))
};

}  // namespace Tavimo
