/*
 * Defines the concrete analytics records: each constructor fills the envelope through
 * `BaseVeltraLog`, then its own fields, which `WriteFields` adds to the JSON. Several constructors
 * also change stored state, such as ad counts, purchase totals, funnel steps and session time, so
 * making a record counts the event even if it is never sent. `VLevelLog` differs: it updates its
 * counts in `Send`. Action records are linked through one chain per process, guarded by a mutex.
 */
#include "net/analytics/PreDefines.h"

#include "framework/core/VeltraLog.h"
#include "framework/sdk/host/VGameObj.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/sdk/store/VTime.h"
#include "net/analytics/CheckServices.h"
#include "net/analytics/LogSendService.h"
#include "net/config/SdkConfigs.h"
#include "net/repositories/VPlayerInfoRepo.h"
#include "net/session/VSession.h"
#include "platform/Time.h"
#include "platform/Workers.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace Veltra::VeltraAnalytics::Scripts::Models::Messages::PreDefines {
namespace {

using Logs = VeltraCore::Scripts::Logs::AnalyticLogger;
using VeltraCore::Scripts::Repositories::VDataPool;
using Player = VeltraCore::Scripts::Repositories::News::VPlayerInfoRepo;

// These prefixes are part of stored keys, such as HasPassedLevel_5_Difficulty_Hard. Changing one
// cuts the install off from the passes and counts it already has.
constexpr std::string_view HAS_PASSED_LEVEL = "HasPassedLevel_";
constexpr std::string_view FAIL_COUNT = "Fail_Count_Level_";
constexpr std::string_view PLAY_COUNT = "Play_Count_Level_";
constexpr std::string_view SESSION_TOTAL = "Session_Total_";
constexpr std::string_view DEFAULT_CURRENCY = "USD";

/// What the action records of one process share.
struct ActionChain {
    // Guards the last action and its time as a pair; `sessionGuid` is not changed after
    // construction.
    std::mutex mutex;
    // Made once, so the action records of one process carry the same id.
    std::string sessionGuid = ::Net::VSession::NewGuid();
    // The first action record gives this as the action it came from.
    std::string lastAction = "GameStart";
    // -1 means no action has been recorded yet; the first record replaces it with the session's
    // start.
    int64_t lastActionTime = -1;
};

// The first call creates the chain and arranges the stop and continue records. The static
// initializer runs once even when threads race, so the host is subscribed to once.
ActionChain& Actions() {
    // Never destroyed: the stop's record may still be made on a worker while the process exits.
    static ActionChain* chain = [] {
        // Subscribing is left to the main queue because the first action record may be made on
        // another thread.
        Platform::MainQueue::Post([] {
            using VeltraCore::Scripts::Services::GameObjs::VGameObj;
            VGameObj& host = VGameObj::Instance();
            VGameObj::OnGameContinue.Subscribe(host, [] { VActionLog("GameContinue").Send(); });
            VGameObj::OnGameStop.Subscribe(host, [] {
                Platform::Workers::Run([] {
                    try {
                        // Posted directly from a worker; a queued record would have to wait for a
                        // later flush.
                        Payloads::DataWrapper(VActionLog("GameStop")).Send();
                    } catch (const std::exception&) {
                        // One try at the stop: a failure is dropped.
                    }
                });
            });
        });
        return new ActionChain;
    }();
    return *chain;
}

}  // namespace

// Links this action to the one before it. With the session started at 1000 and a first action
// "OpenShop" at 1012, `aFrom` is "GameStart", `aTo` is "OpenShop" and `aTime` is 12; the next
// record then starts from "OpenShop" at 1012.
VActionLog::VActionLog(std::string actionName) : BaseVeltraLog("VActionLog"), aTo(std::move(actionName)) {
    ActionChain& chain = Actions();
    const int64_t now = VeltraCore::Scripts::Repositories::VTime::CurrentTimeSec();
    // Held while the last action is read and replaced, so two threads cannot both follow the same
    // action.
    std::lock_guard guard(chain.mutex);
    sessionUid = chain.sessionGuid;
    if (chain.lastActionTime == -1) {
        // Needs `PlayTimeCheckService::Init` to have run: until then the start is 0 and `aTime`
        // would count from 1970.
        chain.lastActionTime = Services::PlayTimeCheckService::SessionStartTime();
    }
    aFrom = chain.lastAction;
    aTime = static_cast<int>(now - chain.lastActionTime);
    sessionId = Player::SessionId();
    // The chain moves on when the record is made, so an action whose sending is switched off still
    // becomes the next one's `aFrom`.
    chain.lastActionTime = now;
    chain.lastAction = aTo;
}

void VActionLog::Send() {
    // The switch is read at each send, so a changed config value applies to the next action.
    if (VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<ActionLogConfig>()->vCoreAnalyticActionLogEnable) {
        BaseVeltraLog::Send();
    }
}

void VActionLog::WriteFields(boost::json::object& json) const {
    json["aFrom$"] = aFrom;
    json["aTo$"] = aTo;
    json["aTime"] = aTime;
    json["sessionId"] = sessionId;
    json["sessionUid"] = sessionUid;
}

// A negative level becomes 0 and the duration is cut to whole seconds, so 1999 ms gives 1.
// `failCount` and `playCount` are settled only in `Send`.
VLevelLog::VLevelLog(int currentLevel, std::string difficulty, LevelStatus status, std::chrono::milliseconds duration,
                     int move)
    : BaseVeltraLog("VLevelLog"),
      currentLevel(CheckNumberNonNegative(currentLevel)),
      difficulty(std::move(difficulty)),
      status(status),
      duration(static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(duration).count())),
      move(move) {}

// Level 5 with difficulty "Hard" gives 5_Difficulty_Hard, so each difficulty of a level has its
// own first pass and counts.
std::string VLevelLog::LevelId() const {
    return fmt::format("{}_Difficulty_{}", currentLevel, difficulty);
}

// Settles the status, then the counts, then the level, and queues last, because queueing
// serializes the record. Every call counts as a play, so a record should be sent once.
void VLevelLog::Send() {
    VDataPool& pool = VDataPool::Instance();
    const std::string levelId = LevelId();
    bool firstPass = false;
    // One atomic step each, so records of one level built at once on several threads lose no count and cannot both
    // be the first pass.
    pool.Compute<int64_t>(fmt::format("{}{}", HAS_PASSED_LEVEL, levelId),
                          [this, &firstPass](bool present, int64_t since) -> std::optional<int64_t> {
                              // An entry exists once the level has been passed. From then on a
                              // fail or pass becomes its replay form, while a skip stays a skip.
                              if (present) {
                                  status = status == LevelStatus::Fail   ? LevelStatus::ReplayFail
                                           : status == LevelStatus::Pass ? LevelStatus::ReplayPass
                                                                         : status;
                                  // Handing back the old value keeps the time of the first pass.
                                  return since;
                              }
                              if (status == LevelStatus::Pass) {
                                  firstPass = true;
                                  return VeltraCore::Scripts::Repositories::VTime::CurrentTimeSec();
                              }
                              // A fail or skip before any pass stores nothing, so a later pass can
                              // still be the first.
                              return std::nullopt;
                          });
    if (firstPass) {
        // Has to happen before `level` is read again below.
        Player::SetMaxPassedLevel(currentLevel);
    }
    // The step above may have turned Fail into ReplayFail, so both forms are tested.
    const bool failed = status == LevelStatus::Fail || status == LevelStatus::ReplayFail;
    // A result that is no fail hands the count back unchanged. Fail, fail, pass on a new level
    // gives a `failCount` of 1, 2, 2 and a `playCount` of 1, 2, 3; both rely on an absent count
    // arriving as 0.
    failCount = pool.Compute<int>(fmt::format("{}{}", FAIL_COUNT, levelId),
                                  [failed](bool, int count) { return count + (failed ? 1 : 0); });
    playCount = pool.Compute<int>(fmt::format("{}{}", PLAY_COUNT, levelId), [](bool, int count) { return count + 1; });
    // The envelope read this in the constructor; reading it again lets a first pass carry the
    // updated level.
    level = Player::MaxPassedLevel();
    BaseVeltraLog::Send();
}

void VLevelLog::WriteFields(boost::json::object& json) const {
    json["currentLevel$"] = currentLevel;
    json["difficulty$"] = difficulty;
    // Sent as the enum's number, so reordering `LevelStatus` would change the meaning of the data.
    json["status$"] = static_cast<int>(status);
    json["duration"] = duration;
    json["move"] = move;
    json["failCount"] = failCount;
    json["playCount"] = playCount;
}

// The direction lies in `flowType`, so a spend of 50 is Sink with 50. Passing -50 would be
// recorded as 0.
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

// Making the record counts the ad, so make one per ad. With 3 interstitial and 2 reward ads
// stored, a new reward ad gets a `typeCount` of 3 and an `adCount` of 6.
VAdLog::VAdLog(AdType type, std::string adWhere, int currentLevel, std::optional<double> adLtv)
    : BaseVeltraLog("VAdLog"), type(type), adWhere(std::move(adWhere)), currentLevel(currentLevel) {
    // A given value is also stored in the player info; an absent one leaves the stored value
    // alone.
    if (adLtv) {
        this->adLtv = adLtv;
        Player::Ad::SetAdLtv(adLtv);
    }
    typeCount = Player::Ad::IncrementAdCount(type);
    // The envelope summed these two types before the increment above, so its copy is raised to
    // include this ad.
    if (type == AdType::Interstitial || type == AdType::Reward) {
        ++adCount;
    }
}

// Delegates to the shorter constructor, so the ad is counted once, then adds the revenue details.
// Negative revenue becomes 0.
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

// Each step is stored under the funnel's name plus its number, such as Tutorial0 and Tutorial1.
// `funnelName` is copied, not moved, because the body still builds keys from the parameter.
VFunnelLog::VFunnelLog(std::string funnelName, std::string action, int priority, int currentLevel)
    : BaseVeltraLog("VFunnelLog"), funnelName(funnelName), action(std::move(action)), currentLevel(currentLevel) {
    VDataPool& pool = VDataPool::Instance();
    // Step 0 needs no predecessor; step 2 looks for step 1. A gap is only logged, and the record
    // is still made.
    if (priority != 0 && !pool.HasKey(fmt::format("{}{}", funnelName, priority - 1))) {
        Logs::Error("Dwh Log invalid logic : Funnel " + funnelName + " not created in order in this device instance");
    }
    const std::string now = Platform::Clock::UtcNow().ToIso();
    // A repeated step is logged too, and its stored time moves to now.
    pool.Compute<std::string>(fmt::format("{}{}", funnelName, priority), [&](bool present, const std::string&) {
        if (present) {
            Logs::Error(
                fmt::format("Dwh Log invalid logic : This device already joined the funnel {} of the priority {}",
                            funnelName, priority));
        }
        return now;
    });
    // The funnel's day is that of step 0. If step 0 was never stored, today's local midnight is
    // stored for it, in UTC. This must follow the step's own write, or a first step 0 would find
    // this entry and be reported as a repeat.
    const std::string firstStep =
        pool.GetOrSet<std::string>(fmt::format("{}0", funnelName), Platform::Clock::Now().Date().ToUniversal().ToIso());
    const std::optional<Platform::DateTime> joined = Platform::DateTime::ParseIso(firstStep);
    // Turned back to local time before the date is taken: 23:30 UTC is already the next day at
    // UTC+7. A stored text that does not parse counts as today.
    funnelDay = VeltraCore::Scripts::Repositories::VTime::DateToString(
        (joined ? *joined : Platform::Clock::UtcNow()).ToLocal());
    // Limited only now, so the keys above use the number as it was passed.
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
    // Without parameters `paramsStr` stays absent and its key is left out, rather than sending an
    // empty object.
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

// `RetentionCheckService` passes the install's first date here, so in its records `localDate` is
// the day that `day` counts from, not the day of sending.
VRetentionLog::VRetentionLog(int day, const Platform::DateTime& localDate)
    : BaseVeltraLog("VRetentionLog"),
      day(day),
      localDate(VeltraCore::Scripts::Repositories::VTime::DateToString(localDate)) {}

void VRetentionLog::WriteFields(boost::json::object& json) const {
    json["day"] = day;
    json["localDate"] = localDate;
}

VSessionLog::VSessionLog(std::string gameMode, std::chrono::seconds sessionTime, int currentLevel)
    : BaseVeltraLog("VSessionLog"),
      gameMode(std::move(gameMode)),
      sessionId(Player::SessionId()),
      sessionTime(static_cast<int>(sessionTime.count())),
      currentLevel(currentLevel) {
    // Adds this session to the mode's stored total: 600 seconds so far and 90 now give 690. The
    // member `gameMode` is used because the parameter has been moved from.
    modeTotalTime = VDataPool::Instance().Compute<int64_t>(
        fmt::format("{}{}", SESSION_TOTAL, this->gameMode),
        [this](bool present, int64_t total) { return (present ? total : 0) + this->sessionTime; });
}

void VSessionLog::WriteFields(boost::json::object& json) const {
    json["gameMode$"] = gameMode;
    json["sessionId"] = sessionId;
    json["sessionTime"] = sessionTime;
    json["currentLevel"] = currentLevel;
    json["modeTotalTime"] = modeTotalTime;
}

// An ordinary purchase record: `true` makes the shared constructor add it to the player's totals.
VInAppLog::VInAppLog(std::string productId, double localizedPrice, std::string isoCurrencyCode, std::string where,
                     std::string transactionId, std::optional<std::string> purchaseToken, int currentLevel,
                     std::string orderId)
    : VInAppLog("VInAppLog", true, std::move(productId), localizedPrice, std::move(isoCurrencyCode), std::move(where),
                std::move(transactionId), std::move(purchaseToken), currentLevel, std::move(orderId)) {}

// Shared by both purchase records. `className` selects the running number and `counts` decides
// whether the stored purchase totals and count change or are only read.
VInAppLog::VInAppLog(std::string_view className, bool counts, std::string productId, double localizedPrice,
                     std::string isoCurrencyCode, std::string where, std::string transactionId,
                     std::optional<std::string> purchaseToken, int currentLevel, std::string orderId)
    : BaseVeltraLog(className),
      productId(std::move(productId)),
      where(std::move(where)),
      orderId(std::move(orderId)),
      localizedPrice(CheckNumberNonNegative(localizedPrice)),
      transactionId(std::move(transactionId)),
      purchaseToken(std::move(purchaseToken)),
      currentLevel(currentLevel) {
    // Filled in before the currency is copied or stored, so the record and the player info agree
    // on USD.
    if (isoCurrencyCode.empty()) {
        Logs::Error("Dwh Log invalid field: Null or empty currency code of InAppLog, considering it as USD");
        isoCurrencyCode = DEFAULT_CURRENCY;
    }
    // A text with two decimals, so 1.5 becomes "1.50"; `localizedPrice` keeps the full number.
    price = fmt::format("{:.2f}", this->localizedPrice);
    // Copied before the next line moves the text away.
    currencyCode = isoCurrencyCode;
    this->isoCurrencyCode = std::move(isoCurrencyCode);
    if (counts) {
        // The player info keeps the price as the store gave it.
        Player::InApp::Update(localizedPrice, this->isoCurrencyCode);
    }
    // Read after the update, so for a counted purchase the total and maximum already include it.
    const VeltraCore::Scripts::Repositories::News::InAppData ltv = Player::InApp::InAppLtv();
    inAppLtv = ltv.total;
    maxInApp = ltv.max;
    ltvIsoCurrencyCode = ltv.isoCurrencyCode;
    if (counts) {
        // Replaces the envelope's count, which was read before this purchase.
        inAppCount = Player::InApp::IncrementInAppCount();
    }
}

void VInAppLog::WriteFields(boost::json::object& json) const {
    json["productId$"] = productId;
    json["where$"] = where;
    json["price"] = price;
    json["currencyCode"] = currencyCode;
    json["orderId"] = orderId;
    json["localizedPrice"] = localizedPrice;
    json["isoCurrencyCode"] = isoCurrencyCode;
    json["transactionId"] = transactionId;
    Put(json, "purchaseToken", purchaseToken);
    json["currentLevel"] = currentLevel;
    json["inAppLtv"] = inAppLtv;
    json["maxInApp"] = maxInApp;
    json["ltvIsoCurrencyCode"] = ltvIsoCurrencyCode;
}

// Passes `false`, so it reports the current totals without adding to them, and a purchase logged
// with both record types counts once.
VInAppLog2::VInAppLog2(std::string productId, double localizedPrice, std::string isoCurrencyCode, std::string where,
                       std::string transactionId, std::optional<std::string> purchaseToken, int currentLevel,
                       std::string orderId, std::string status)
    : VInAppLog("VInAppLog2", false, std::move(productId), localizedPrice, std::move(isoCurrencyCode), std::move(where),
                std::move(transactionId), std::move(purchaseToken), currentLevel, std::move(orderId)),
      status(std::move(status)) {}

void VInAppLog2::WriteFields(boost::json::object& json) const {
    // The parent's fields have to be written explicitly, as this override replaces its
    // `WriteFields`.
    VInAppLog::WriteFields(json);
    json["status"] = status;
}

}  // namespace Veltra::VeltraAnalytics::Scripts::Models::Messages::PreDefines
