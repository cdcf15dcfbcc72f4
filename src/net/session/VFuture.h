#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace Net {

class CSSCResponse;

/// The reply handle of a request: it pairs the request's `_id` with the server's `CSSCResponse`. An answer that
/// comes after the expiry still runs the callback; nobody is told of an expiry.
class VFuture {
public:
    using Callback = std::function<void(const CSSCResponse& response)>;

    /// Sentinels that only name the acknowledgement mode of a send; compared by identity.
    static const std::shared_ptr<VFuture> RECEIVED;
    static const std::shared_ptr<VFuture> PROCESSED;

    /// Expires `timeOutSeconds` after the current Unix second.
    VFuture(std::string messageId, int timeOutSeconds);

    /// The expiry as an absolute Unix second.
    int64_t GetTimeOut() const { return timeOut; }
    /// Unix milliseconds when the handle was made.
    int64_t GetTimeSend() const { return timeSend; }
    const std::string& GetMessageId() const { return messageId; }

    /// Replaces any earlier callback. The callback is skipped once `owner` is destroyed, so a screen that has gone
    /// is never called; prefer this form for anything that captures a component.
    void AddActionOnResponse(const Engine::Tracked& owner, Callback callback);
    /// For callbacks that capture nothing that may die before the answer.
    void AddActionOnResponse(Callback callback);
    void OnResponse(const CSSCResponse& response);
    void OnTimeout() {}

private:
    std::string messageId;
    int64_t timeOut = 0;
    int64_t timeSend = 0;
    Callback onResponse;
    std::weak_ptr<const void> owner;
    bool owned = false;
};

/// Every registered reply handle, by message id and by expiry second. Main thread only.
class VFutureManager {
public:
    /// Seconds of real time that the sweep waits after each expiry second it visits, and between its walks.
    static constexpr float SWEEP_ENTRY_PAUSE_SECONDS = 2;
    static constexpr float SWEEP_WALK_PAUSE_SECONDS = 0.01f;

    static VFutureManager& Instance();

    /// The first handle for an id stays.
    void Put(const std::string& messageId, const std::shared_ptr<VFuture>& future);
    /// Runs the callback of the handle with the response's `_id` and forgets it; unknown ids change nothing. A
    /// callback that throws is logged and its handle stays registered.
    void OnResponse(const CSSCResponse& message);
    /// Starts the expiry sweep on the connection manager unless it runs.
    void Start();

    bool Has(const std::string& messageId) const { return messageId2Future.contains(messageId); }
    size_t ExpiryEntries() const { return timeout2Futures.size(); }

private:
    friend class VFutureSweep;

    std::unordered_map<std::string, std::shared_ptr<VFuture>> messageId2Future;
    std::map<int64_t, std::set<std::shared_ptr<VFuture>>> timeout2Futures;
    Engine::RoutineHandle sweep;
};

}  // namespace Net
