/*
 * Gives the reward tests a fixed starting time, a readable list of resource log records and short
 * access to the coin and heart services. The clock moves only when SetClock or Skip is called,
 * while Seconds runs frames without moving it, so a test that needs both has to advance both.
 */
#pragma once

#include "../board/BoardFixture.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "platform/Time.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/hearts/IHeartSystem.h"

#include <string>
#include <vector>

namespace Tavimo::Runtime {

/// The board's game folder and registrations, a stopped clock, and the analytics resource records written.
class RewardsFixture : public BoardFixture {
public:
    static Platform::DateTime At(int hour, int minute, int second = 0) {
        return Platform::DateTime(2026, 3, 2, hour, minute, second);
    }

protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Platform::Clock::UseVirtual(At(12, 0));
        Platform::Log::SetListener([this](Platform::Log::Level level, std::string_view text) {
            if (level == Platform::Log::Level::Exception) {
                exceptions.emplace_back(text);
            }
            if (level == Platform::Log::Level::Error) {
                errors.emplace_back(text);
            }
            // The tag is 14 characters long, so the search for the next bracket pair starts after
            // it and skips the level name. The line must contain both that pair and the closing
            // colour mark for the cuts to work.
            if (const size_t at = text.find("[ResourceLog] "); at != std::string_view::npos) {
                // "[lvl_1] [Source] Win coin 20</color>" -> "Source Win coin 20"
                std::string record(text.substr(text.find("] [", at + 14) + 3));
                record.erase(record.find("</color>"));
                record.erase(record.find(']'), 1);
                resources.push_back(record);
            }
        });
    }
    // The base is torn down first, still under the virtual clock, and only then does real time
    // return.
    void TearDown() override {
        BoardFixture::TearDown();
        Platform::Clock::UseReal();
    }

    // Advances by the difference to the wanted time, so an earlier time moves the clock back.
    static void SetClock(const Platform::DateTime& time) { Platform::Clock::Advance(time - Platform::Clock::UtcNow()); }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }
    static void Skip(double minutes) { Platform::Clock::Advance(Platform::TimeSpan::FromMinutes(minutes)); }

    static ICoinManager& Coins() { return Brackwell::Runtime::Service<ICoinManager>::Impl(); }
    static HeartSystem::IHeartSystem& Hearts() {
        return Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl();
    }

    /// "Source Win coin 20": flow, where, item and amount of each resource record.
    std::vector<std::string> resources;
};

}  // namespace Tavimo::Runtime
