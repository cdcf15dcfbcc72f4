/*
 * Turns each game event into a job for a worker thread, where the matching record is built from
 * captured copies of the arguments and sent. The public methods differ only in the record they
 * make and in how their arguments map onto its constructor; `OnWorker` does the scheduling for
 * them. Building a record can itself change counters in the data pool, so construction belongs
 * inside the job along with `Send`.
 */
#include "net/analytics/Telmora.h"

#include "framework/sdk/actions/UnitAction.h"
#include "net/analytics/PreDefines.h"
#include "platform/Log.h"
#include "platform/Workers.h"

#include <boost/describe/enum_to_string.hpp>

namespace Brackwell::Runtime {
namespace {

using Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts::UnitAction;
namespace Records = Veltra::VeltraAnalytics::Scripts::Models::Messages::PreDefines;

/// Builds and queues the record on a worker: the data pool's counters and the envelope's reads stay off the main
/// thread. What the work throws ends up in the returned action, never with the caller.
Telmora::Work OnWorker(std::function<void()> work) {
    auto action = std::make_shared<UnitAction<>>(std::move(work));
    // The lambda holds its own reference to the action, so the job survives a caller that drops
    // the returned pointer at once.
    Platform::Workers::Run([action] { action->Invoke(); });
    return action;
}

}  // namespace

Telmora::Work Telmora::LevelLog(int level, std::chrono::milliseconds duration, int move, std::string difficulty,
                                LevelStatus status) {
    // The job may run after this method has returned, so it must own what it reads: `[=]` copies
    // the plain values and the string is moved in. A capture by reference would dangle.
    return OnWorker([=, difficulty = std::move(difficulty)] {
        Records::VLevelLog(level, difficulty, status, duration, move).Send();
    });
}

Telmora::Work Telmora::ResourceLog(int level, FlowType flowType, std::string itemType, std::string itemId,
                                   std::string currency, int amount) {
    // Logged on the calling thread and before the captures below, which leave the strings moved
    // from. A flow type without a described name prints as "?".
    Platform::Log::Info("<color=#8fdd96>[Telmora] [ResourceLog] [lvl_{}] [{}] {} {} {}</color>", level,
                        boost::describe::enum_to_string(flowType, "?"), itemType, currency, amount);
    return OnWorker([=, itemType = std::move(itemType), itemId = std::move(itemId), currency = std::move(currency)] {
        // The record takes the currency before the item id, the reverse of this method's
        // parameters. All three texts are strings, so a swap would still compile.
        Records::VResourceLog(flowType, itemType, currency, itemId, amount, level).Send();
    });
}

Telmora::Work Telmora::PropertyLog(int level, std::string name, std::string value, int priority) {
    return OnWorker([=, name = std::move(name), value = std::move(value)] {
        Records::VPropertyLog(name, value, priority, level).Send();
    });
}

Telmora::Work Telmora::FunnelLog(int maxPassedLevel, std::string funnelName, std::string action, int priority) {
    return OnWorker([=, funnelName = std::move(funnelName), action = std::move(action)] {
        Records::VFunnelLog(funnelName, action, priority, maxPassedLevel).Send();
    });
}

Telmora::Work Telmora::EventLog(int maxPassedLevel, std::string eventName, boost::json::object param) {
    return OnWorker([=, eventName = std::move(eventName), param = std::move(param)] {
        // The level becomes an `std::optional` that is always set here, so level 0 is sent as 0
        // and not as absent.
        Records::VEventLog(eventName, param, maxPassedLevel).Send();
    });
}

Telmora::Work Telmora::InAppLog(std::string id, Tavimo::Providers::IBillingStore::Product product, std::string where,
                                std::string orderId) {
    return OnWorker(
        [id = std::move(id), product = std::move(product), where = std::move(where), orderId = std::move(orderId)] {
            // Constructing this record is what counts the purchase, so call this once per
            // purchase; a second call would count it again.
            Records::VInAppLog(id, product.localizedPrice, product.isoCurrencyCode, where, product.transactionId,
                               std::nullopt, 0, orderId)
                .Send();
        });
}

Telmora::Work Telmora::InAppLog2(std::string id, Tavimo::Providers::IBillingStore::Product product, std::string where,
                                 std::string orderId, std::string status) {
    return OnWorker([id = std::move(id), product = std::move(product), where = std::move(where),
                     orderId = std::move(orderId), status = std::move(status)] {
        Records::VInAppLog2(id, product.localizedPrice, product.isoCurrencyCode, where, product.transactionId,
                            std::nullopt, 0, orderId, status)
            .Send();
    });
}

// Makes no `VAdLog`, since constructing one would count the ad in the player info.
void Telmora::AdsLog(int, AdType, const std::string&) {}

}  // namespace Brackwell::Runtime
