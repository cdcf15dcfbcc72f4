#pragma once

#include "engine/records/OrderedMap.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"

#include <string>

namespace Veltra::VeltraCore::Scripts::RemoteConfig {

/// The values of the stored configuration that are not A/B-tested, each as text, for the server that asked for
/// the configuration in force. Sent through the login gate.
class CSRemoteConfigRsp
    : public ::Net::Message<CSRemoteConfigRsp, ::Net::CSMessageWaitLoginSuccess, "cs_remote_config_rsp"> {
public:
    Engine::OrderedMap<std::string, std::string> remote_configs;

    /// The answer for the reply stored now.
    static CSRemoteConfigRsp InForce();

    DESCRIBE_MESSAGE(CSRemoteConfigRsp, (remote_configs))
};

/// The server asks which configuration values the game runs with.
class SCGetRemoteConfig : public ::Net::Message<SCGetRemoteConfig, ::Net::SCMessage, "sc_get_remote_config"> {
public:
    void OnData() override { CSRemoteConfigRsp::InForce().Send(); }

    DESCRIBE_MESSAGE(SCGetRemoteConfig, ())
};

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
