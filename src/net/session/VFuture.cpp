/*
 * Matches server responses to the requests that wait for them. Each handle sits in two tables: by
 * message id, where an answer finds it, and by expiry second, which the sweep walks. `Put` fills
 * both and makes sure the sweep runs; an answer runs the callback and then removes the handle from
 * both. The sweep is a coroutine that shares these tables with its callers between its pauses.
 */
#include "net/session/VFuture.h"

#include "engine/scene/Component.h"
#include "net/connection/NetMonobehavior.h"
#include "net/messages/LogUtil.h"
#include "net/messages/SdkMessages.h"
#include "platform/Log.h"

namespace Net {
namespace {

constexpr int64_t MILLISECONDS_PER_SECOND = 1000;

int64_t CurrentUnixSecond() {
    return TimeUtils::CurrentTimeMillis() / MILLISECONDS_PER_SECOND;
}

}  // namespace

// Both sentinels hold the same empty id and zero timeout, so only their addresses tell them apart.
const std::shared_ptr<VFuture> VFuture::RECEIVED = std::make_shared<VFuture>("", 0);
const std::shared_ptr<VFuture> VFuture::PROCESSED = std::make_shared<VFuture>("", 0);

VFuture::VFuture(std::string messageId, int timeOutSeconds)
    : messageId(std::move(messageId)), timeSend(TimeUtils::CurrentTimeMillis()) {
    // Whole seconds: a handle made at 1700000000900 ms with a timeout of 30 gets 1700000030. The
    // sweep takes it only once the clock shows a later second, so it has at least 30.1 s here.
    timeOut = timeSend / MILLISECONDS_PER_SECOND + timeOutSeconds;
}

void VFuture::AddActionOnResponse(const Engine::Tracked& owner, Callback callback) {
    onResponse = std::move(callback);
    this->owner = owner.Token();
    owned = true;
}

void VFuture::AddActionOnResponse(Callback callback) {
    onResponse = std::move(callback);
    owner.reset();
    owned = false;
}

void VFuture::OnResponse(const CSSCResponse& response) {
    // `owned` is needed because an empty `weak_ptr` also reports expired; without it, callbacks
    // set without an owner would never run.
    if (!onResponse || (owned && owner.expired())) {
        return;
    }
    // The callback may set another one.
    const Callback callback = onResponse;
    callback(response);
}

/// The expiry sweep. Expired seconds leave the expiry table only: a late answer still finds its handle by id.
class VFutureSweep {
public:
    static Engine::Routine Run(VFutureManager& manager) {
        for (;;) {
            int64_t next = INT64_MIN;
            for (;;) {
                // Searched afresh by key on each pass, because other code may add or erase entries
                // during the pause and an iterator kept across it could dangle.
                const auto entry = manager.timeout2Futures.lower_bound(next);
                if (entry == manager.timeout2Futures.end()) {
                    break;
                }
                // Read before the erase below invalidates `entry`. With keys 100 and 105, visiting
                // 100 makes this 101, and the next search lands on 105.
                next = entry->first + 1;
                if (entry->first < CurrentUnixSecond()) {
                    for (const auto& future : entry->second) {
                        future->OnTimeout();
                    }
                    manager.timeout2Futures.erase(entry);
                }
                co_await Engine::RealSeconds(VFutureManager::SWEEP_ENTRY_PAUSE_SECONDS);
            }
            co_await Engine::RealSeconds(VFutureManager::SWEEP_WALK_PAUSE_SECONDS);
        }
    }
};

VFutureManager& VFutureManager::Instance() {
    static VFutureManager instance;
    return instance;
}

void VFutureManager::Put(const std::string& messageId, const std::shared_ptr<VFuture>& future) {
    messageId2Future.try_emplace(messageId, future);
    timeout2Futures[future->GetTimeOut()].insert(future);
    Start();
}

void VFutureManager::OnResponse(const CSSCResponse& message) {
    try {
        const auto found = messageId2Future.find(message._id.value_or(""));
        if (found == messageId2Future.end()) {
            return;
        }
        // This copy keeps the handle alive while its callback runs and after the id table lets go
        // of it.
        const std::shared_ptr<VFuture> future = found->second;
        future->OnResponse(message);
        // Erased by id, not through `found`, since the callback may have registered other requests
        // and rehashed the table.
        messageId2Future.erase(future->GetMessageId());
        const auto second = timeout2Futures.find(future->GetTimeOut());
        // The second is absent when the sweep has already dropped it, as with a late answer.
        if (second != timeout2Futures.end()) {
            second->second.erase(future);
        }
    } catch (const std::exception& error) {
        Platform::Log::Error("CSSC Error: {}", error.what());
    }
}

void VFutureManager::Start() {
    if (!sweep.Running()) {
        sweep = NetMonobehavior::Instance().StartRoutine(VFutureSweep::Run(*this));
    }
}

}  // namespace Net
