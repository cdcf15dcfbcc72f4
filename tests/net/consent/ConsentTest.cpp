#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "framework/services/Service.h"
#include "net/attribution/VeltraAppsFlyer.h"
#include "net/config/ConfigResponse.h"
#include "net/config/VConfigRepo.h"
#include "net/config/VeltraConfig.h"
#include "net/consent/PopupConsent.h"
#include "net/consent/VeltraUMP.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/TempFolder.h"
#include "platform/Workers.h"
#include "providers/consent/IConsentSdk.h"
#include "providers/dialogs/StandInDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tavimo::Providers::DesktopConsentSdk;
using Tavimo::Providers::IConsentSdk;
using Tavimo::Providers::StandInDialog;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Veltra::VeltraGoogleUMP::VeltraUMP;

// Fifty frames make one second of loop time, so ten frames are 0.2 seconds.
constexpr float FRAME_SECONDS = 0.02f;

/// A consent SDK that writes down what the flow asks of it and answers a frame later, as the real one does.
class RecordingConsent : public IConsentSdk {
public:
    std::vector<std::string> events;
    // Empty means that the update succeeds.
    std::optional<FormError> updateError;
    /// Stored as the player's answer when the form is shown.
    std::optional<std::string> answer;

    ConsentStatus Status() override { return ConsentStatus::Required; }
    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done) override {
        events.push_back(tagForUnderAgeOfConsent ? "update under age" : "update");
        // The error is copied when the request is made, so a later change to `updateError` does
        // not affect an answer already on its way.
        Platform::MainQueue::Post([done, error = updateError] { done(error); });
    }
    void LoadAndShowConsentFormIfRequired(Done dismissed) override {
        events.push_back("form");
        // With no answer set, the stored value stays as it was, so a test has to clear what an
        // earlier case left.
        if (answer) {
            Platform::Preferences::Shared().SetString(VeltraUMP::TCF_TL_CONSENT, *answer);
        }
        Platform::MainQueue::Post([dismissed] { dismissed(std::nullopt); });
    }
    bool CanRequestAds() override { return true; }
    void Reset() override { events.push_back("reset"); }
    bool PrivacyOptionsRequired() override { return false; }
    void ShowPrivacyOptionsForm(Done) override {}
};

class Consent : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Files::SetDataFolder(folder.Path());
        Engine::Loop::Reset();
        Engine::InstallRoutines();
        Brackwell::Runtime::Service<IConsentSdk>::Set(&sdk);
    }
    void TearDown() override {
        // The service holds a plain pointer to a member of this fixture, so it has to be cleared
        // before the fixture is destroyed.
        Brackwell::Runtime::Service<IConsentSdk>::Set(nullptr);
        Engine::Scene::Clear();
    }

    static void Configure(const std::string& configs) {
        Veltra::VeltraCore::Scripts::RemoteConfig::ConfigResponse reply;
        reply.configs = boost::json::parse(configs).as_object();
        Veltra::VeltraCore::Scripts::RemoteConfig::VConfigRepo::Save(std::move(reply));
    }
    // Marks the first start as over. Otherwise the flow would wait up to five seconds for a
    // configuration, far longer than the few frames most tests run.
    static void NotFirstOpen() { Platform::Preferences::Shared().SetInt(VeltraUMP::IS_FIRST_OPEN, 0); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Posted answers are delivered before the step, so one posted during a step arrives in
            // the next frame.
            Platform::MainQueue::RunAll();
            Engine::Loop::Step(FRAME_SECONDS);
        }
    }

    /// Starts a flow whose callbacks write into the SDK's event list.
    void Start() {
        // The callbacks are passed in the order consent, ad network, tracking prompt, which is not
        // always the order in which they are called.
        VeltraUMP::ShowConsentForm(
            [this](bool consent) { sdk.events.push_back(consent ? "consent true" : "consent false"); },
            [this] { sdk.events.push_back("ad network"); }, [this] { sdk.events.push_back("tracking prompt"); });
    }

    Platform::TempFolder folder;
    RecordingConsent sdk;
};

TEST(AdditionalConsent, MatchesTheProviderIdWhole) {
    // The id has to stand whole in the list between the first and second tilde. "2~1.35.2878~dv.9"
    // holds it as the third entry, while 12878 and 28781 merely contain its digits. After "dv." it
    // does not count, and without any tilde there is no list to search. The form starting with 1
    // has no second tilde, and its list runs to the end.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"2~2878~dv.", true},
        {"2~1.35.2878~dv.9", true},
        {"1~2878.41", true},
        {"2~12878~dv.", false},
        {"2~28781.3~dv.", false},
        {"2~~dv.2878", false},
        {"2~1.35~dv.2878", false},
        {"2878", false},
        {"", false},
        {"2~~dv.", false},
    };
    for (const auto& [text, consented] : cases) {
        EXPECT_EQ(VeltraUMP::HasConsentedProvider(text, VeltraUMP::IS_CONSENT_VALUE), consented) << text;
    }
}

TEST_F(Consent, EachModeCallsItsStepsInOrder) {
    struct Case {
        int mode;
        std::optional<std::string> answer;
        bool updateFails;
        std::vector<std::string> events;
    };
    // Mode 0 never asks the SDK. Mode 1 reports consent before asking, so the refusing answer does
    // not change it. Mode 2 reports after the form, and the stored answer decides; when the update
    // fails there is no form, consent is false and the ad network is not started. Mode 3 shows the
    // form but never reports consent.
    const std::vector<Case> cases = {
        {0, std::nullopt, false, {"consent true", "ad network", "tracking prompt"}},
        {1, "2~~dv.2878", false, {"consent true", "update", "form", "tracking prompt", "ad network"}},
        {2, "2~2878~dv.", false, {"update", "form", "consent true", "tracking prompt", "ad network"}},
        {2, "2~12878~dv.", false, {"update", "form", "consent false", "tracking prompt", "ad network"}},
        {2, std::nullopt, true, {"update", "consent false", "tracking prompt"}},
        {3, "2~2878~dv.", false, {"update", "form", "tracking prompt", "ad network"}},
    };
    NotFirstOpen();
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << one.mode << ", answer " << one.answer.value_or("none"));
        // The preferences outlast each case, so an answer from the case before would otherwise
        // still be there.
        Platform::Preferences::Shared().DeleteKey(VeltraUMP::TCF_TL_CONSENT);
        Configure(fmt::format(R"({{"v_ump_consent": {}}})", one.mode));
        sdk.events.clear();
        sdk.answer = one.answer;
        sdk.updateError = one.updateFails ? std::optional<IConsentSdk::FormError>({3, "offline"}) : std::nullopt;
        Start();
        Frames(10);
        EXPECT_THAT(sdk.events, ElementsAreArray(one.events));
    }
}

TEST_F(Consent, AFirstStartWaitsFiveSecondsAtMostForTheConfiguration) {
    Configure(R"({"v_ump_consent": 0})");
    Start();
    // About 240 frames, 4.8 seconds in; the 20 or so that follow carry the time past the
    // five-second limit.
    Frames(static_cast<int>(4.8f / FRAME_SECONDS));
    EXPECT_TRUE(sdk.events.empty()) << "still waiting";
    Frames(static_cast<int>(0.4f / FRAME_SECONDS));
    EXPECT_THAT(sdk.events, ElementsAre("consent true", "ad network", "tracking prompt"));
    // The default of 1 differs from the expected 0, so the flow itself must have stored the value.
    EXPECT_EQ(Platform::Preferences::Shared().GetInt(VeltraUMP::IS_FIRST_OPEN, 1), 0);

    // The next start does not wait at all.
    sdk.events.clear();
    Start();
    Frames(2);
    EXPECT_EQ(sdk.events.size(), 3u);
}

TEST_F(Consent, AFreshConfigurationEndsTheFirstWait) {
    Configure(R"({"v_ump_consent": 0})");
    Start();
    Frames(3);
    // The configuration was saved before the start, and that alone does not end the wait; this
    // notice does, after only 0.06 seconds.
    Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::OnUpdateFromNet();
    Frames(3);
    EXPECT_EQ(sdk.events.size(), 3u);
}

TEST_F(Consent, TheRemoteResetHappensOncePerInstall) {
    NotFirstOpen();
    Configure(R"({"v_ump_consent": 0, "v_reset_cmp": true})");
    for (int start = 0; start < 2; ++start) {
        Start();
        Frames(3);
    }
    // The list is not cleared between the starts, so the count covers both.
    EXPECT_EQ(std::count(sdk.events.begin(), sdk.events.end(), "reset"), 1);
}

TEST_F(Consent, PopupConsentStartsAttributionOncePerFlow) {
    NotFirstOpen();
    Configure(R"({"v_ump_consent": 2})");
    // The id stands after "dv.", which counts as a refusal, yet attribution must still start.
    sdk.answer = "2~~dv.2878";
    Engine::Scene::Create("Consent").AddComponent<PopupConsent>();
    Frames(10);
    EXPECT_EQ(Engine::Scene::FindAll<Veltra::VeltraAnalytics::Scripts::VeltraAppsFlyer>().size(), 1u);
    // The popup passes callbacks of its own, so the list holds just the calls made to the SDK.
    EXPECT_THAT(sdk.events, ElementsAre("update", "form"));
}

TEST_F(Consent, TheStandInStoresTheAnswerAFrameAfterItIsGiven) {
    struct Case {
        StandInDialog::Answer answer;
        std::optional<std::string> stored;
        IConsentSdk::ConsentStatus status;
    };
    const std::vector<Case> cases = {
        {StandInDialog::Answer::Accepted, std::string(DesktopConsentSdk::CONSENTED),
         IConsentSdk::ConsentStatus::Obtained},
        {StandInDialog::Answer::Declined, std::string(DesktopConsentSdk::DECLINED),
         IConsentSdk::ConsentStatus::Obtained},
        {StandInDialog::Answer::Dismissed, std::nullopt, IConsentSdk::ConsentStatus::Required},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.answer));
        // Each case has to begin unanswered, or the first status check would see the previous
        // case's answer.
        Platform::Preferences::Shared().DeleteKey(DesktopConsentSdk::ADDITIONAL_CONSENT_KEY);
        std::vector<std::string> titles;
        StandInDialog::SetPresenter([&titles, &one](const StandInDialog::Request& request, StandInDialog::Reply reply) {
            titles.push_back(request.title);
            // Replies at once, inside the call that shows the form, which is the hardest case for
            // the rule that the dismissal comes a frame later.
            reply(one.answer);
        });
        DesktopConsentSdk stand;
        EXPECT_EQ(stand.Status(), IConsentSdk::ConsentStatus::Required);
        int dismissals = 0;
        // An error adds 100 and a plain dismissal 1, so a total of 1 means exactly one call,
        // without an error.
        stand.LoadAndShowConsentFormIfRequired([&dismissals](auto error) { dismissals += error ? 100 : 1; });
        EXPECT_EQ(dismissals, 0) << "never inside the call";
        Frames(4);
        EXPECT_EQ(dismissals, 1);
        EXPECT_THAT(titles, ElementsAre(DesktopConsentSdk::TITLE));
        EXPECT_EQ(stand.Status(), one.status);
        const auto& preferences = Platform::Preferences::Shared();
        // A dismissed dialog must leave the key absent, not stored as empty text; the string
        // comparison below could not tell the two apart.
        EXPECT_EQ(preferences.HasKey(DesktopConsentSdk::ADDITIONAL_CONSENT_KEY), one.stored.has_value());
        EXPECT_EQ(preferences.GetString(DesktopConsentSdk::ADDITIONAL_CONSENT_KEY), one.stored.value_or(""));
    }
}

TEST_F(Consent, WithoutAPresenterTheFormCountsAsDismissed) {
    StandInDialog::SetPresenter(nullptr);
    DesktopConsentSdk stand;
    bool dismissed = false;
    stand.LoadAndShowConsentFormIfRequired([&dismissed](auto) { dismissed = true; });
    Frames(4);
    EXPECT_TRUE(dismissed) << "or attribution would never start";
    // The dismissal is reported, but no answer was given, so consent is still to be asked for.
    EXPECT_EQ(stand.Status(), IConsentSdk::ConsentStatus::Required);
}

}  // namespace
