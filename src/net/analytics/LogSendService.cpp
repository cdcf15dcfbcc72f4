/*
 * Takes finished records to the event-log service over HTTP. A record becomes a `DataWrapper`,
 * waits in the bounded queue and leaves in a `BatchWrapper` when `FlushQueue` drains it; a failed
 * post puts the whole batch back. The constructor, the stop and the continue move the same queue
 * out of and into the data pool, and nothing is flushed on a timer until `Attach` has run with a
 * host set.
 */
#include "net/analytics/LogSendService.h"

#include "framework/core/VeltraLog.h"
#include "framework/sdk/actions/HttpRequest.h"
#include "framework/sdk/host/VGameObj.h"
#include "framework/sdk/store/JsonUtil.h"
#include "framework/sdk/store/VDataPool.h"
#include "net/analytics/BaseVeltraLog.h"
#include "net/repositories/VDeviceInfoRepo.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>

namespace Veltra::VeltraAnalytics::Scripts::Payloads {
namespace {

using Logs = VeltraCore::Scripts::Logs::AnalyticLogger;
using VeltraCore::Scripts::Repositories::VDataPool;
using VeltraCore::Scripts::Utils::JsonUtil;

/// Posts `body` and gives the reply without its control characters, so a trailing line break does not matter.
std::string Post(std::string_view path, std::string body) {
    auto request = std::make_shared<VeltraCore::Scripts::Utils::VActions::Variances::Starts::HttpRequest>();
    request->SetRequestType("POST");
    request->SetURL(LogSendService::Host() + std::string(path));
    request->SetJsonBody(std::move(body));
    request->SetTimeout(Platform::TimeSpan::FromSeconds(LogSendService::TIMEOUT_SECONDS));
    request->SetMaxReplyBytes(LogSendService::MAX_REPLY_BYTES);
    std::string reply = request->InvokeAndGet();
    // The request keeps its failure instead of throwing it. Rethrowing lets callers treat it like
    // the empty reply below, as an exception.
    if (std::exception_ptr failure = request->Exception()) {
        std::rethrow_exception(failure);
    }
    if (reply.empty()) {
        throw std::runtime_error(fmt::format("{} answered nothing", path));
    }
    // The parameter is unsigned because `std::iscntrl` is undefined for negative values, which
    // bytes above 127 may be as plain `char`.
    std::erase_if(reply, [](unsigned char c) { return std::iscntrl(c) != 0; });
    return reply;
}

}  // namespace

// Copies everything out of the record, which may be destroyed afterwards. `clientSendTime` is the
// time the record was made, so waiting in the queue or a retry does not change it.
DataWrapper::DataWrapper(const Models::Messages::BaseVeltraLog& record)
    : data(record.ToJson()),
      clientSendTime(record.CreatedTime()),
      event(record.Event()),
      packageName(VeltraCore::Scripts::Repositories::VDeviceInfoRepo::PackageName()),
      platform(VeltraCore::Scripts::Repositories::VDeviceInfoRepo::Platform()),
      URL(LogSendService::Host() + std::string(PATH)) {}

void DataWrapper::Send() const {
    const std::string reply = Post(PATH, JsonUtil::ToJson(*this));
    if (reply != SUCCESS_REPLY) {
        Logs::Error(event + " has been sent failed with the response of: " + reply);
    }
}

BatchWrapper::BatchWrapper(const std::vector<DataWrapper>& payloads) {
    boost::json::array texts;
    for (const DataWrapper& payload : payloads) {
        // Each element is a string holding JSON, not a nested object, so two payloads give an
        // array of two texts with their quotes escaped.
        texts.emplace_back(JsonUtil::ToJson(payload));
    }
    data = boost::json::serialize(texts);
}

void BatchWrapper::Send() const {
    const boost::json::value reply = boost::json::parse(Post(PATH, data));
    // A reply without an `errors` array throws here, which `FlushQueue` treats as a failed post of
    // the whole batch. An empty array logs nothing.
    const boost::json::array& errors = reply.at("errors").as_array();
    for (const boost::json::value& error : errors) {
        const boost::json::object& entry = error.as_object();
        const auto text = [&](std::string_view key) {
            // A missing or non-text member reads as empty, since throwing over a log message would
            // send the batch back to the queue.
            const boost::json::value* value = entry.if_contains(key);
            return value && value->is_string() ? std::string(value->get_string()) : std::string();
        };
        Logs::Error(text("data") + " has been sent failed with the response of: " + text("exception"));
    }
}

LogSendService& LogSendService::Instance() {
    // Never destroyed: workers that are cut short at exit may still be queueing into it.
    static LogSendService* service = new LogSendService();
    return *service;
}

void LogSendService::SetHost(std::string value) {
    std::lock_guard guard(hostMutex);
    host = std::move(value);
}

// Returns a copy made under the lock, so a `SetHost` on another thread cannot change the text
// while the caller uses it.
std::string LogSendService::Host() {
    std::lock_guard guard(hostMutex);
    return host;
}

LogSendService::LogSendService() {
    // Runs before `Instance` can hand the service out, so payloads kept from an earlier run go
    // ahead of new ones.
    LoadRequests();
}

void LogSendService::Enqueue(DataWrapper payload) {
    waitingQueue.Enqueue(std::move(payload));
}

void LogSendService::Attach() {
    // A repeated call must not subscribe twice or start a second flush timer.
    std::call_once(attached, [this] {
        using VeltraCore::Scripts::Services::GameObjs::VGameObj;
        VGameObj& hostObject = VGameObj::Instance();
        VGameObj::OnGameStop.Subscribe(hostObject, [this] { SaveRequest(); });
        VGameObj::OnGameContinue.Subscribe(hostObject, [this] { LoadRequests(); });
        // Checked after the subscriptions, so payloads are still kept over a stop when there is no
        // host. As this block runs once, a host set later does not start the timer.
        if (Host().empty()) {
            return;
        }
        flushing = std::make_shared<VeltraCore::Scripts::Utils::VActions::Variances::Ends::RepeatAction>(
            [this] { FlushQueue(); }, Platform::TimeSpan::FromSeconds(FLUSH_SECONDS));
        flushing->Schedule();
    });
}

void LogSendService::FlushQueue() {
    std::vector<DataWrapper> batch;
    // Payloads leave the queue before the post, so other threads can go on queueing while this one
    // waits for the reply.
    while (std::optional<DataWrapper> payload = waitingQueue.TryDequeue()) {
        batch.push_back(std::move(*payload));
    }
    if (batch.empty()) {
        return;
    }
    try {
        BatchWrapper(batch).Send();
    } catch (const std::exception& error) {
        Logs::Warning(fmt::format("{} analytics records wait for the next try: {}", batch.size(), error.what()));
        // The batch was only read to build the request, so it is still whole. It joins behind
        // whatever was queued during the post, and the queue's limit applies to both.
        waitingQueue.EnqueueAll(batch);
    }
}

void LogSendService::SaveRequest() {
    // `Clear` empties the queue and hands over its contents, so the saved payloads are no longer
    // waiting in memory as well.
    VDataPool::Instance().Save(std::string(CachedRequestList), waitingQueue.Clear());
}

void LogSendService::LoadRequests() {
    VDataPool::Instance().ComputeIfPresent<std::vector<DataWrapper>>(
        std::string(CachedRequestList),
        [this](const std::vector<DataWrapper>& kept) -> std::optional<std::vector<DataWrapper>> {
            waitingQueue.EnqueueAll(kept);
            // Giving back no value drops the stored list; otherwise the next continue would queue
            // the same payloads again.
            return std::nullopt;
        });
}

}  // namespace Veltra::VeltraAnalytics::Scripts::Payloads
