#include "framework/core/ExecState.h"
#include "framework/core/VGenerics.h"
#include "framework/core/VeltraLog.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Veltra::VeltraCore::Scripts {
namespace {

using Logs::AnalyticLogger;
using Logs::CoreLogger;
using Platform::Log::Level;

struct Line {
    Level level;
    std::string text;
    bool operator==(const Line&) const = default;
};

class Uncoloured : public Logs::VeltraLog<Uncoloured> {
public:
    std::optional<std::string> GetColor() const override { return std::nullopt; }
};

class IStep {
public:
    virtual ~IStep() = default;
    virtual std::string Name() const = 0;
};
struct Consent : IStep {
    std::string Name() const override { return "consent"; }
};
struct Broken : IStep {
    Broken() { throw std::runtime_error("no device id"); }
    std::string Name() const override { return "broken"; }
};
struct Config : IStep {
    std::string Name() const override { return "config"; }
};

class CoreTest : public testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetListener([this](Level level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    void TearDown() override { Platform::Log::SetListener({}); }

    std::vector<Line> lines;
};

TEST_F(CoreTest, ChannelsTagEachLineWithTheirColour) {
    CoreLogger::Info("ready");
    AnalyticLogger::Warning(std::runtime_error("queue full"));
    Uncoloured::Info(12);
    Uncoloured::Error(std::logic_error("bad state"));
    EXPECT_EQ(lines, (std::vector<Line>{
                         {Level::Info, "<color=#ecbd77> ready </color>"},
                         {Level::Warning, "<color=#35adcf> std::runtime_error: queue full </color>"},
                         {Level::Info, "12"},
                         {Level::Error, "<color=> std::logic_error: bad state </color>"},
                     }));
}

TEST_F(CoreTest, PlugInsAreMadeAfreshInTheirOrderWithoutThoseThatFail) {
    Utils::Generics::VGenerics::Add<IStep, Consent>();
    Utils::Generics::VGenerics::Add<IStep, Broken>();
    Utils::Generics::VGenerics::Add<IStep, Config>();
    const auto first = Utils::Generics::VGenerics::GetInstances<IStep>();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->Name(), "consent");
    EXPECT_EQ(first[1]->Name(), "config");
    EXPECT_NE(Utils::Generics::VGenerics::GetInstances<IStep>()[0], first[0]);
}

TEST(ExecStatesTest, ARunMayStartOnlyWhenNoneRunsOrSucceeded) {
    using Utils::Entities::ExecState;
    using Utils::Entities::ExecStates;
    EXPECT_TRUE(ExecStates::CanStart(ExecState::NotStarted));
    EXPECT_FALSE(ExecStates::CanStart(ExecState::Processing));
    EXPECT_FALSE(ExecStates::CanStart(ExecState::Succeed));
    EXPECT_TRUE(ExecStates::CanStart(ExecState::Failed));
}

}  // namespace
}  // namespace Veltra::VeltraCore::Scripts
