#pragma once

#include "net/attribution/VeltraAppsFlyer.h"
#include "net/repositories/VDeviceInfoRepo.h"

#include <boost/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Veltra::VeltraAnalytics::Scripts::Models::Messages {

/// One analytics record as the event-log service receives it: the envelope of facts about the app, the player and
/// the install, read when the record is made, then the record's own fields. A key ending in "$", "$$" or "$$$" marks
/// a field the service sorts, distributes or does both by. Absent texts are left out of the JSON; numbers and flags
/// are always written.
class BaseVeltraLog {
public:
    static constexpr std::string_view SDK_VERSION = "2.3.0";

    virtual ~BaseVeltraLog() = default;

    int64_t CreatedTime() const { return clientCreateDate; }
    virtual std::string Event() const = 0;
    /// Queues the record for sending. Any thread.
    virtual void Send();
    /// The record's compact JSON text, envelope first.
    std::string ToJson() const;

    /// Negative amounts are mistakes of the caller; the service wants them as nothing.
    template <class Number>
    static Number CheckNumberNonNegative(Number value) {
        return value < 0 ? Number{} : value;
    }

    std::string uuid;
    std::optional<std::string> abTestingValue;
    std::optional<std::string> abTestingVariable;
    std::string accountId;
    std::string installVersion;
    /// The install's first local date, "yyyy-MM-dd".
    std::string installDay;
    /// Whole local days since then.
    int retentionDay = 0;
    std::string deviceId;
    int level = 0;
    int64_t clientCreateDate = 0;
    int inAppCount = 0;
    int adCount = 0;
    int apiId = 0;
    std::optional<std::string> firebaseToken;
    std::optional<std::string> advertisingId;
    std::optional<std::string> serverAccountId;
    int elo = 0;
    /// Where the device's own facts come from; the envelope takes those it names.
    VeltraCore::Scripts::Repositories::VDeviceInfoRepo::Facts device;
    AppsFlyerValues attribution;

protected:
    /// Fills the envelope; `className` keys the record type's running number.
    explicit BaseVeltraLog(std::string_view className);

    /// Adds the record's own fields after the envelope's.
    virtual void WriteFields(boost::json::object& json) const = 0;

    static void Put(boost::json::object& json, std::string_view key, const std::optional<std::string>& text);
};

}  // namespace Veltra::VeltraAnalytics::Scripts::Models::Messages
