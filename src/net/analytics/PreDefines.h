#pragma once

#include "net/analytics/AnalyticsEnums.h"
#include "net/analytics/BaseVeltraLog.h"
#include "platform/Time.h"

#include <boost/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The predefined analytics records that the game's facade builds. Each one's counters and marks live in the SDK's
/// data pool, updated atomically, so records built at once on several threads lose no count.
namespace Veltra::VeltraAnalytics::Scripts::Models::Messages::PreDefines {

using Enum::AdType;
using Enum::FlowType;
using Enum::LevelStatus;

/// A level played to its end. `Send` first turns a pass or fail of a level passed before into a replay, and counts
/// the plays and fails of the level.
class VLevelLog : public BaseVeltraLog {
public:
    VLevelLog(int currentLevel, std::string difficulty, LevelStatus status, std::chrono::milliseconds duration,
              int move);

    std::string Event() const override { return "v_sdk_level_data"; }
    void Send() override;

    int currentLevel = 0;
    std::string difficulty;
    LevelStatus status = LevelStatus::Fail;
    int duration = 0;
    int move = 0;
    int failCount = 0;
    int playCount = 0;

protected:
    std::string LevelId() const;
    void WriteFields(boost::json::object& json) const override;
};

class VResourceLog : public BaseVeltraLog {
public:
    VResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId, int64_t amount,
                 int currentLevel);

    std::string Event() const override { return "v_sdk_resource_data"; }

    FlowType flowType = FlowType::Source;
    std::string itemType;
    std::string currency;
    std::string itemId;
    int64_t amount = 0;
    int currentLevel = 0;

protected:
    void WriteFields(boost::json::object& json) const override;
};

class VPropertyLog : public BaseVeltraLog {
public:
    VPropertyLog(std::string pName, std::string pValue, int priority, int currentLevel);

    std::string Event() const override { return "v_sdk_property_data"; }

    std::string pName;
    std::string pValue;
    int priority = 0;
    int currentLevel = 0;

protected:
    void WriteFields(boost::json::object& json) const override;
};

/// A step of a funnel. Steps should come in order, each once per install; a step out of order or repeated is
/// logged as an error and still sent.
class VFunnelLog : public BaseVeltraLog {
public:
    VFunnelLog(std::string funnelName, std::string action, int priority, int currentLevel);

    std::string Event() const override { return "v_sdk_funnel_data"; }

    std::string funnelName;
    /// The local date the install joined the funnel's first step, "yyyy-MM-dd".
    std::string funnelDay;
    int priority = 0;
    std::string action;
    int currentLevel = 0;

protected:
    void WriteFields(boost::json::object& json) const override;
};

/// One ad shown. Making the record counts the ad for its type in the player info, and an interstitial or rewarded
/// ad also in the envelope's ad count; a lifetime value, when given, is stored there too.
class VAdLog : public BaseVeltraLog {
public:
    VAdLog(AdType type, std::string adWhere, int currentLevel, std::optional<double> adLtv = std::nullopt);
    /// With the impression's revenue, which is clamped at 0 or more.
    VAdLog(AdType type, std::string adWhere, std::string adPrecision, std::string adCountry, double adRev,
           std::string adNetwork, std::string adMediation, int currentLevel,
           std::optional<double> adLtv = std::nullopt);

    std::string Event() const override { return "v_sdk_ads_data"; }

    AdType type = AdType::Banner;
    std::string adWhere;
    int currentLevel = 0;
    std::string adPrecision;
    std::string adCountry;
    std::string adNetwork;
    std::string adMediation;
    double adRev = 0;
    int typeCount = 0;
    std::optional<double> adLtv;

protected:
    void WriteFields(boost::json::object& json) const override;
};

/// A free event; its parameters travel as one JSON text, left out when there are none.
class VEventLog : public BaseVeltraLog {
public:
    VEventLog(std::string eventName, const boost::json::object& param, std::optional<int> currentLevel);

    std::string Event() const override { return "v_sdk_event_data"; }

    std::optional<int> currentLevel;
    std::string eventName;
    std::optional<std::string> paramsStr;

protected:
    void WriteFields(boost::json::object& json) const override;
};

/// The player's move from one action to the next, with the seconds since the last one (since the first scene for
/// the first of a process, which comes from "GameStart"). Sent only while `ActionLogConfig` switches it on. The
/// first record made hooks the game's stop and continue: each then makes one of its own, and the stop's is posted
/// at once, off the main thread and whatever the switch says.
class VActionLog : public BaseVeltraLog {
public:
    explicit VActionLog(std::string actionName);

    std::string Event() const override { return "v_sdk_action_data"; }
    void Send() override;

    std::string aFrom;
    std::string aTo;
    int aTime = 0;
    int sessionId = 0;
    /// One id for every action record of the process.
    std::string sessionUid;

protected:
    void WriteFields(boost::json::object& json) const override;
};

/// The install's age in whole local days, sent on its first start and on the first start of each later day.
class VRetentionLog : public BaseVeltraLog {
public:
    VRetentionLog(int day, const Platform::DateTime& localDate);

    std::string Event() const override { return "v_sdk_retention_data"; }

    int day = 0;
    /// "yyyy-MM-dd".
    std::string localDate;

protected:
    void WriteFields(boost::json::object& json) const override;
};

/// A stretch of play in one game mode. Making the record adds its seconds to the mode's total in the data pool.
class VSessionLog : public BaseVeltraLog {
public:
    VSessionLog(std::string gameMode, std::chrono::seconds sessionTime, int currentLevel);

    std::string Event() const override { return "v_sdk_session_data"; }

    std::string gameMode;
    int sessionId = 0;
    int sessionTime = 0;
    int currentLevel = 0;
    int64_t modeTotalTime = 0;

protected:
    void WriteFields(boost::json::object& json) const override;
};

/// A purchase. Making the record counts it in the player info (its price in its currency, and one purchase more,
/// which the envelope then reports), and reads the lifetime value that results. A missing currency counts as USD.
class VInAppLog : public BaseVeltraLog {
public:
    VInAppLog(std::string productId, double localizedPrice, std::string isoCurrencyCode, std::string where,
              std::string transactionId, std::optional<std::string> purchaseToken, int currentLevel,
              std::string orderId);

    std::string Event() const override { return "v_sdk_in_app_data"; }

    std::string productId;
    std::string where;
    /// The price, at 0 or more, as "0.00".
    std::string price;
    std::string currencyCode;
    std::string orderId;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string transactionId;
    std::optional<std::string> purchaseToken;
    int currentLevel = 0;
    double inAppLtv = 0;
    double maxInApp = 0;
    std::string ltvIsoCurrencyCode;

protected:
    /// `counts` tells whether this record is the one that counts the purchase.
    VInAppLog(std::string_view className, bool counts, std::string productId, double localizedPrice,
              std::string isoCurrencyCode, std::string where, std::string transactionId,
              std::optional<std::string> purchaseToken, int currentLevel, std::string orderId);
    void WriteFields(boost::json::object& json) const override;
};

/// A purchase with its store status. It reads the lifetime value and the count, and changes neither.
class VInAppLog2 : public VInAppLog {
public:
    VInAppLog2(std::string productId, double localizedPrice, std::string isoCurrencyCode, std::string where,
               std::string transactionId, std::optional<std::string> purchaseToken, int currentLevel,
               std::string orderId, std::string status);

    std::string Event() const override { return "v_sdk_in_app_data_ver2"; }

    std::string status;

protected:
    void WriteFields(boost::json::object& json) const override;
};

}  // namespace Veltra::VeltraAnalytics::Scripts::Models::Messages::PreDefines
