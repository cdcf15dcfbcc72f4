/*
 * Reads and changes the player's stored facts, with the SDK data pool as the lasting copy and
 * process-wide caches in front of some of them. A first read loads the value from the pool under
 * the cache's lock, and a setter writes the pool and then the cache under that same lock. The
 * first-start times, the purchases per currency and the self-defined properties have no cache here
 * and go to the pool on each call. A cache's lock is taken before the pool is called, an order
 * that new code has to keep.
 */
#include "net/repositories/VPlayerInfoRepo.h"

#include "framework/sdk/entities/VConcurrentDict.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/sdk/store/VTime.h"
#include "net/config/VeltraConfig.h"
#include "net/repositories/VDeviceInfoRepo.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace Veltra::VeltraCore::Scripts::Repositories::News {
namespace {

using Repositories::VDataPool;
using Store = std::map<std::string, InAppData>;

constexpr std::string_view UNKNOWN_CURRENCY = "unknown";

/// A stored value read once and kept for the process. Loading and storing happen under its lock, so the cache and
/// the pool agree.
template <class T>
class Cached {
public:
    template <class Load>
    T Get(Load load) {
        // The lock covers the load as well, so two threads that ask first share one load;
        // SessionId depends on this, because its load counts up. The mutex is not recursive, so
        // `load` must not use the same Cached again.
        std::lock_guard guard(mutex);
        if (!value) {
            value = load();
        }
        // Returned as a copy, because another thread may change the cached value as soon as the
        // lock is released.
        return *value;
    }

    /// `change(current)` runs under the lock and gives the value to cache.
    template <class Load, class Change>
    void Update(Load load, Change change) {
        std::lock_guard guard(mutex);
        if (!value) {
            value = load();
        }
        // If `change` throws, nothing is assigned and the cache keeps the value it had.
        value = change(*value);
    }

    void Set(const std::string& key, const T& to) {
        std::lock_guard guard(mutex);
        // The pool comes first: should Save throw, the cache still holds the earlier value and
        // does not run ahead of the pool.
        VDataPool::Instance().Save(key, to);
        value = to;
    }

private:
    std::mutex mutex;
    std::optional<T> value;
};

// Never destroyed: analytics records are built on worker threads, which may still run while the process exits.
Cached<std::string>& accountId = *new Cached<std::string>;
Cached<int>& maxPassedLevel = *new Cached<int>;
Cached<int>& sessionId = *new Cached<int>;
Cached<std::string>& installVersion = *new Cached<std::string>;
Cached<int>& inAppCount = *new Cached<int>;
// The stored value is itself optional, so Cached wraps one optional in another. The outer one
// tells whether the pool has been read, the inner one whether there is revenue; "none" is
// therefore cached like a number and not loaded again.
Cached<std::optional<double>>& adLtv = *new Cached<std::optional<double>>;
Utils::Entities::VConcurrentDict<VPlayerInfoRepo::Ad::AdType, int>& adCounts =
    *new Utils::Entities::VConcurrentDict<VPlayerInfoRepo::Ad::AdType, int>;

std::string Key(std::string_view key) {
    return std::string(key);
}

// Reads, changes and writes back the whole property object within one Compute on its key, so two
// threads that add different names do not overwrite each other's work.
template <class Function>
void ChangeProperties(Function change) {
    VDataPool::Instance().Compute<boost::json::value>(Key(VPlayerInfoRepo::SelfDefine::PROPERTIES),
                                                      [&](bool, const boost::json::value& stored) {
                                                          boost::json::object properties;
                                                          // With nothing stored, or a stored value that is not
                                                          // a JSON object, the change starts from an empty
                                                          // object, which then replaces what was there.
                                                          if (stored.is_object()) {
                                                              properties = stored.get_object();
                                                          }
                                                          change(properties);
                                                          return boost::json::value(std::move(properties));
                                                      });
}

}  // namespace

Platform::DateTime VPlayerInfoRepo::FirstLogInDateTime() {
    const std::string text =
        VDataPool::Instance()
            .ComputeIfAbsent<std::string>(Key(FIRST_DATE), [] { return Platform::Clock::Now().ToIso(); })
            .second;
    if (std::optional<Platform::DateTime> parsed = Platform::DateTime::ParseIso(text)) {
        return parsed->ToLocal();
    }
    // Text that is no date cannot be mended by a later start: the first start is taken as now.
    return Platform::Clock::Now();
}

// Fixed at its own first call and under its own key, apart from FirstLogInDateTime, so the two
// stored moments can differ a little.
int64_t VPlayerInfoRepo::FirstLogInMillis() {
    return VDataPool::Instance()
        .ComputeIfAbsent<int64_t>(Key(CREATE_DATE), [] { return VTime::CurrentTimeMillis(); })
        .second;
}

std::string VPlayerInfoRepo::AccountID() {
    // The device id is an argument, so it is worked out, and on a new install made and stored,
    // even when the game has set an account. The cache then keeps the answer until SetAccountID
    // replaces it.
    return accountId.Get(
        [] { return VDataPool::Instance().GetOrDefault(Key(ACCOUNT_ID), VDeviceInfoRepo::DeviceId()); });
}

void VPlayerInfoRepo::SetAccountID(const std::string& id) {
    accountId.Set(Key(ACCOUNT_ID), id);
}

std::string VPlayerInfoRepo::AbTestingVariable() {
    return RemoteConfig::VeltraConfig::RunningAbTesting();
}

std::string VPlayerInfoRepo::AbTestingValue() {
    return RemoteConfig::VeltraConfig::AbTestingString();
}

int VPlayerInfoRepo::MaxPassedLevel() {
    return maxPassedLevel.Get([] { return VDataPool::Instance().GetOrSet(Key(MAX_LEVEL), 0); });
}

void VPlayerInfoRepo::SetMaxPassedLevel(int level) {
    maxPassedLevel.Update([] { return VDataPool::Instance().GetOrSet(Key(MAX_LEVEL), 0); },
                          [&](int current) {
                              return VDataPool::Instance().Compute<int>(Key(MAX_LEVEL), [&](bool, int stored) {
                                  // The pool's value is compared too, so a higher one stored
                                  // without passing through this cache is not lowered. With 12
                                  // stored and cached, level 9 leaves 12, while level 15 puts 15
                                  // in both places.
                                  return std::max({stored, current, level});
                              });
                          });
}

int VPlayerInfoRepo::SessionId() {
    // The counting sits inside the load, which is what keeps the number the same for the process:
    // with 4 stored, the first call stores and returns 5, and later calls return the cached 5
    // without raising the pool again.
    return sessionId.Get([] {
        return VDataPool::Instance().Compute<int>(Key(SESSION_COUNT),
                                                  [](bool present, int last) { return present ? last + 1 : 1; });
    });
}

std::string VPlayerInfoRepo::InstallVersion() {
    return installVersion.Get(
        [] { return VDataPool::Instance().GetOrSet(Key(INSTALL_VERSION), VDeviceInfoRepo::AppVersion()); });
}

void VPlayerInfoRepo::SetInstallVersion(const std::string& version) {
    installVersion.Set(Key(INSTALL_VERSION), version);
}

int VPlayerInfoRepo::InApp::InAppCount() {
    return inAppCount.Get([] { return VDataPool::Instance().GetOrDefault(Key(IN_APP_COUNT), 0); });
}

void VPlayerInfoRepo::InApp::SetInAppCount(int count) {
    inAppCount.Set(Key(IN_APP_COUNT), count);
}

int VPlayerInfoRepo::InApp::IncrementInAppCount() {
    // Carries the new count out of the callback, since Update returns nothing. It is this call's
    // own number, even if another thread counts a further purchase before the return.
    int counted = 0;
    inAppCount.Update([] { return VDataPool::Instance().GetOrDefault(Key(IN_APP_COUNT), 0); },
                      [&](int) {
                          // Counts on from the pool's value and lets the cache take the result: 2
                          // stored gives 3, nothing stored gives 1.
                          counted = VDataPool::Instance().Compute<int>(
                              Key(IN_APP_COUNT), [](bool present, int stored) { return present ? stored + 1 : 1; });
                          return counted;
                      });
    return counted;
}

void VPlayerInfoRepo::InApp::Update(double amount, const std::string& isoCountryCode) {
    VDataPool::Instance().Compute<Store>(Key(IN_APP_LTV), [&](bool, Store store) {
        // try_emplace leaves an existing entry alone, so a currency's purchases add up: 4.99 and
        // then 1.99 under "USD" give total 6.98, max 4.99 and count 2.
        auto [entry, added] = store.try_emplace(isoCountryCode, InAppData{0, 0, 0, isoCountryCode});
        InAppData& data = entry->second;
        data.total += amount;
        data.max = std::max(data.max, amount);
        data.count += 1;
        return store;
    });
}

InAppData VPlayerInfoRepo::InApp::InAppLtv() {
    const Store store = VDataPool::Instance().GetOrDefault(Key(IN_APP_LTV), Store{});
    const InAppData* most = nullptr;
    for (const auto& [code, data] : store) {
        // Strictly greater, so the earlier code in the map's order wins a tie: with 3 purchases
        // each, "EUR" is chosen over "USD". Purchases are compared by number, as totals in
        // different currencies have no common measure.
        if (!most || data.count > most->count) {
            most = &data;
        }
    }
    return most ? *most : InAppData{0, 0, 0, std::string(UNKNOWN_CURRENCY)};
}

std::string VPlayerInfoRepo::Ad::CountKey(AdType type) {
    // The enumerator's name becomes part of the storage key, so renaming one would leave the count
    // stored so far under the old key.
    return fmt::format("Analytic_SDK_Data_{}_Ad_Count", boost::describe::enum_to_string(type, "Unknown"));
}

int VPlayerInfoRepo::Ad::AdCountOf(AdType type) {
    return adCounts.ComputeIfAbsent(type, [type] { return VDataPool::Instance().GetOrSet(CountKey(type), 0); }).second;
}

void VPlayerInfoRepo::Ad::SetAdCountOf(AdType type, int value) {
    adCounts.Compute(type, [&](bool, int) {
        // The pool is written from inside the dictionary's own step for this type, whose result
        // becomes the cached count.
        VDataPool::Instance().Save(CountKey(type), value);
        return value;
    });
}

int VPlayerInfoRepo::Ad::IncrementAdCount(AdType type) {
    return adCounts.Compute(type, [&](bool, int) {
        // The cached count is ignored and the stored one raised, so this also works when AdCountOf
        // has not yet loaded the type.
        return VDataPool::Instance().Compute<int>(CountKey(type),
                                                  [](bool present, int stored) { return present ? stored + 1 : 1; });
    });
}

std::optional<double> VPlayerInfoRepo::Ad::AdLtv() {
    return adLtv.Get(
        [] { return VDataPool::Instance().GetOrDefault<std::optional<double>>(Key(AD_LTV), std::nullopt); });
}

void VPlayerInfoRepo::Ad::SetAdLtv(std::optional<double> value) {
    adLtv.Set(Key(AD_LTV), value);
}

boost::json::object VPlayerInfoRepo::SelfDefine::Properties() {
    const boost::json::value stored =
        VDataPool::Instance().GetOrDefault<boost::json::value>(Key(PROPERTIES), boost::json::object());
    // A stored value of another kind reads as no properties, in line with how ChangeProperties
    // treats it.
    return stored.is_object() ? stored.get_object() : boost::json::object();
}

void VPlayerInfoRepo::SelfDefine::AddProperty(const std::string& name, boost::json::value value) {
    // `value` is moved out, so this callback is good for a single run. A name already present gets
    // the new value.
    ChangeProperties([&](boost::json::object& properties) { properties[name] = std::move(value); });
}

void VPlayerInfoRepo::SelfDefine::AddProperties(const boost::json::object& added) {
    // The names go in with one Compute, so the group is stored as a whole and not name by name.
    ChangeProperties([&](boost::json::object& properties) {
        for (const auto& [name, value] : added) {
            properties[name] = value;
        }
    });
}

void VPlayerInfoRepo::SelfDefine::RemoveProperty(const std::string& name) {
    ChangeProperties([&](boost::json::object& properties) { properties.erase(name); });
}

void VPlayerInfoRepo::SelfDefine::RemoveProperties(const std::vector<std::string>& names) {
    ChangeProperties([&](boost::json::object& properties) {
        for (const std::string& name : names) {
            properties.erase(name);
        }
    });
}

void VPlayerInfoRepo::SelfDefine::Clear() {
    // Deletes the key itself; Properties then gives an empty object, and the next addition starts
    // from one.
    VDataPool::Instance().Delete(Key(PROPERTIES));
}

}  // namespace Veltra::VeltraCore::Scripts::Repositories::News
