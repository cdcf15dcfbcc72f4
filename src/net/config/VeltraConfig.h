#pragma once

#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "framework/core/ExecState.h"
#include "framework/core/VeltraLog.h"
#include "framework/sdk/entities/VConcurrentDict.h"
#include "net/config/ConfigFields.h"
#include "net/config/VConfigRepo.h"
#include "net/sdk/IVInit.h"

#include <atomic>
#include <concepts>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>

namespace Veltra::VeltraCore::Scripts::RemoteConfig {

/// The base of every remote-configuration record, and the one way to read one: `VeltraConfig::Instance<T>()`.
///
/// A record is a described plain class derived from VeltraConfig; its public fields are its configuration keys,
/// spelled as the service sends them, and their initialisers are the defaults for keys the service has not sent:
///
///     struct CoinConfig : VeltraConfig {
///         int coinWinReward = 25;
///         DESCRIBE(CoinConfig, (VeltraConfig), (coinWinReward))
///     };
///
/// Records are built from the stored reply (`VConfigRepo`) once per reply and type, and handed out shared
/// and read-only; a caller that keeps one keeps its values after a newer reply arrives. One value that cannot be
/// read as its field's type makes the whole record fall back to its defaults.
///
/// The start-up step `VConfigInit` fetches a new reply on a worker thread. The configuration host is set by the app;
/// while it is empty nothing is requested and records come from the stored reply, or from their defaults.
class VeltraConfig {
public:
    using ExecState = Utils::Entities::ExecState;

    static constexpr std::string_view CONFIG_PATH = "/kapigateway/abtestingservice/sdk-request/get-config";

    virtual ~VeltraConfig() = default;

    /// Any thread may ask; a type is built once per stored reply even when two threads ask at once.
    template <class T>
        requires std::derived_from<T, VeltraConfig> && std::default_initializable<T> &&
                 Engine::Json::Detail::Described<T>
    static std::shared_ptr<const T> Instance();

    /// The running A/B test of the stored reply; "" when there is none.
    static std::string RunningAbTesting();
    /// The A/B-tested keys and their values as "key:value_key:value", in the reply's order.
    static std::string AbTestingString();
    /// A configuration value as text: a string as it is, a flag as "True" or "False", null as "", any other value as
    /// its JSON.
    static std::string ValueText(const boost::json::value& value);

    static ExecState UpdateFromNet() { return updateFromNet.load(); }
    static void SetUpdateFromNet(ExecState state) { updateFromNet.store(state); }
    /// Raised on the main thread, a frame or more after a fetched reply has been stored.
    static inline Engine::Notice<> OnUpdateFromNet;

    /// The base address of the A/B-testing gateway, as "http://127.0.0.1:1234"; empty switches fetching off.
    static void SetHost(std::string host);
    static std::string Host();

    /// The start-up step: fetches on a worker and ends once the fetch has stored a reply or failed.
    class VConfigInit : public Inits::IVInit {
    public:
        Utils::Sequences::Core::Enumerator Init() override;
        /// The fetch itself; blocks its thread for the request, so it belongs on a worker.
        static void UpdateFromWeb();
    };

private:
    struct Built {
        std::shared_ptr<const VConfigRepo::Snapshot> source;
        std::shared_ptr<const VeltraConfig> record;
    };

    template <class T>
    static std::shared_ptr<const T> Build(const VConfigRepo::Snapshot& snapshot);
    static Utils::Entities::VConcurrentDict<std::type_index, Built>& Cache();
    static void LogBadRecord(const std::exception& error);

    static inline std::atomic<ExecState> updateFromNet = ExecState::NotStarted;
    // Guards the fetch's store of a new reply and the A/B-test string.
    static inline std::mutex locker;
    static inline std::optional<std::string> abTestString;
};

template <class T>
    requires std::derived_from<T, VeltraConfig> && std::default_initializable<T> && Engine::Json::Detail::Described<T>
std::shared_ptr<const T> VeltraConfig::Instance() {
    const std::shared_ptr<const VConfigRepo::Snapshot> snapshot = VConfigRepo::Current();
    // Most calls find the record built from this reply. A plain read takes no key lock, and so no memory.
    if (const std::optional<Built> cached = Cache().TryGetValue(typeid(T)); cached && cached->source == snapshot) {
        return std::static_pointer_cast<const T>(cached->record);
    }
    const Built built = Cache().Compute(typeid(T), [&](bool present, const Built& current) {
        // A record built from an older reply, by a reader that raced a fetch, is rebuilt rather than kept.
        if (present && current.source == snapshot) {
            return current;
        }
        return Built{snapshot, Build<T>(*snapshot)};
    });
    return std::static_pointer_cast<const T>(built.record);
}

template <class T>
std::shared_ptr<const T> VeltraConfig::Build(const VConfigRepo::Snapshot& snapshot) {
    auto record = std::make_shared<T>();
    try {
        Engine::Json::Reader reader;
        ConfigFields::Read(snapshot.reply.configs, *record, reader);
    } catch (const std::exception& error) {
        LogBadRecord(error);
        return std::make_shared<T>();
    }
    return record;
}

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
