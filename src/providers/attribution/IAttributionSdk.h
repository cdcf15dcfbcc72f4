#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Tavimo::Providers {

class DesktopAttributionSdk;

/// The outside SDK that attributes installs to campaigns and logs purchase and ad revenue. Main thread only.
class IAttributionSdk {
public:
    using DefaultService = DesktopAttributionSdk;

    /// Receives the install's attribution. The SDK calls it on the main thread, on a later frame than `Start`.
    struct ConversionReceiver {
        std::function<void(const std::string& conversionData)> onConversionDataSuccess;
        std::function<void(const std::string& error)> onConversionDataFail;
        std::function<void(const std::string& attributionData)> onAppOpenAttribution;
        std::function<void(const std::string& error)> onAppOpenAttributionFailure;
    };

    virtual ~IAttributionSdk() = default;

    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void InitSDK(const std::string& devKey, const std::string& appId, ConversionReceiver receiver) = 0;
    /// Logs store purchases and subscriptions by itself from now on.
    virtual void StartPurchaseConnector() = 0;
    virtual void StartSDK() = 0;
    virtual void StartAdRevenue() = 0;
    /// The SDK's id of this install.
    virtual std::string GetAppsFlyerId() = 0;

    /// An in-app event without revenue, such as a level reached or an ad shown.
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;

    /// The revenue of one paid ad impression.
    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        double revenue = 0;
        std::string currency;
        std::map<std::string, std::string> additionalParameters;
    };
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

/// The desktop stand-in: every install is an organic one, told to the receiver a frame after the start. Its install
/// id is made for the run and stands for no real service.
class DesktopAttributionSdk : public IAttributionSdk {
public:
    static constexpr const char* CONVERSION_DATA = R"({"af_status":"Organic","is_first_launch":false})";

    void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
    void InitSDK(const std::string& devKey, const std::string& appId, ConversionReceiver receiver) override;
    void StartPurchaseConnector() override {}
    void StartSDK() override;
    void StartAdRevenue() override {}
    std::string GetAppsFlyerId() override;
    /// There is no service to tell: events go to the game's log, and the stand-in keeps the latest `KEPT` of what it
    /// was given.
    static constexpr size_t KEPT = 64;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override { Keep(adRevenues, revenue); }

    const std::string& CustomerUserId() const { return customerUserId; }
    struct SentEvent {
        std::string name;
        std::map<std::string, std::string> values;
    };
    const std::vector<SentEvent>& SentEvents() const { return sentEvents; }
    const std::vector<AdRevenue>& AdRevenues() const { return adRevenues; }

private:
    std::string customerUserId;
    std::string installId;
    ConversionReceiver receiver;
    template <class T>
    static void Keep(std::vector<T>& list, T value) {
        if (list.size() == KEPT) {
            list.erase(list.begin());
        }
        list.push_back(std::move(value));
    }

    std::vector<SentEvent> sentEvents;
    std::vector<AdRevenue> adRevenues;
};

}  // namespace Tavimo::Providers
