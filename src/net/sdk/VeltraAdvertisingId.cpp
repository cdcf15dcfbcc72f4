/*
 * Keeps the advertising id in memory behind a mutex, in the data pool for the next start, and
 * among the player's properties. Init fills the memory copy from the pool, then asks the platform
 * and updates all three places if an id comes back.
 */
#include "net/sdk/VeltraAdvertisingId.h"

#include "framework/sdk/store/VDataPool.h"
#include "framework/services/Service.h"
#include "net/repositories/VPlayerInfoRepo.h"
#include "providers/advertising/IAdvertisingId.h"

namespace Veltra::VeltraCore::Scripts::Inits {

std::string VeltraAdvertisingId::AdvertisingId() {
    std::lock_guard guard(mutex);
    return veltraAdvertisingId;
}

void VeltraAdvertisingId::SetAdvertisingId(std::string id) {
    std::lock_guard guard(mutex);
    veltraAdvertisingId = std::move(id);
}

Utils::Sequences::Core::Enumerator VeltraAdvertisingId::Init() {
    const std::string key(VELTRA_ADVERTISING_ID);
    Repositories::VDataPool& pool = Repositories::VDataPool::Instance();
    SetAdvertisingId(pool.GetOrSet<std::string>(key, ""));
    try {
        // An empty optional means no answer and leaves the earlier id untouched.
        if (std::optional<std::string> id =
                Brackwell::Runtime::Service<Tavimo::Providers::IAdvertisingId>::Impl().GetId()) {
            SetAdvertisingId(*id);
            pool.Save(key, *id);
            Repositories::News::VPlayerInfoRepo::SelfDefine::AddProperty(std::string(ADVERTISING_ID_PROPERTY),
                                                                         boost::json::string(*id));
        }
    } catch (const std::exception&) {
        // The platform's service failed; the id of the last start stands.
    }
    // The yield makes Init a coroutine, as its return type requires; the work is done before it.
    co_yield nullptr;
}

}  // namespace Veltra::VeltraCore::Scripts::Inits
