/*
 * Checks four parts of the core through their public calls: the log channels, the plug-in
 * registry, the singleton component and the rule for starting a run. The log test routes the
 * platform's log into a vector and compares whole lines. The plug-in and singleton tests share the
 * host object and the engine scene, which is cleared after each of them. Added plug-ins are not
 * taken back here, so each plug-in test has an interface of its own.
 */
#include "engine/scene/Scene.h"
#include "framework/core/ExecState.h"
#include "framework/core/VGenerics.h"
#include "framework/core/VMonoSingleton.h"
#include "framework/core/VeltraLog.h"
#include "framework/sdk/host/VGameObj.h"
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
    // Compares level and text, which lets a whole vector of lines be checked with one EXPECT_EQ.
    bool operator==(const Line&) const = default;
};

class Uncoloured : public Logs::VeltraLog<Uncoloured> {
public:
    // With no colour an info line is written bare, as "12", while an error line keeps its tag with
    // the colour left empty.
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
    // Throws before an object exists, so the registry has nothing to hand out for this class.
    Broken() { throw std::runtime_error("no device id"); }
    std::string Name() const override { return "broken"; }
};
struct Config : IStep {
    std::string Name() const override { return "config"; }
};

class CoreTest : public testing::Test {
protected:
    void SetUp() override {
        // The listener holds `this`, so TearDown has to take it off before the fixture dies.
        Platform::Log::SetListener([this](Level level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    void TearDown() override { Platform::Log::SetListener({}); }

    std::vector<Line> lines;
};

TEST_F(CoreTest, ChannelsTagEachLineWithTheirColour) {
    CoreLogger::Info("ready");
    // An exception is logged as its type's name, a colon and its what().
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
    // Three were added and one throws, which leaves two; the assert also guards the indexing
    // below.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->Name(), "consent");
    EXPECT_EQ(first[1]->Name(), "config");
    // `first` still holds its step, so a new one cannot land on the same address by chance.
    EXPECT_NE(Utils::Generics::VGenerics::GetInstances<IStep>()[0], first[0]);
}

class IHostStep {
public:
    virtual ~IHostStep() = default;
};
// Is both a component and a plug-in; this decides that the host keeps it, where Plain is created
// by each call.
struct OnHost : Engine::Component, IHostStep {};
struct Plain : IHostStep {};

class SdkPool : public Utils::Singletons::VMonoSingleton<SdkPool> {};

class HostPlugIns : public testing::Test {
protected:
    void TearDown() override { Engine::Scene::Clear(); }
};

TEST_F(HostPlugIns, AComponentPlugInIsTheHostsOwnEveryTime) {
    using Utils::Generics::VGenerics;
    VGenerics::Add<IHostStep, OnHost>();
    VGenerics::Add<IHostStep, Plain>();
    const auto first = VGenerics::GetInstances<IHostStep>();
    const auto second = VGenerics::GetInstances<IHostStep>();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    auto& host = Services::GameObjs::VGameObj::Instance().GetObject();
    EXPECT_EQ(first[0].get(), host.GetComponent<OnHost>());
    EXPECT_EQ(second[0].get(), first[0].get());
    EXPECT_NE(second[1].get(), first[1].get()) << "a plain plug-in is made afresh";
    // A pointer that is set but has a use count of 0 owns nothing, so it must not be used after
    // the scene drops the component.
    EXPECT_EQ(first[0].use_count(), 0) << "the scene owns the component, not the caller";
}

TEST_F(HostPlugIns, TheSdkSingletonLivesOnTheHostAndACopyRemovesItself) {
    Engine::Object& early = Engine::Scene::Create("Early");
    SdkPool& unchosen = early.AddComponent<SdkPool>();
    SdkPool& pool = SdkPool::Instance();
    EXPECT_NE(&pool, &unchosen) << "being created does not make a component the instance";
    EXPECT_EQ(&pool.GetObject(), &Services::GameObjs::VGameObj::Instance().GetObject());
    EXPECT_EQ(&SdkPool::Instance(), &pool);
    // The object is kept although its pool is not the instance.
    EXPECT_TRUE(Engine::Scene::KeptAcrossLoads(early));

    Engine::Object& late = Engine::Scene::Create("Late");
    // The returned reference is dropped on purpose: the component it names is already gone by the
    // next line.
    late.AddComponent<SdkPool>();
    EXPECT_EQ(late.GetComponent<SdkPool>(), nullptr) << "a copy made while the instance lives removes itself";
    EXPECT_FALSE(late.Destroyed()) << "its object stays";

    SdkPool::SetInstance(&unchosen);
    EXPECT_EQ(&SdkPool::Instance(), &unchosen);
    // Takes `unchosen`, the present instance, down with its object, so Instance() has to fall
    // back.
    Engine::Scene::DestroyImmediate(early);
    EXPECT_EQ(&SdkPool::Instance(), &pool) << "a destroyed instance gives way to the host's";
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
