/*
 * Drives the player profile popup against service doubles that hold each request until the test
 * releases it, so the card can be checked both before and after an answer. SetUp puts the doubles
 * into the Service slots and fetches the popup. A test then opens a card with ShowPlayer, lets
 * frames pass, releases an answer and reads the card's objects by path. The doubles are members of
 * the fixture, so TearDown has to empty the slots before they are destroyed.
 */
#include "HomeFixture.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "home/profile/ProfileDataManager.h"
#include "home/profile/UIPlayerProfile.h"
#include "net/data/UserDataManager.h"
#include "session/helpers/Toast.h"
#include "social/clans/IClanService.h"
#include "social/clans/ui/UIClanInfo.h"
#include "social/friends/FriendService.h"
#include "social/users/UserService.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <vector>

namespace Tavimo::Runtime {
namespace {

using Brackwell::Runtime::Service;
using testing::ElementsAre;

/// Keeps every request and answers when the test says so.
class HeldUserService : public Social::IUserService {
public:
    void GetUserBasicInfo(int userCode, Answer answer) override {
        asked.push_back(userCode);
        waiting[userCode].push_back(std::move(answer));
    }
    // Calls the callbacks waiting for info.code in the order they came, then drops them, so a
    // second Answer for the same code reaches only requests made since. For a code nobody asked
    // about the list is empty and nothing is called.
    void Answer(const Social::UserBasicInfo& info) {
        for (const auto& answer : waiting[info.code]) {
            answer(info);
        }
        waiting.erase(info.code);
    }

    // The codes asked for, in order. Answering does not shorten it, so it also shows that no extra
    // request was made.
    std::vector<int> asked;
    std::map<int, std::vector<IUserService::Answer>> waiting;
};

/// Keeps every friend request and reports its hand-over when the test says so.
class HeldFriendService : public Social::IFriendService {
public:
    void RequestAddFriend(int userId, Done onFinished) override {
        held.push_back({"add", userId, std::move(onFinished)});
    }
    void RemoveFriend(int userId, Done onFinished) override {
        held.push_back({"remove", userId, std::move(onFinished)});
    }
    void ResponseFriendRequest(int userId, bool /*accept*/, Done onFinished) override {
        held.push_back({"answer", userId, std::move(onFinished)});
    }
    void HandOver() {
        // The list is moved out first, which leaves `held` empty. A callback that makes a new
        // request then adds to `held` instead of to the list being walked, and that request waits
        // for the next HandOver.
        auto all = std::move(held);
        for (auto& one : all) {
            one.done();
        }
    }

    // One request: which method was called, for which player, and the callback to run. The accept
    // flag of ResponseFriendRequest is not kept, so accepting and refusing both read "answer".
    struct Held {
        std::string what;
        int code;
        Done done;
    };
    std::vector<Held> held;
};

/// Records which clans are read; answers none.
class AskedClans : public Clan::IClanService {
    using CreateTeamRequest = Clan::CreateTeamRequest;
    using EditTeamRequest = Clan::EditTeamRequest;
    using LeaveStatus = Clan::LeaveStatus;
    using JoinStatus = Clan::JoinStatus;
    template <class T>
    using Reply = Clan::Reply<T>;

public:
    // The reply is dropped, so a clan popup that asks stays without an answer. Tests can check
    // which clan was asked for, not what is drawn of it.
    void Get(int code, TeamReply /*reply*/) override { asked.push_back(code); }
    void Create(const CreateTeamRequest& /*request*/, TeamReply /*reply*/) override {}
    void Search(const std::string& /*query*/, TeamsReply /*reply*/) override {}
    void GetRandomTeams(TeamsReply /*reply*/) override {}
    void MakeCoLeader(int /*code*/, Reply<bool> /*reply*/) override {}
    void DemoteCoLeader(int /*code*/, Reply<bool> /*reply*/) override {}
    void KickOut(int /*code*/, Reply<bool> /*reply*/) override {}
    void LeaveClan(Reply<LeaveStatus> /*reply*/) override {}
    void JoinClan(int /*code*/, Reply<JoinStatus> /*reply*/) override {}
    void Edit(const EditTeamRequest& /*request*/, TeamReply /*reply*/) override {}
    void AcceptJoinRequest(int /*code*/, int64_t /*id*/, Reply<const Net::CSSCResponse&> /*reply*/) override {}
    void RejectJoinRequest(int /*code*/, int64_t /*id*/, Reply<const Net::CSSCResponse&> /*reply*/) override {}
    void UpdateClanScore() override {}

    std::vector<int> asked;
};

// Keeps messages in the order they were displayed, so a test can also check that none was.
class ToastLog : public IToast {
public:
    void DisplayMessage(const std::string& message) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

class PlayerCardTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The doubles go in before the popup is fetched, so the card's requests reach them from
        // the start.
        Service<Social::IUserService>::Set(&users);
        Service<Social::IFriendService>::Set(&friends);
        Service<Clan::IClanService>::Set(&clans);
        Service<IToast>::Set(&toasts);
        // ShowPlayer with this code gives the player's own card; the other codes used here give
        // another player's.
        Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code = OWN_CODE;
        card = Brackwell::Runtime::PopUp::GetDefault<UI::UIPlayerProfile>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use `card`
        // without checking it again.
        ASSERT_NE(card, nullptr);
    }
    void TearDown() override {
        // The slots outlast the fixture but the doubles do not; emptied here, no slot is left
        // pointing at a destroyed double.
        Service<Social::IUserService>::Set(nullptr);
        Service<Social::IFriendService>::Set(nullptr);
        Service<Clan::IClanService>::Set(nullptr);
        Service<IToast>::Set(nullptr);
        HomeFixture::TearDown();
    }

    // True only if the object and all its parents are active, so a child of a hidden panel counts
    // as hidden. The path must exist, because the result of Find is used unchecked.
    bool Shown(const char* path) const { return card->GetObject().Find(path)->ActiveInHierarchy(); }
    /// The text shown at `path`, on its own label or, for a name, on the presenter laid into it.
    std::string Text(const char* path) const {
        const auto* label = card->GetObject().Find(path)->GetComponentInChildren<Engine::UI::Label>();
        return label ? label->GetText() : std::string();
    }
    // Fills only what identifies a player. Counts, clan and friend status keep the defaults of
    // UserBasicInfo, and a test sets those it checks.
    static Social::UserBasicInfo Player(int code, const char* name, int level) {
        Social::UserBasicInfo info;
        info.code = code;
        info.displayName = name;
        info.level = level;
        info.avatar_id = 3;
        info.frame_id = 2;
        return info;
    }

    /// First-try wins, lives sent, lives received.
    std::vector<std::string> Counts() const {
        return {Text("Body/Content/Info/Counts/FirstTry/Value"), Text("Body/Content/Info/Counts/HelpsMade/Value"),
                Text("Body/Content/Info/Counts/HelpsReceived/Value")};
    }

    static constexpr int OWN_CODE = 100001;
    /// Which of the friend control's three faces are shown: add, requested, remove.
    std::vector<bool> FriendFaces() const {
        // The order matches the expected lists: {true, false, false} means that only Add is shown.
        return {Shown("Body/Content/Friend/Add"), Shown("Body/Content/Friend/Requested"),
                Shown("Body/Content/Friend/Remove")};
    }
    UI::FriendStatusButton& FriendControl() const {
        return *card->GetObject().Find("Body/Content/Friend")->GetComponent<UI::FriendStatusButton>();
    }

    HeldUserService users;
    HeldFriendService friends;
    AskedClans clans;
    ToastLog toasts;
    UI::UIPlayerProfile* card = nullptr;
};

// Before the answer the card must show the spinner, a way to close it and the title for another
// player; after it, the server's values. Three different counts, 140, 31 and 7, reveal any two
// that are swapped.
TEST_F(PlayerCardTest, AnotherPlayersCardWaitsBehindItsSpinnerWithItsCloseButtonAndShowsTheAnswer) {
    UI::UIPlayerProfile::ShowPlayer(10001);
    Frames(30);
    EXPECT_THAT(users.asked, ElementsAre(10001));
    EXPECT_TRUE(Shown("Body/Content/Loading"));
    EXPECT_FALSE(Shown("Body/Content/Info"));
    EXPECT_TRUE(Shown("Body/Close"));
    // No edit button on another's card, and a title of its own.
    EXPECT_FALSE(Shown("Body/Content/EditProfile"));
    EXPECT_FALSE(Shown("Body/Ribbon/Title"));
    EXPECT_TRUE(Shown("Body/Ribbon/PlayerTitle"));

    Social::UserBasicInfo mira = Player(10001, "Mira", 277);
    mira.firstTryWins = 140;
    mira.helps_made = 31;
    mira.helps_received = 7;
    users.Answer(mira);
    Frames(2);
    EXPECT_FALSE(Shown("Body/Content/Loading"));
    EXPECT_TRUE(Shown("Body/Content/Info"));
    EXPECT_EQ(Text("Body/Content/Info/Name"), "Mira");
    EXPECT_EQ(Text("Body/Content/Info/CodeRow/Value"), "10001");
    EXPECT_EQ(Text("Body/Content/Info/LevelRow/Value"), "277");
    EXPECT_EQ(Counts(), (std::vector<std::string>{"140", "31", "7"}));
}

TEST_F(PlayerCardTest, AnAnswerForThePlayerTheCardShowedBeforeIsNotShown) {
    UI::UIPlayerProfile::ShowPlayer(10001);
    Frames(5);
    UI::UIPlayerProfile::ShowPlayer(10002);
    Frames(5);
    // This runs the callback of the first ShowPlayer while the card waits for 10002. The spinner
    // staying up shows that the late answer was ignored; the answer for 10002 then ends the wait,
    // with level 9 and not 4.
    users.Answer(Player(10001, "Stale", 4));
    Frames(2);
    EXPECT_TRUE(Shown("Body/Content/Loading"));
    users.Answer(Player(10002, "Fresh", 9));
    Frames(2);
    EXPECT_EQ(Text("Body/Content/Info/Name"), "Fresh");
    EXPECT_EQ(Text("Body/Content/Info/LevelRow/Value"), "9");
}

TEST_F(PlayerCardTest, TheOwnCardShowsFromTheRecordAtOnceAndTakesOnlyItsCountsFromTheServer) {
    PlayerProfile profile = Database::Profile();
    profile.playerName = "Kestrel";
    // The record holds "Kestrel" at level 40, while the server will answer "Old name" at level 12,
    // so each text tells which source it came from.
    Database::SetProfile(profile);
    Database::SetLevel(40);
    UI::UIPlayerProfile::ShowPlayer(OWN_CODE);
    Frames(30);
    // Shown before any answer; the counts are only the server's to know.
    EXPECT_THAT(users.asked, ElementsAre(OWN_CODE));
    // A dash stands for a count not yet known. A count of zero is shown as "0" once the answer is
    // in, which is why helps_received is 0 below.
    EXPECT_EQ(Counts(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_TRUE(Shown("Body/Content/Info"));
    EXPECT_FALSE(Shown("Body/Content/Loading"));
    EXPECT_TRUE(Shown("Body/Content/EditProfile"));
    EXPECT_TRUE(Shown("Body/Ribbon/Title"));
    EXPECT_FALSE(Shown("Body/Ribbon/PlayerTitle"));
    EXPECT_EQ(Text("Body/Content/Info/Name"), "Kestrel");
    Social::UserBasicInfo stored = Player(OWN_CODE, "Old name", 12);
    stored.firstTryWins = 25;
    stored.helps_made = 3;
    stored.helps_received = 0;
    users.Answer(stored);
    Frames(2);
    EXPECT_EQ(Counts(), (std::vector<std::string>{"25", "3", "0"}));
    // The server's copy of the profile may lag behind the device's.
    EXPECT_EQ(Text("Body/Content/Info/Name"), "Kestrel");
    EXPECT_EQ(Text("Body/Content/Info/LevelRow/Value"), "40");
    // Another player's card in between leaves the own one whole.
    UI::UIPlayerProfile::ShowPlayer(10001);
    // The request for 10001 is left unanswered, so the own card has to replace one that is still
    // waiting.
    Frames(5);
    UI::UIPlayerProfile::ShowPlayer(OWN_CODE);
    Frames(5);
    EXPECT_TRUE(Shown("Body/Content/EditProfile"));
    EXPECT_TRUE(Shown("Body/Content/Info"));
}

TEST_F(PlayerCardTest, TheFriendControlFollowsTheServersStatusAndMovesOnOnceARequestIsHandedOver) {
    // 1 and 2 read as they are; any other status, known or not, is not a friend.
    const std::vector<std::pair<int, std::vector<bool>>> statuses = {{0, {true, false, false}},
                                                                     {1, {false, true, false}},
                                                                     {2, {false, false, true}},
                                                                     {3, {true, false, false}},
                                                                     {-1, {true, false, false}}};
    for (const auto& [status, faces] : statuses) {
        // Answer drops the callbacks it has called, so each turn needs a ShowPlayer of its own to
        // have one waiting.
        UI::UIPlayerProfile::ShowPlayer(10001);
        Frames(3);
        Social::UserBasicInfo info = Player(10001, "Mira", 12);
        info.friend_status = status;
        users.Answer(info);
        Frames(2);
        EXPECT_EQ(FriendFaces(), faces) << "friend_status " << status;
    }

    // The last answer read 'not a friend': asking shows the note only once the service has handed the request over.
    FriendControl().AddFriend();
    Frames(2);
    ASSERT_EQ(friends.held.size(), 1u);
    EXPECT_EQ(friends.held[0].what, "add");
    EXPECT_EQ(friends.held[0].code, 10001);
    // The request is held but not yet handed over, so the control must still offer Add. Only
    // HandOver moves it to Requested.
    EXPECT_EQ(FriendFaces(), (std::vector<bool>{true, false, false}));
    friends.HandOver();
    Frames(2);
    EXPECT_EQ(FriendFaces(), (std::vector<bool>{false, true, false}));

    // Puts the control on the Remove face directly, without a server answer, so that removing can
    // be checked from a known state. HandOver emptied the list before, so the next one finishes
    // only the removal.
    FriendControl().Setup(10001, UI::FriendStatus::Friend);
    FriendControl().RemoveFriend();
    friends.HandOver();
    Frames(2);
    EXPECT_EQ(FriendFaces(), (std::vector<bool>{true, false, false}));
}

TEST_F(PlayerCardTest, TheOwnCardHasNoFriendControl) {
    UI::UIPlayerProfile::ShowPlayer(OWN_CODE);
    Frames(5);
    EXPECT_FALSE(Shown("Body/Content/Friend"));
}

TEST_F(PlayerCardTest, TheClanLineOpensTheShownClanUnlessTheJoinRequestWaitsAndDoesNothingWithoutAClan) {
    auto* info = Brackwell::Runtime::PopUp::GetDefault<Clan::UIClanInfo>();
    ASSERT_NE(info, nullptr);
    // Calls the row's click handler itself instead of sending a pointer event, then lets frames
    // pass so that a popup it opened is active when checked.
    const auto press = [this] {
        card->GetObject().Find("Body/Content/Info/ClanRow")->GetComponent<UI::ShowClanInfoButton>()->OnPointerClick({});
        Frames(30);
    };
    // `read` holds the clan codes the press should ask for, and `toasts` the messages it should
    // display. An empty `read` also means that the clan popup must stay closed.
    struct Case {
        int teamCode;
        bool requested;
        const char* shownName;
        std::vector<int> read;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {504, false, "Rainbow Guild", {504}, {}},
        {504, true, "Rainbow Guild", {}, {"Your join request has been sent. Waiting for approval"}},
        {0, false, "No Clan", {}, {}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.teamCode);
        // Two cases share clan code 504, so the flag is traced as well to tell them apart in a
        // failure.
        SCOPED_TRACE(one.requested);
        // The doubles live through the whole loop, so what the case before recorded is cleared
        // first.
        clans.asked.clear();
        toasts.shown.clear();
        UI::UIPlayerProfile::ShowPlayer(10001);
        Frames(5);
        Social::UserBasicInfo mira = Player(10001, "Mira", 277);
        mira.team_code = one.teamCode;
        // Without a clan the server's name is empty; the "No Clan" expected then is the card's own
        // text.
        mira.team_name = one.teamCode != 0 ? "Rainbow Guild" : "";
        mira.team_avatar = 9;
        mira.hasRequested = one.requested;
        users.Answer(mira);
        Frames(2);
        EXPECT_EQ(Text("Body/Content/Info/ClanRow/Name"), one.shownName);
        press();
        EXPECT_EQ(clans.asked, one.read);
        EXPECT_EQ(toasts.shown, one.toasts);
        EXPECT_EQ(info->GetObject().ActiveSelf(), !one.read.empty());
        // Hidden after every case, opened or not, so the next case's ActiveSelf check depends on
        // its own press alone.
        Brackwell::Runtime::PopUp::Hide(info->GetObject());
        Frames(30);
    }
}

}  // namespace
}  // namespace Tavimo::Runtime
