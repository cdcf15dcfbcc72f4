#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "net/Register.h"
#include "net/connection/NetMonobehavior.h"
#include "net/messages/MessageRegistry.h"
#include "net/session/VChannel.h"
#include "net/session/VSession.h"
#include "platform/Log.h"
#include "platform/Workers.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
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

}  // namespace Net
