#include "net/analytics/PreDefines.h"

#include "framework/core/VeltraLog.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/sdk/store/VTime.h"
#include "net/repositories/VPlayerInfoRepo.h"
#include "platform/Time.h"

#include <fmt/format.h>

#include <algorithm>

namespace Veltra::VeltraAnalytics::Scripts::Models::Messages::PreDefines {
namespace {

using Logs = VeltraCore::Scripts::Logs::AnalyticLogger;
using VeltraCore::Scripts::Repositories::VDataPool;
using Player = VeltraCore::Scripts::Repositories::News::VPlayerInfoRepo;

constexpr std::string_view HAS_PASSED_LEVEL = "HasPassedLevel_";
constexpr std::string_view FAIL_COUNT = "Fail_Count_Level_";
constexpr std::string_view PLAY_COUNT = "Play_Count_Level_";

}  // namespace

VLevelLog::VLevelLog(int currentLevel, std::string difficulty, LevelStatus status, std::chrono::milliseconds duration,
                     int move)
    : BaseVeltraLog("VLevelLog"),
      currentLevel(CheckNumberNonNegative(currentLevel)),
      difficulty(std::move(difficulty)),
      status(status),
      duration(static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(duration).count())),
      move(move) {}

std::string VLevelLog::LevelId() const {
    return fmt::format("{}_Difficulty_{}", currentLevel, difficulty);
}

void VLevelLog::Send() {
    VDataPool& pool = VDataPool::Instance();
    const std::string levelId = LevelId();
    bool firstPass = false;
    // One atomic step each, so records of one level built at once on several threads lose no count and cannot both
    // be the first pass.
    pool.Compute<int64_t>(fmt::format("{}{}", HAS_PASSED_LEVEL, levelId),
                          [this, &firstPass](bool present, int64_t since) -> std::optional<int64_t> {
                              if (present) {
                                  status = status == LevelStatus::Fail   ? LevelStatus::ReplayFail
                                           : status == LevelStatus::Pass ? LevelStatus::ReplayPass
                                                                         : status;
                                  return since;
                              }
                              if (status == LevelStatus::Pass) {
                                  firstPass = true;
                                  return VeltraCore::Scripts::Repositories::VTime::CurrentTimeSec();
                              }
                              return std::nullopt;
                          });
    if (firstPass) {
        Player::SetMaxPassedLevel(currentLevel);
    }
    const bool failed = status == LevelStatus::Fail || status == LevelStatus::ReplayFail;
    failCount = pool.Compute<int>(fmt::format("{}{}", FAIL_COUNT, levelId),
                                  [failed](bool, int count) { return count + (failed ? 1 : 0); });
    playCount = pool.Compute<int>(fmt::format("{}{}", PLAY_COUNT, levelId), [](bool, int count) { return count + 1; });
    level = Player::MaxPassedLevel();
    BaseVeltraLog::Send();
}

void VLevelLog::WriteFields(boost::json::object& json) const {
    json["currentLevel$"] = currentLevel;
    json["difficulty$"] = difficulty;
    json["status$"] = static_cast<int>(status);
    json["duration"] = duration;
    json["move"] = move;
    json["failCount"] = failCount;
    json["playCount"] = playCount;
}

VResourceLog::VResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId,
                           int64_t amount, int currentLevel)
    : BaseVeltraLog("VResourceLog"),
      flowType(flowType),
      itemType(std::move(itemType)),
      currency(std::move(currency)),
      itemId(std::move(itemId)),
      amount(CheckNumberNonNegative(amount)),
      currentLevel(currentLevel) {}

void VResourceLog::WriteFields(boost::json::object& json) const {
    json["flowType$"] = static_cast<int>(flowType);
    json["itemType$"] = itemType;
    json["currency$"] = currency;
    json["itemId"] = itemId;
    json["amount"] = amount;
    json["currentLevel"] = currentLevel;
}

VAdLog::VAdLog(AdType type, std::string adWhere, int currentLevel, std::optional<double> adLtv)
    : BaseVeltraLog("VAdLog"), type(type), adWhere(std::move(adWhere)), currentLevel(currentLevel) {
    if (adLtv) {
        this->adLtv = adLtv;
        Player::Ad::SetAdLtv(adLtv);
    }
    typeCount = Player::Ad::IncrementAdCount(type);
    if (type == AdType::Interstitial || type == AdType::Reward) {
        ++adCount;
    }
}

VAdLog::VAdLog(AdType type, std::string adWhere, std::string adPrecision, std::string adCountry, double adRev,
               std::string adNetwork, std::string adMediation, int currentLevel, std::optional<double> adLtv)
    : VAdLog(type, std::move(adWhere), currentLevel, adLtv) {
    this->adPrecision = std::move(adPrecision);
    this->adCountry = std::move(adCountry);
    this->adRev = CheckNumberNonNegative(adRev);
    this->adNetwork = std::move(adNetwork);
    this->adMediation = std::move(adMediation);
}

void VAdLog::WriteFields(boost::json::object& json) const {
    json["type$"] = static_cast<int>(type);
    json["adWhere$"] = adWhere;
    json["currentLevel"] = currentLevel;
    json["adPrecision"] = adPrecision;
    json["adCountry"] = adCountry;
    json["adNetwork"] = adNetwork;
    json["adMediation"] = adMediation;
    json["adRev"] = adRev;
    json["typeCount"] = typeCount;
    if (adLtv) {
        json["adLtv"] = *adLtv;
    }
}

VPropertyLog::VPropertyLog(std::string pName, std::string pValue, int priority, int currentLevel)
    : BaseVeltraLog("VPropertyLog"),
      pName(std::move(pName)),
      pValue(std::move(pValue)),
      priority(std::max(priority, 0)),
      currentLevel(currentLevel) {}

void VPropertyLog::WriteFields(boost::json::object& json) const {
    json["pName$"] = pName;
    json["pValue$"] = pValue;
    json["priority"] = priority;
    json["currentLevel"] = currentLevel;
}

VFunnelLog::VFunnelLog(std::string funnelName, std::string action, int priority, int currentLevel)
    : BaseVeltraLog("VFunnelLog"), funnelName(funnelName), action(std::move(action)), currentLevel(currentLevel) {
    VDataPool& pool = VDataPool::Instance();
    if (priority != 0 && !pool.HasKey(fmt::format("{}{}", funnelName, priority - 1))) {
        Logs::Error("Dwh Log invalid logic : Funnel " + funnelName + " not created in order in this device instance");
    }
    const std::string now = Platform::Clock::UtcNow().ToIso();
    pool.Compute<std::string>(fmt::format("{}{}", funnelName, priority), [&](bool present, const std::string&) {
        if (present) {
            Logs::Error(
                fmt::format("Dwh Log invalid logic : This device already joined the funnel {} of the priority {}",
                            funnelName, priority));
        }
        return now;
    });
    const std::string firstStep =
        pool.GetOrSet<std::string>(fmt::format("{}0", funnelName), Platform::Clock::Now().Date().ToUniversal().ToIso());
    const std::optional<Platform::DateTime> joined = Platform::DateTime::ParseIso(firstStep);
    funnelDay = VeltraCore::Scripts::Repositories::VTime::DateToString(
        (joined ? *joined : Platform::Clock::UtcNow()).ToLocal());
    this->priority = CheckNumberNonNegative(priority);
}

void VFunnelLog::WriteFields(boost::json::object& json) const {
    json["funnelName$"] = funnelName;
    json["funnelDay$"] = funnelDay;
    json["priority$"] = priority;
    json["action"] = action;
    json["currentLevel"] = currentLevel;
}

VEventLog::VEventLog(std::string eventName, const boost::json::object& param, std::optional<int> currentLevel)
    : BaseVeltraLog("VEventLog"), currentLevel(currentLevel), eventName(std::move(eventName)) {
    if (!param.empty()) {
        paramsStr = boost::json::serialize(param);
    }
}

void VEventLog::WriteFields(boost::json::object& json) const {
    if (currentLevel) {
        json["currentLevel"] = *currentLevel;
    }
    json["eventName$"] = eventName;
    Put(json, "paramsStr", paramsStr);
}

}  // namespace Veltra::VeltraAnalytics::Scripts::Models::Messages::PreDefines
