#include "engine/ui/Warmup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace Engine::UI {
namespace {

TEST(WarmupTest, JobsRunInOrderWithinAFramesBudget) {
    std::string ran;
    // The first job alone outlasts the budget: the frame runs it and leaves the rest for the next.
    Warmup::Later([&ran] {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start <=
               std::chrono::duration<double>(Warmup::FRAME_BUDGET_SECONDS)) {
        }
        ran += 'a';
    });
    Warmup::Later([&ran] { ran += 'b'; });
    Warmup::Later([] { throw std::runtime_error("a picture that cannot be sent"); });
    Warmup::Later([&ran] { ran += 'c'; });
    Warmup::RunSome();
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(Warmup::Pending(), 3u);
    // The rest fit one frame's budget, but a busy machine may take them away between jobs: then they take more
    // frames, in the same order.
    for (int frame = 0; frame < 1000 && Warmup::Pending() > 0; ++frame) {
        Warmup::RunSome();
    }
    EXPECT_EQ(ran, "abc") << "a job that throws is logged and the others go on";
    EXPECT_EQ(Warmup::Pending(), 0u);
}

}  // namespace
}  // namespace Engine::UI
