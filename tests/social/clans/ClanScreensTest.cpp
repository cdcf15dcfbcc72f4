/*
 * Runs the clan window, the clan info pop-up and the logo picker against a service that stores
 * reply callbacks, so a test chooses when an answer comes and what it says. SetUp puts that
 * service in place before it builds the window, which then sends its first requests. A test calls
 * a stored reply, steps frames where the screen needs them, and reads which objects are active.
 * The paths given to Find follow the object tree of the ui-clan template, so renaming an object
 * there breaks them. The service slot and the held clan are shared state, cleared in TearDown.
 */
#include "../../board/BoardFixture.h"
#include "engine/templates/Template.h"
#include "engine/ui/InputField.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "net/messages/SdkMessages.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/IClanService.h"
#include "social/clans/ui/UIClan.h"
#include "social/clans/ui/UIClanInfo.h"
#include "social/clans/ui/UICreateClan.h"
#include "social/clans/ui/UIJoinClan.h"

namespace Tavimo::Runtime::Clan {
namespace {

using Veltra::Mosswork::Team::TeamData;
using Veltra::Mosswork::Team::TeamDataList;

/// A clan service whose answers the test gives, when it likes.
class ScriptedClans : public IClanService {
public:
    // A reply stays in its list after it is called, so the list sizes count the requests made so
    // far and back() is the reply to the latest one.
    void Get(int, TeamReply reply) override { gets.push_back(std::move(reply)); }
    void Create(const CreateTeamRequest&, TeamReply reply) override { creates.push_back(std::move(reply)); }
    void Search(const std::string&, TeamsReply reply) override { lists.push_back(std::move(reply)); }
    void GetRandomTeams(TeamsReply reply) override { lists.push_back(std::move(reply)); }
    // The methods with an empty body drop their reply, so a screen that calls one waits for good.
    // Give it a list like the others before testing such a screen.
    void MakeCoLeader(int, Reply<bool>) override {}
    void DemoteCoLeader(int, Reply<bool>) override {}
    void KickOut(int, Reply<bool>) override {}
    void LeaveClan(Reply<LeaveStatus>) override {}
    void JoinClan(int, Reply<JoinStatus> reply) override { joins.push_back(std::move(reply)); }
    void Edit(const EditTeamRequest&, TeamReply) override {}
    void AcceptJoinRequest(int, int64_t, Reply<const Net::CSSCResponse&>) override {}
    void RejectJoinRequest(int, int64_t, Reply<const Net::CSSCResponse&>) override {}
    void UpdateClanScore() override {}

    std::vector<TeamReply> gets;
    std::vector<TeamReply> creates;
    std::vector<Reply<JoinStatus>> joins;
    /// The random lists and searches asked for, in order.
    std::vector<TeamsReply> lists;
};

// Name and member limit are the same for every clan made here; the code alone tells them apart.
std::shared_ptr<TeamData> Team(int code) {
    auto team = std::make_shared<TeamData>();
    team->code = code;
    team->name = "Night Owls";
    team->max_member = 50;
    return team;
}

class ClanScreensTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Has to come before the window is built, because the window has already asked for the
        // player's clan when SetUp ends. Set later, that request would go to another service and
        // gets would stay empty.
        Brackwell::Runtime::Service<IClanService>::Set(&clans);
        window = &Engine::Templates::Instantiate(std::string_view("ui-clan"));
        window->SetActive(true);
        Frames(2);
    }

    void TearDown() override {
        // The slot was given the address of a fixture member, so it is emptied before that member
        // is destroyed.
        Brackwell::Runtime::Service<IClanService>::Set(nullptr);
        ClanDataManager::SetClan(nullptr);
        BoardFixture::TearDown();
    }

    // Walks down from the window one name at a time and takes the first child that matches, active
    // or not, so hidden views can be checked too. A missing name throws with the whole path
    // instead of leading to a null object. An empty path gives the window itself.
    Engine::Object& Find(std::string_view path) {
        Engine::Object* at = window;
        size_t start = 0;
        while (start < path.size()) {
            // For the last name find gives npos, which min turns into the path's end. With
            // "Area/Body" the first round takes [0, 4) and start becomes 5; the second takes [5,
            // 9) and start becomes 10, which ends the loop.
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string_view name = path.substr(start, end - start);
            Engine::Object* next = nullptr;
            for (size_t i = 0; i < at->ChildCount() && !next; ++i) {
                if (at->Child(i).Name() == name) {
                    next = &at->Child(i);
                }
            }
            if (!next) {
                throw std::runtime_error("no " + std::string(path));
            }
            at = next;
            start = end + 1;
        }
        return *at;
    }

    static constexpr std::string_view CONTENT = "Area/Body/Content/";

    ScriptedClans clans;
    Engine::Object* window = nullptr;
};

TEST_F(ClanScreensTest, AFirstAnswerOfClanZeroShowsTheNoClanView) {
    ASSERT_FALSE(clans.gets.empty());
    // A record of code 0 must be treated like no record: the window may not take it for a joined
    // clan just because the pointer is set.
    clans.gets.back()(Team(0));
    Frames(1);
    EXPECT_TRUE(Find(std::string(CONTENT) + "NoClan").ActiveSelf());
    EXPECT_FALSE(Find(std::string(CONTENT) + "Joined").ActiveSelf());
    EXPECT_FALSE(Find(std::string(CONTENT) + "Loading").ActiveSelf());
}

TEST_F(ClanScreensTest, ACreateCostsCoinsOnlyForTheClanMade) {
    clans.gets.back()(nullptr);
    Frames(1);
    window->GetComponentInChildren<TabManager>(true)->SelectTabIndex(1);
    Frames(1);
    auto* create = window->GetComponentInChildren<Create::UICreateClan>(true);
    ASSERT_NE(create, nullptr);
    // The name is one that the name check accepts: letters, a space and a digit, long enough once
    // trimmed.
    Find(std::string(CONTENT) + "NoClan/CreatePanel/Form/Name")
        .GetComponent<Engine::UI::InputField>()
        ->SetText("Owls 2");
    Database::SetCoin(1500);
    Engine::Object& button = Find(std::string(CONTENT) + "NoClan/CreatePanel/Create");

    create->Create();
    ASSERT_EQ(clans.creates.size(), 1u);
    // While the request is out the button is hidden, so a second tap cannot ask for, and pay for,
    // another clan.
    EXPECT_FALSE(button.ActiveSelf());
    // No frame runs between this answer and the checks, so the reply itself has to bring the
    // button back.
    clans.creates.back()(nullptr);
    EXPECT_EQ(Database::Coin(), 1500);
    EXPECT_TRUE(button.ActiveSelf()) << "a refused create gives the button back";
    EXPECT_FALSE(ClanDataManager::HasClan());

    create->Create();
    // The scripted service stores nothing, so the held clan 31 can come only from the screen's own
    // handling of the reply.
    clans.creates.back()(Team(31));
    // 1500 - 1000 = 500: the made clan costs 1000 once, and the refused attempt before it cost
    // nothing.
    EXPECT_EQ(Database::Coin(), 500);
    ASSERT_TRUE(ClanDataManager::HasClan());
    EXPECT_EQ(ClanDataManager::TeamCode(), 31);
    Frames(1);
    EXPECT_TRUE(Find(std::string(CONTENT) + "Joined").ActiveSelf());
}

TEST_F(ClanScreensTest, ARefusedJoinGivesTheButtonsBack) {
    auto* info = Brackwell::Runtime::PopUp::GetDefault<UIClanInfo>();
    ASSERT_NE(info, nullptr);
    Brackwell::Runtime::PopUp::Show(info->GetObject());
    info->Setup(Team(9));
    Frames(2);
    info->JoinClan();
    ASSERT_EQ(clans.joins.size(), 1u);
    clans.joins.back()(JoinStatus::Failed);
    Frames(1);
    Engine::Object* group = nullptr;
    Engine::Object& body = info->GetObject();
    // Find starts at the clan window, so the pop-up's own tree is walked by hand, down to
    // Body/Content/Actions and Body/Content/ActionLoading.
    for (size_t i = 0; i < body.ChildCount(); ++i) {
        if (body.Child(i).Name() == "Body") {
            group = &body.Child(i);
        }
    }
    ASSERT_NE(group, nullptr);
    // Both start at the value that fails, so a child that was renamed or removed fails the test
    // instead of passing unseen.
    bool shown = false;
    bool spinning = true;
    for (size_t i = 0; i < group->ChildCount(); ++i) {
        if (group->Child(i).Name() != "Content") {
            continue;
        }
        Engine::Object& content = group->Child(i);
        for (size_t j = 0; j < content.ChildCount(); ++j) {
            if (content.Child(j).Name() == "Actions") {
                shown = content.Child(j).ActiveSelf();
            }
            if (content.Child(j).Name() == "ActionLoading") {
                spinning = content.Child(j).ActiveSelf();
            }
        }
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(spinning);
}

TEST_F(ClanScreensTest, TheJoinListShowsOnlyTheAnswerToTheLatestRequest) {
    clans.gets.back()(nullptr);
    Frames(1);
    auto* join = window->GetComponentInChildren<Join::UIJoinClan>(true);
    ASSERT_NE(join, nullptr);
    ASSERT_FALSE(clans.lists.empty()) << "the panel asks for a random list when it opens";
    // Counted rather than taken as one, so the test holds however many random lists the panel asks
    // for on opening.
    const size_t asked = clans.lists.size();
    Engine::Object& list = Find(std::string(CONTENT) + "NoClan/JoinPanel/List");
    Find(std::string(CONTENT) + "NoClan/JoinPanel/Search/Field")
        .GetComponent<Engine::UI::InputField>()
        ->SetText("Night Owls");
    const TeamDataList found = {Team(7)};

    // Both searches use the same text, and later every request gets the same clans. Neither query
    // nor content can tell the answers apart; only which request is the latest can.
    join->Search();
    join->Search();
    ASSERT_EQ(clans.lists.size(), asked + 2);
    // The random lists and the first search come in after the second search was asked: none is its answer.
    for (size_t stale = 0; stale + 1 < clans.lists.size(); ++stale) {
        clans.lists[stale](found);
        EXPECT_FALSE(list.ActiveSelf()) << "answer " << stale << " was shown for the latest search";
    }
    clans.lists.back()(found);
    EXPECT_TRUE(list.ActiveSelf());
}

TEST_F(ClanScreensTest, ClanNamesAreCheckedTrimmedForLengthAndAsTypedForSigns) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // "  Owls  " trims to four characters and is refused, while "Owl 5" passes with five. Signs
    // are judged on the untrimmed text: spaces and digits pass, the hyphen and the accented letter
    // (two bytes in UTF-8) do not.
    for (const Case& c : {Case{"  Owls  ", false}, Case{"Owl 5", true}, Case{"Hiboux\xC3\xA9", false},
                          Case{"Night-Owls", false}, Case{"  Night Owls ", true}}) {
        EXPECT_EQ(!ClanNameProblem(c.name).has_value(), c.accepted) << c.name;
    }
    // These are positions in the list of level choices, not levels, so adding or removing a choice
    // moves them.
    EXPECT_EQ(LevelRequiredProvider::IndexOf(120), 3);
    EXPECT_EQ(LevelRequiredProvider::IndexOf(50), 1);
    EXPECT_EQ(LevelRequiredProvider::IndexOf(0), 0);
}

TEST_F(ClanScreensTest, ThePickerMarksOnlyTheChosenLogoAndATapMovesTheMarkAndPicksIt) {
    auto* picker = Brackwell::Runtime::PopUp::GetDefault<UIPickClanLogo>();
    ASSERT_NE(picker, nullptr);
    Brackwell::Runtime::PopUp::Show(picker->GetObject());
    Frames(2);
    const std::vector<LogoPtr>& logos = ClanLogoManifest::Default().GetAll();
    // The test taps position 9, so at least ten logos are needed.
    ASSERT_GT(logos.size(), 9u);
    std::vector<LogoPtr> picked;
    // Read afresh on every call, because Setup replaces the items and pointers kept from the first
    // grid would be out of date.
    const auto items = [&] { return picker->GetObject().GetComponentsInChildren<UIClanLogoItem>(); };
    // The logos whose ring shows, by position in the grid.
    const auto marked = [&] {
        std::vector<size_t> at;
        const auto all = items();
        for (size_t index = 0; index < all.size(); ++index) {
            if (all[index]->GetObject().Find("Ring")->ActiveSelf()) {
                at.push_back(index);
            }
        }
        return at;
    };
    // Opened twice, as a player does: the second grid replaces the first and marks the logo now shown.
    picker->Setup(logos, logos[2], [&](const LogoPtr& logo) { picked.push_back(logo); });
    // Each callback adds to the same list, so the single pick expected below also shows that the
    // first Setup's callback is not called as well and that Setup by itself picks nothing.
    picker->Setup(logos, logos[5], [&](const LogoPtr& logo) { picked.push_back(logo); });
    Frames(1);
    // If the first grid were still there, this would count twice as many items, and position 5
    // could belong to the old one.
    ASSERT_EQ(items().size(), logos.size());
    EXPECT_EQ(marked(), std::vector<size_t>{5});
    // Grid order must follow the order of logos: the tap on position 9 has to report logos[9]. The
    // mark is read with no frame between, so the tap moves it at once.
    items()[9]->Click();
    EXPECT_EQ(marked(), std::vector<size_t>{9});
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], logos[9]);
}

}  // namespace
}  // namespace Tavimo::Runtime::Clan
