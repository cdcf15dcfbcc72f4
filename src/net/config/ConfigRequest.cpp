/*
 * Builds the JSON body for the A/B-testing service and exchanges it for a parsed reply. The
 * constructor joins two sources: the stored configuration snapshot, for the running test, its
 * configs and the campaign flags, and the device and player repositories, for the properties. The
 * body is fixed from then on, so Connect sends the values as they were at construction, and fresh
 * values need a new ConfigRequest.
 */
#include "net/config/ConfigRequest.h"

#include "engine/records/Json.h"
#include "framework/sdk/actions/HttpRequest.h"
#include "framework/sdk/store/VTime.h"
#include "net/config/VConfigRepo.h"
#include "net/repositories/VDeviceInfoRepo.h"
#include "net/repositories/VPlayerInfoRepo.h"

namespace Veltra::VeltraCore::Scripts::RemoteConfig {
namespace {

using Repositories::VDeviceInfoRepo;
using Repositories::News::VPlayerInfoRepo;

/// The player's facts; a self-defined property of the same name as one of them replaces its value.
boost::json::object Properties() {
    using AdType = VPlayerInfoRepo::Ad::AdType;
    // Read once and used twice below, so that "firstLogin" and "retentionDay" rest on the same
    // moment.
    const int64_t firstLogin = VPlayerInfoRepo::FirstLogInMillis();
    const Repositories::News::InAppData inApp = VPlayerInfoRepo::InApp::InAppLtv();
    const std::optional<double> adLtv = VPlayerInfoRepo::Ad::AdLtv();
    boost::json::object properties;
    properties["platform"] = VDeviceInfoRepo::Platform();
    properties["appversion"] = VDeviceInfoRepo::AppVersion();
    properties["deviceId"] = VDeviceInfoRepo::DeviceId();
    properties["deviceName"] = VDeviceInfoRepo::DeviceName();
    properties["deviceOs"] = VDeviceInfoRepo::DeviceOs();
    properties["firstLogin"] = firstLogin;
    properties["installVersion"] = VPlayerInfoRepo::InstallVersion();
    properties["accountId"] = VPlayerInfoRepo::AccountID();
    properties["level"] = VPlayerInfoRepo::MaxPassedLevel();
    // An unknown value is sent as null with its key kept, which tells it apart from a real 0.
    properties["adLtv"] = adLtv ? boost::json::value(*adLtv) : boost::json::value(nullptr);
    properties["interAdCount"] = VPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial);
    properties["rewardAdCount"] = VPlayerInfoRepo::Ad::AdCountOf(AdType::Reward);
    properties["inAppCount"] = VPlayerInfoRepo::InApp::InAppCount();
    properties["inAppMax"] = inApp.max;
    properties["inAppTotal"] = inApp.total;
    properties["inAppCurrency"] = inApp.isoCurrencyCode;
    // The difference of two dates, not of two times: a first login that falls on the current date
    // gives 0, however many hours have passed.
    properties["retentionDay"] = Repositories::VTime::DateSinceEpoch(Repositories::VTime::CurrentTimeMillis()) -
                                 Repositories::VTime::DateSinceEpoch(firstLogin);
    // Must come after the built-in facts, since the later assignment to a name wins.
    for (const auto& [name, value] : VPlayerInfoRepo::SelfDefine::Properties()) {
        properties[name] = value;
    }
    return properties;
}

}  // namespace

ConfigRequest::ConfigRequest() {
    const std::shared_ptr<const VConfigRepo::Snapshot> stored = VConfigRepo::Current();
    // A reference into the snapshot; the shared pointer above keeps it valid until the constructor
    // ends.
    const std::optional<std::string>& running = stored->reply.runningAbTesting;
    boost::json::object meta;
    for (const auto& [key, flag] : stored->reply.campaignMeta) {
        meta[key] = flag;
    }
    body["runningAbTesting"] = running ? boost::json::value(*running) : boost::json::value(nullptr);
    body["packageName"] = VDeviceInfoRepo::PackageName();
    body["abTestingConfigs"] = stored->testingConfigs;
    body["campaignMeta"] = std::move(meta);
    body["properties"] = Properties();
}

ConfigResponse ConfigRequest::Connect(const std::string& url) const {
    auto request = std::make_shared<Utils::VActions::Variances::Starts::HttpRequest>();
    request->SetRequestType("POST");
    request->SetURL(url);
    request->SetJsonBody(Engine::Json::Serialize(body));
    request->SetMaxReplyBytes(MAX_REPLY_BYTES);
    const std::string reply = request->InvokeAndGet();
    // The request holds its failure instead of throwing it from the call above. It has to be
    // looked at before parsing, or a failed exchange would show up as a malformed reply and hide
    // its cause.
    if (std::exception_ptr failure = request->Exception()) {
        std::rethrow_exception(failure);
    }
    return ConfigResponse::Parse(reply);
}

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
