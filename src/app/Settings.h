#pragma once

#include "engine/records/Json.h"

#include <filesystem>
#include <string>

namespace Tavimo {

/// Every outside address and id the game uses, from the settings file. An empty address switches that service off
/// quietly; all are empty by default, and no real address is built in.
struct Settings {
    std::string serverIp;
    int serverPort = 0;
    std::string configHost;
    std::string eventLogHost;
    std::string probeUrl;

    /// Reads the file; an unreadable file or an unknown key throws an error that names the file and the key.
    static Settings Load(const std::filesystem::path& file);

    DESCRIBE(Settings, (), (serverIp, serverPort, configHost, eventLogHost, probeUrl))
};

}  // namespace Tavimo
