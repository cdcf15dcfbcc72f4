/*
 * Splits each configuration reply into A/B-tested and untested entries and publishes the result
 * through one mutex-guarded shared pointer. The first Current() fills that pointer from the data
 * pool, and Save() replaces it. Readers share ownership, so a snapshot already handed out outlives
 * its replacement.
 */
#include "net/config/VConfigRepo.h"

#include "framework/core/VeltraLog.h"
#include "framework/sdk/store/VDataPool.h"

#include <mutex>
#include <unordered_set>

namespace Veltra::VeltraCore::Scripts::RemoteConfig {
namespace {

std::mutex snapshotMutex;
// Never destroyed: workers may still read the configuration while the process exits.
std::shared_ptr<const VConfigRepo::Snapshot>& snapshot = *new std::shared_ptr<const VConfigRepo::Snapshot>;

std::shared_ptr<const VConfigRepo::Snapshot> Load() {
    const std::string key(VConfigRepo::Config);
    const boost::json::value empty = ConfigResponse{}.ToJson();
    const boost::json::value stored = Repositories::VDataPool::Instance().GetOrSet<boost::json::value>(key, empty);
    try {
        return std::make_shared<const VConfigRepo::Snapshot>(ConfigResponse::FromJson(stored));
    } catch (const std::exception& error) {
        // A damaged copy is as good as none: the next fetch replaces it.
        Logs::CoreLogger::Error(error);
        return std::make_shared<const VConfigRepo::Snapshot>(ConfigResponse{});
    }
}

}  // namespace

VConfigRepo::Snapshot::Snapshot(ConfigResponse given) : reply(std::move(given)) {
    std::unordered_set<std::string> tested;
    // Reads the member, since `given` has been moved from. With fields [a, b, a] and configs {a:
    // 1, c: 2}, testingConfigs becomes {a: 1, b: null} and nonTestConfigs {c: 2}.
    for (const std::string& name : reply.abTestingFields) {
        if (!tested.insert(name).second) {
            continue;
        }
        const boost::json::value* value = reply.configs.if_contains(name);
        testingConfigs[name] = value ? *value : boost::json::value(nullptr);
    }
    for (const auto& [key, value] : reply.configs) {
        if (!tested.contains(std::string(key))) {
            nonTestConfigs[key] = value;
        }
    }
}

std::shared_ptr<const VConfigRepo::Snapshot> VConfigRepo::Current() {
    std::lock_guard guard(snapshotMutex);
    if (!snapshot) {
        // Loading under the lock makes simultaneous first readers wait for one load and share its
        // snapshot.
        snapshot = Load();
    }
    return snapshot;
}

void VConfigRepo::Save(ConfigResponse reply) {
    auto made = std::make_shared<const Snapshot>(std::move(reply));
    // Written before the swap, so if this throws, readers keep the previous snapshot.
    Repositories::VDataPool::Instance().Save(std::string(Config), made->reply.ToJson());
    std::lock_guard guard(snapshotMutex);
    snapshot = std::move(made);
}

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
