/*
 * Checks how a platform sign-in is bound to the player's account, and how the desktop sign-in
 * turns dialog answers into statuses. The fixture installs a scripted sign-in as the service that
 * the user data manager asks. Its answer comes through the main queue, so tests run frames before
 * looking at the result. A success leads to a server access request and, if a session is active, a
 * bind message on the recording channel. The last test works without the fixture and answers the
 * dialog itself.
 */
#include "framework/services/Service.h"
#include "net/NetFixture.h"
#include "net/data/LoginMessages.h"
#include "net/data/Register.h"
#include "net/data/UserDataManager.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "providers/dialogs/StandInDialog.h"
#include "providers/signin/IGamesSignIn.h"

#include <gmock/gmock.h>

namespace {

using Tavimo::Providers::DesktopGamesSignIn;
using Tavimo::Providers::IGamesSignIn;
using Tavimo::Providers::StandInDialog;
using Veltra::Mosswork::UserData::Data::UserDataManager;

/// A sign-in that answers with a set status a frame later.
class SetSignIn : public IGamesSignIn {
public:
    SignInStatus status = SignInStatus::Success;
    int serverAccessRequests = 0;

    void Authenticate(std::function<void(SignInStatus)> done) override {
        // The status is copied at the time of the call, so changing `status` afterwards does not
        // alter an answer already queued.
        Platform::MainQueue::Post([done, answer = status] { done(answer); });
    }
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string)>) override {
        // One number tells both kinds of request apart: a forced one adds 1, any other adds 100,
        // so a total of 1 means exactly one forced request. The callback is never called, so a
        // bind that waited for it would not be sent.
        serverAccessRequests += forceRefreshToken ? 1 : 100;
    }
    std::string UserId() override { return "player-7"; }
    std::string UserImageUrl() override { return "https://example.invalid/7.png"; }
};

// Opens no session in SetUp, because one test needs to start without it. `channel` stays null
// until a test calls ActiveSession, and Binds must not be called before that.
class GamesBinding : public Net::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Platform::Files::SetDataFolder(folder.Path());
        Veltra::Mosswork::UserData::Data::Register();
        Engine::Startup::Run(Engine::Startup::Wave::AfterFirstScene);
        // Set after the start-up wave, so that nothing registered there can take its place.
        Brackwell::Runtime::Service<IGamesSignIn>::Set(&signIn);
    }
    void TearDown() override {
        // The service holds a plain pointer to a member of this fixture, so it is cleared before
        // that member is destroyed.
        Brackwell::Runtime::Service<IGamesSignIn>::Set(nullptr);
        UserDataManager::Instance().Flush();
        NetTest::TearDown();
    }

    std::vector<Net::RecordingChannel::Sent> Binds() const {
        std::vector<Net::RecordingChannel::Sent> binds;
        for (const auto& one : channel->sent) {
            if (one.event == CsBindData::EVENT) {
                binds.push_back(one);
            }
        }
        return binds;
    }

    Platform::TempFolder folder;
    Net::RecordingChannel* channel = nullptr;
    SetSignIn signIn;
};

TEST_F(GamesBinding, ASuccessfulSignInSendsThePlatformAccountAndLeavesTheRecord) {
    const auto session = ActiveSession(channel);
    Frames(3);
    const std::string googleBefore = UserDataManager::Instance().clientData.userInfo.google_id;
    UserDataManager::Instance().BinDataWithGooglePlay();
    EXPECT_TRUE(Binds().empty()) << "the sign-in answers later";
    Frames(3);
    const auto binds = Binds();
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].json.at("bind_type"), "gg_id");
    // A fixed word; the player's own id travels inside `bind_data`.
    EXPECT_EQ(binds[0].json.at("bind_id"), "google");
    // `bind_data` is JSON packed into a string. Both sides are parsed so that key order and
    // spacing do not matter.
    EXPECT_EQ(boost::json::parse(binds[0].json.at("bind_data").as_string()),
              boost::json::parse(R"({"fb_id":"","google_id":"player-7","apple_id":"",)"
                                 R"("avatar_url":"https://example.invalid/7.png"})"));
    EXPECT_EQ(signIn.serverAccessRequests, 1);
    // Sending the bind does not change the local record.
    EXPECT_EQ(UserDataManager::Instance().clientData.userInfo.google_id, googleBefore);
}

TEST_F(GamesBinding, AFailedOrCancelledSignInOrNoSessionSendsNothing) {
    for (const auto status : {IGamesSignIn::SignInStatus::InternalError, IGamesSignIn::SignInStatus::Canceled}) {
        signIn.status = status;
        UserDataManager::Instance().BinDataWithGooglePlay();
        Frames(3);
    }
    const std::vector<std::string> logged = Logged();
    // One line for each of the two statuses; no session is needed to get this far.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Login Unsuccessful"), 2);
    EXPECT_EQ(signIn.serverAccessRequests, 0);

    signIn.status = IGamesSignIn::SignInStatus::Success;
    UserDataManager::Instance().BinDataWithGooglePlay();
    Frames(3);
    EXPECT_EQ(signIn.serverAccessRequests, 1) << "signed in, but no session to bind over";
    const auto session = ActiveSession(channel);
    Frames(3);
    // The bind was dropped, not queued: a session opened afterwards does not send it.
    EXPECT_TRUE(Binds().empty());
}

TEST(DesktopGamesSignIn, EachAnswerOfTheDialogGivesItsStatusOnALaterFrame) {
    const Platform::TempFolder folder;
    Platform::Files::SetDataFolder(folder.Path());
    const std::vector<std::pair<StandInDialog::Answer, IGamesSignIn::SignInStatus>> cases = {
        {StandInDialog::Answer::Accepted, IGamesSignIn::SignInStatus::Success},
        {StandInDialog::Answer::Declined, IGamesSignIn::SignInStatus::InternalError},
        {StandInDialog::Answer::Dismissed, IGamesSignIn::SignInStatus::Canceled},
    };
    for (const auto& [answer, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(answer));
        std::string title;
        StandInDialog::SetPresenter([&](const StandInDialog::Request& request, StandInDialog::Reply reply) {
            title = request.title;
            // Replies while the dialog is still being presented, the earliest moment possible, so
            // the delay checked below comes from the sign-in itself.
            reply(answer);
        });
        // A new object for each case, so the user id gained by the accepted one cannot carry over.
        DesktopGamesSignIn signIn;
        std::optional<IGamesSignIn::SignInStatus> status;
        signIn.Authenticate([&status](IGamesSignIn::SignInStatus given) { status = given; });
        EXPECT_FALSE(status) << "never inside the call";
        // Four passes are an upper limit for the answer to arrive, not an exact delay.
        for (int frame = 0; frame < 4; ++frame) {
            Platform::MainQueue::RunAll();
        }
        EXPECT_EQ(title, "Test sign-in");
        EXPECT_EQ(status, expected);
        // The id is empty exactly when the sign-in did not succeed.
        EXPECT_EQ(signIn.UserId().empty(), expected != IGamesSignIn::SignInStatus::Success);
    }
}

}  // namespace
