#pragma once

#include "engine/records/Json.h"
#include "framework/sdk/actions/RepeatAction.h"
#include "framework/sdk/entities/VQueue.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra::VeltraAnalytics::Scripts::Models::Messages {
class BaseVeltraLog;
}

namespace Veltra::VeltraAnalytics::Scripts::Payloads {

/// One record as the event-log service takes it: the record's JSON travels as a text inside the payload.
struct DataWrapper {
    static constexpr std::string_view PATH = "/event-log-v2";
    static constexpr std::string_view SUCCESS_REPLY = "Request processed successfully.";

    DataWrapper() = default;
    explicit DataWrapper(const Models::Messages::BaseVeltraLog& record);

    std::string data;
    int64_t clientSendTime = 0;
    std::string event;
    std::string packageName;
    std::string platform;
    std::string URL;

    /// Posts the payload alone, blocking this thread until the reply. Throws when no success status comes; a reply
    /// other than the success text is logged as an error.
    void Send() const;

    bool operator==(const DataWrapper&) const = default;

    DESCRIBE(DataWrapper, (), (data, clientSendTime, event, packageName, platform, URL))
};

/// Many payloads in one request, each as its payload JSON text, in queue order.
struct BatchWrapper {
    static constexpr std::string_view PATH = "/batch/event-log-v2";

    explicit BatchWrapper(const std::vector<DataWrapper>& payloads);

    std::string data;

    /// Posts the batch, blocking this thread until the reply. Throws when no success status comes or the reply is not
    /// the service's batch answer; items the answer names as failed are logged and not sent again.
    void Send() const;
};

/// Sends analytics payloads off the device: queued from any thread, posted in one batch every 15 seconds from a
/// worker. Payloads still waiting when the game stops are kept in the data pool and come back when it continues or
/// starts again; a batch that fails goes back into the queue for the next flush. At most about 100 wait: the oldest
/// go first.
class LogSendService {
public:
    static constexpr size_t QUEUE_LIMIT = 100;
    static constexpr double FLUSH_SECONDS = 15;
    static constexpr double TIMEOUT_SECONDS = 60;
    /// The event log answers with a short status; a longer reply fails the send.
    static constexpr size_t MAX_REPLY_BYTES = 64 * 1024;
    /// The data-pool key of the payloads kept over a stop.
    static constexpr std::string_view CachedRequestList = "Request_Queue";

    static LogSendService& Instance();

    /// The event-log service's address, as "http://host:port". Empty keeps payloads waiting and sends none.
    static void SetHost(std::string host);
    static std::string Host();

    /// Any thread.
    void Enqueue(DataWrapper payload);
    /// Starts the flushing and follows the host's stop and continue. Main thread, once the SDK host exists.
    void Attach();

    /// Posts what waits, as one batch. On a worker; never two at once.
    void FlushQueue();
    /// Moves what waits into the data pool. Main thread, as the game stops.
    void SaveRequest();
    /// Puts the kept payloads back behind those waiting. Main thread.
    void LoadRequests();

    size_t Waiting() const { return waitingQueue.Count(); }

private:
    LogSendService();

    VeltraCore::Scripts::Utils::Entities::VLimitQueue<DataWrapper> waitingQueue{QUEUE_LIMIT};
    std::shared_ptr<VeltraCore::Scripts::Utils::VActions::Variances::Ends::RepeatAction> flushing;
    std::once_flag attached;

    static inline std::mutex hostMutex;
    static inline std::string host;
};

}  // namespace Veltra::VeltraAnalytics::Scripts::Payloads
