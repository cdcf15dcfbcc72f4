#pragma once

#include "engine/records/Types.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "net/Register.h"
#include "net/connection/NetMonobehavior.h"
#include "net/connection/SendMessageWorker.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VChannel.h"
#include "net/session/VFuture.h"
#include "net/session/VSession.h"
#include "platform/Log.h"
#include "platform/Workers.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Net {

/// A channel that keeps what is sent through it and connects when told to.
class RecordingChannel : public VChannel {
public:
    struct Sent {
        std::string event;
        boost::json::value json;
    };

    void Start() override {}
    void Reconnect() override { ++reconnects; }
    void Disconnect() override {
        ++disconnects;
        OnDisconnected();
    }
    void SendMessage(const VMessage& message) override { sent.push_back({message.GetEvent(), message.ToJson()}); }

    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const Sent& one : sent) {
            events.push_back(one.event);
        }
        return events;
    }

    std::vector<Sent> sent;
    int reconnects = 0;
    int disconnects = 0;
};

/// Frames of the engine with the main thread's queue drained, as the game runs them.
class NetTest : public ::testing::Test {
protected:
    using Clock = std::chrono::steady_clock;
    static constexpr auto PATIENCE = std::chrono::seconds(15);
    static constexpr float FRAME_SECONDS = 0.02f;

    void SetUp() override {
        Engine::Loop::Reset();
        Engine::InstallRoutines();
        Net::Register();
        Platform::Log::SetListener([this](Platform::Log::Level, std::string_view text) {
            std::lock_guard lock(logMutex);
            logged.emplace_back(text);
        });
    }

    void TearDown() override {
        NetMonobehavior::Shutdown();
        Engine::Scene::Clear();
        Platform::Log::SetListener({});
    }

    static void Frame() {
        Platform::MainQueue::RunAll();
        Engine::Loop::Step(FRAME_SECONDS);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    /// Frames at the pace of real time until `done`; returns `done()`.
    static bool RunUntil(const std::function<bool()>& done, Clock::duration limit = PATIENCE) {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            Frame();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(FRAME_SECONDS * 1000)));
        }
        return done();
    }

    static void RunFor(Clock::duration time) {
        RunUntil([] { return false; }, time);
    }

    std::vector<std::string> Logged() {
        std::lock_guard lock(logMutex);
        return logged;
    }

    /// A session over a recording channel, started and marked active as the server's reply would.
    std::shared_ptr<VSession> ActiveSession(RecordingChannel*& channel) {
        auto owned = std::make_unique<RecordingChannel>();
        channel = owned.get();
        auto session = std::make_shared<VSession>(std::move(owned));
        session->AddListener(std::make_shared<NetListener>());
        session->NewSession();
        return session;
    }

private:
    std::mutex logMutex;
    std::vector<std::string> logged;
};

/// A message from the server, decoded and handled as the session does; the handled message is returned.
template <class M>
M Arrive(const std::string& json) {
    M message;
    message.FromJson(Engine::Json::Parse(json));
    message.OnData();
    return message;
}

/// A fixture (NetTest or one built on it) over a recording session that is logged in: what the game sends is kept,
/// and the server's verdicts and messages are handed in by the case.
template <class Base = NetTest>
class SessionTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        SendMessageWorker::SetLoginCheck([this] { return loggedIn; });
        NetMonobehavior::Configure("127.0.0.1", 1, false);
        Connect();
    }

    void TearDown() override {
        session.reset();
        Base::TearDown();
    }

    void Connect() { session = this->ActiveSession(channel); }

    void Disconnect() {
        NetMonobehavior::SetActiveSession(false);
        session.reset();
    }

    /// How many messages of that event were sent.
    int Sent(std::string_view event) const {
        int count = 0;
        for (const auto& sent : channel->sent) {
            count += sent.event == event;
        }
        return count;
    }

    const RecordingChannel::Sent& Last(std::string_view event) const {
        for (auto at = channel->sent.rbegin(); at != channel->sent.rend(); ++at) {
            if (at->event == event) {
                return *at;
            }
        }
        throw std::runtime_error("nothing sent as " + std::string(event));
    }

    /// The server's verdict on the last request of that event.
    void Acknowledge(std::string_view event, bool success, std::string message = "", std::string code = "") {
        const std::string id(Last(event).json.at("_id").as_string());
        VFutureManager::Instance().OnResponse(CSSCResponse(id, success, std::move(message), std::move(code)));
    }

    bool loggedIn = true;
    std::shared_ptr<VSession> session;
    RecordingChannel* channel = nullptr;
};

}  // namespace Net
