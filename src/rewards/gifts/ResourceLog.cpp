#include "rewards/gifts/ResourceLog.h"

#include "net/analytics/Telmora.h"
#include "net/data/Database.h"

#include <exception>

namespace Tavimo::Runtime::Reward {

void LogResource(Veltra::VeltraAnalytics::Scripts::Enum::FlowType flow, const std::string& where,
                 const std::string& currency, int amount) {
    try {
        Brackwell::Runtime::Telmora::ResourceLog(Database::Level(), flow, where, where, currency, amount);
    } catch (const std::exception&) {
        // Analytics never undoes a change to the player's data.
    }
}

}  // namespace Tavimo::Runtime::Reward
