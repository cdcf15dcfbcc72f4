#include "net/analytics/Telmora.h"

#include "framework/sdk/actions/UnitAction.h"
#include "platform/Log.h"

#include <boost/describe/enum_to_string.hpp>

namespace Brackwell::Runtime {
namespace {

using Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts::UnitAction;

/// The event's record comes from the analytics pipeline; with no record to queue, the work is done at once.
Telmora::Work Done() {
    auto work = std::make_shared<UnitAction<>>([] {});
    work->Invoke();
    return work;
}

}  // namespace

Telmora::Work Telmora::LevelLog(int, std::chrono::milliseconds, int, std::string, LevelStatus) {
    return Done();
}

Telmora::Work Telmora::ResourceLog(int level, FlowType flowType, std::string itemType, std::string,
                                   std::string currency, int amount) {
    Platform::Log::Info("<color=#8fdd96>[Telmora] [ResourceLog] [lvl_{}] [{}] {} {} {}</color>", level,
                        boost::describe::enum_to_string(flowType, "?"), itemType, currency, amount);
    return Done();
}

Telmora::Work Telmora::PropertyLog(int, std::string, std::string, int) {
    return Done();
}

Telmora::Work Telmora::FunnelLog(int, std::string, std::string, int) {
    return Done();
}

Telmora::Work Telmora::EventLog(int, std::string, boost::json::object) {
    return Done();
}

void Telmora::AdsLog(int, AdType, const std::string&) {}

}  // namespace Brackwell::Runtime
