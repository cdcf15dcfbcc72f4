#pragma once

#include "engine/records/Json.h"
#include "net/analytics/AnalyticsEnums.h"
#include "platform/Time.h"

#include <boost/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra::VeltraCore::Scripts::Repositories::News {

/// What the player has paid in one currency.
struct InAppData {
    double total = 0;
    double max = 0;
    int count = 0;
    std::string isoCurrencyCode;

    DESCRIBE(InAppData, (), (total, max, count, isoCurrencyCode))
};

/// Facts of the player that every analytics record and configuration request carries: the first start, the
/// account, the session count, the highest passed level, purchases, ads seen, and properties that the SDK adds of
/// its own. Every value lives in the SDK data pool; any thread may read or change it. A value read once is cached
/// for the process, and each change of a stored value is one atomic step on its key.
class VPlayerInfoRepo {
public:
    static constexpr std::string_view FIRST_DATE = "FIRST_DATE";
    static constexpr std::string_view CREATE_DATE = "CREATE_DATE";
    static constexpr std::string_view ACCOUNT_ID = "Analytic_SDK_Data_Account_ID_Key";
    static constexpr std::string_view MAX_LEVEL = "Analytic_SDK_Data_Max_Level";
    static constexpr std::string_view SESSION_COUNT = "Session_Count";
    static constexpr std::string_view INSTALL_VERSION = "Analytic_SDK_Data_Install_Version";

    /// The local time of the first start, kept from then on.
    static Platform::DateTime FirstLogInDateTime();
    /// Unix milliseconds of the first start, kept from then on.
    static int64_t FirstLogInMillis();
    static Platform::DateTime FirstLoginDate() { return FirstLogInDateTime().Date(); }

    /// The SDK device id until the game sets one.
    static std::string AccountID();
    static void SetAccountID(const std::string& id);

    /// The A/B test the player is in, and its values, from the remote configuration.
    static std::string AbTestingVariable();
    static std::string AbTestingValue();

    static int MaxPassedLevel();
    /// Only raises it: a level not above the highest is ignored.
    static void SetMaxPassedLevel(int level);

    /// This process's number among the app's starts that asked for it, from 1; the same all through the process.
    static int SessionId();

    /// The app version of the first start.
    static std::string InstallVersion();
    static void SetInstallVersion(const std::string& version);

    class InApp {
    public:
        static constexpr std::string_view IN_APP_COUNT = "Analytic_SDK_Data_In_App_Count";
        static constexpr std::string_view IN_APP_LTV = "Analytic_SDK_Data_In_App_Ltv";

        static int InAppCount();
        static void SetInAppCount(int count);
        /// One purchase more; returns the new count.
        static int IncrementInAppCount();
        /// Adds a purchase of `amount` in the currency.
        static void Update(double amount, const std::string& isoCountryCode);
        /// The currency with the most purchases (the first in code order on a tie); {0, 0, 0, "unknown"} before any.
        static InAppData InAppLtv();
    };

    class Ad {
    public:
        using AdType = VeltraAnalytics::Scripts::Enum::AdType;
        static constexpr std::string_view AD_LTV = "Analytic_SDK_Data_Ad_Ltv";

        static int AdCountOf(AdType type);
        static void SetAdCountOf(AdType type, int value);
        /// Returns the new count.
        static int IncrementAdCount(AdType type);
        /// None until ad revenue has been recorded.
        static std::optional<double> AdLtv();
        static void SetAdLtv(std::optional<double> value);
        /// "Analytic_SDK_Data_Interstitial_Ad_Count" and the like.
        static std::string CountKey(AdType type);
    };

    /// Named values that travel with every configuration request, in the order they were added.
    class SelfDefine {
    public:
        static constexpr std::string_view PROPERTIES = "Analytic_SDK_Data_Self_Define_Properties";

        static boost::json::object Properties();
        static void AddProperty(const std::string& name, boost::json::value value);
        static void AddProperties(const boost::json::object& properties);
        static void RemoveProperty(const std::string& name);
        static void RemoveProperties(const std::vector<std::string>& names);
        static void Clear();
    };
};

}  // namespace Veltra::VeltraCore::Scripts::Repositories::News
