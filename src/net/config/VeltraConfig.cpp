#include "net/config/VeltraConfig.h"

#include "framework/sdk/actions/UnitAction.h"
#include "framework/sdk/host/MainThreadAction.h"
#include "net/config/ConfigRequest.h"

namespace Veltra::VeltraCore::Scripts::RemoteConfig {
namespace {

std::mutex hostMutex;
// Never destroyed: a worker may still ask for the configuration while the process exits.
std::string& host = *new std::string;

}  // namespace

std::string VeltraConfig::ValueText(const boost::json::value& value) {
    if (value.is_null()) {
        return {};
    }
    if (value.is_string()) {
        return std::string(value.get_string());
    }
    if (value.is_bool()) {
        return value.get_bool() ? "True" : "False";
    }
    return Engine::Json::Serialize(value);
}

Utils::Entities::VConcurrentDict<std::type_index, VeltraConfig::Built>& VeltraConfig::Cache() {
    // Never destroyed: records are read and the fetch ends on workers, which may still run while the process exits.
    static auto* cache = new Utils::Entities::VConcurrentDict<std::type_index, Built>;
    return *cache;
}

void VeltraConfig::LogBadRecord(const std::exception& error) {
    Logs::CoreLogger::Error(error);
}

std::string VeltraConfig::RunningAbTesting() {
    return VConfigRepo::RunningAbTesting().value_or("");
}

std::string VeltraConfig::AbTestingString() {
    std::lock_guard guard(locker);
    if (abTestString) {
        return *abTestString;
    }
    std::string text;
    for (const auto& [key, value] : VConfigRepo::TestingConfigs()) {
        if (!text.empty()) {
            text += '_';
        }
        text += fmt::format("{}:{}", std::string_view(key), ValueText(value));
    }
    abTestString = text;
    return text;
}

void VeltraConfig::SetHost(std::string given) {
    std::lock_guard guard(hostMutex);
    host = std::move(given);
}

std::string VeltraConfig::Host() {
    std::lock_guard guard(hostMutex);
    return host;
}

void VeltraConfig::VConfigInit::UpdateFromWeb() {
    const std::string gateway = Host();
    if (gateway.empty()) {
        // Switched off: the stored reply, or the defaults, stand.
        SetUpdateFromNet(ExecState::Failed);
        return;
    }
    SetUpdateFromNet(ExecState::Processing);
    ConfigResponse reply;
    try {
        // The request goes out without the lock, so that readers of the A/B-test string never wait on the network.
        reply = ConfigRequest().Connect(gateway + std::string(CONFIG_PATH));
    } catch (const std::exception& error) {
        Logs::CoreLogger::Warning(fmt::format("No remote configuration: {}", error.what()));
        SetUpdateFromNet(ExecState::Failed);
        return;
    }
    {
        std::lock_guard guard(locker);
        abTestString.reset();
        VConfigRepo::Save(std::move(reply));
        Cache().Clear();
        SetUpdateFromNet(ExecState::Succeed);
    }
    std::make_shared<Services::MainThreads::MainThreadAction<>>([] { OnUpdateFromNet(); })->Invoke();
}

Utils::Sequences::Core::Enumerator VeltraConfig::VConfigInit::Init() {
    auto fetch = std::make_shared<Utils::VActions::Variances::Starts::UnitAction<>>([] { UpdateFromWeb(); });
    fetch->Schedule();
    while (!fetch->Done() && !fetch->Exception()) {
        co_yield nullptr;
    }
}

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
