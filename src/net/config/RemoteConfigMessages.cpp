/*
 * Answers the server's configuration request by copying the repository's untested entries into a
 * string map, each turned into text by VeltraConfig::ValueText.
 */
#include "net/config/RemoteConfigMessages.h"

#include "net/config/VConfigRepo.h"
#include "net/config/VeltraConfig.h"

namespace Veltra::VeltraCore::Scripts::RemoteConfig {

CSRemoteConfigRsp CSRemoteConfigRsp::InForce() {
    CSRemoteConfigRsp answer;
    for (const auto& [key, value] : VConfigRepo::NonTestConfigs()) {
        answer.remote_configs[std::string(key)] = VeltraConfig::ValueText(value);
    }
    return answer;
}

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
