#include "net/analytics/Telmora.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using Brackwell::Runtime::Telmora;

TEST(Telmora, AResourceEventIsLoggedWithoutItsItemIdAndNeverFailsItsCaller) {
    std::vector<std::string> lines;
    Platform::Log::SetListener([&](Platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
    const Telmora::Work work = Telmora::ResourceLog(12, Telmora::FlowType::Sink, "coin", "item-7", "coin", 50);
    const Telmora::Work funnel = Telmora::FunnelLog(3, "tutorial", "start", 1);
    Platform::Log::SetListener(nullptr);
    ASSERT_EQ(lines, (std::vector<std::string>{
                         "<color=#8fdd96>[Telmora] [ResourceLog] [lvl_12] [Sink] coin coin 50</color>"}));
    // The records are built on workers; the test waits so that none outlives the process's stores.
    for (const Telmora::Work& one : {work, funnel}) {
        while (!one->Done() && !one->Exception()) {
            std::this_thread::yield();
        }
        EXPECT_FALSE(one->Exception());
    }
}

}  // namespace
