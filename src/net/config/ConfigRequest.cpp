#include "net/config/ConfigRequest.h"

#include "engine/records/Json.h"
#include "framework/sdk/actions/HttpRequest.h"
#include "net/config/VConfigRepo.h"

namespace Veltra::VeltraCore::Scripts::RemoteConfig {

ConfigRequest::ConfigRequest() {
    const std::shared_ptr<const VConfigRepo::Snapshot> stored = VConfigRepo::Current();
    const std::optional<std::string>& running = stored->reply.runningAbTesting;
    boost::json::object meta;
    for (const auto& [key, flag] : stored->reply.campaignMeta) {
        meta[key] = flag;
    }
    body["runningAbTesting"] = running ? boost::json::value(*running) : boost::json::value(nullptr);
    body["abTestingConfigs"] = stored->testingConfigs;
    body["campaignMeta"] = std::move(meta);
}

ConfigResponse ConfigRequest::Connect(const std::string& url) const {
    auto request = std::make_shared<Utils::VActions::Variances::Starts::HttpRequest>();
    request->SetRequestType("POST");
    request->SetURL(url);
    request->SetJsonBody(Engine::Json::Serialize(body));
    const std::string reply = request->InvokeAndGet();
    if (std::exception_ptr failure = request->Exception()) {
        std::rethrow_exception(failure);
    }
    return ConfigResponse::Parse(reply);
}

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
