#pragma once

#include <functional>
#include <string>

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

    const std::string& CustomerUserId() const { return customerUserId; }

private:
    std::string customerUserId;
    std::string installId;
    ConversionReceiver receiver;
};

}  // namespace Tavimo::Providers
