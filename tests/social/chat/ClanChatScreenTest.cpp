/*
 * Runs the clan chat panel from its "clan-chat" template and checks what a player would see and
 * send. Messages come in through Page, which fills a server message and calls its OnData; the list
 * then builds cells, and the helpers read the labels that are showing. Taps and typing go the
 * other way and end as events on the recording channel. Login, player code, session and clan are
 * put in place before the panel is made, because it joins the clan's room as it starts.
 */
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UI.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/UserDataManager.h"
#include "rewards/RewardsFixture.h"
#include "social/chat/ChatCells.h"
#include "social/chat/ChatScrollerController.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/ClanService.h"
#include "social/clans/TeamMessages.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Clan::Chat {
namespace {

using namespace Veltra::Mosswork::Team;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

// Messages whose sender_code equals this are the player's own and show in other cells than the
// rest, such as "You asked for lives" in place of "needs lives!".
constexpr int PLAYER = 100001;

/// The chat panel from its real template, joined to the room of clan 8 over a recording session that is logged in.
class ClanChatScreenTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code = PLAYER;
        auto owned = std::make_unique<Net::RecordingChannel>();
        // Taken before the move: the session owns the channel from the next line on, so this
        // pointer is good only as long as the session lives.
        channel = owned.get();
        session = std::make_shared<Net::VSession>(std::move(owned));
        session->AddListener(std::make_shared<Net::NetListener>());
        session->NewSession();
        auto team = std::make_shared<TeamData>();
        team->code = 8;
        ClanDataManager::SetClan(team);
        Engine::Object& canvas = Engine::Templates::Instantiate(Engine::Json::Parse(
            R"({"name": "Screen", "rect": {"sizeDelta": {"x": 1080, "y": 2400}}, "components": [{"$type": "Canvas"}]})"));
        chat = &Engine::Templates::Instantiate(std::string_view("clan-chat"), &canvas);
        Frames(2);
    }

    void TearDown() override {
        // The clan is held outside the fixture and would otherwise still be set when the next test
        // starts.
        ClanDataManager::SetClan(nullptr);
        Net::NetMonobehavior::Shutdown();
        session.reset();
        RewardsFixture::TearDown();
    }

    static RoomMessageInfo Info(int64_t id, std::string type, int sender, std::string content, int64_t secondsAgo = 0) {
        RoomMessageInfo info;
        info.room_message_id = id;
        info.room_message_type = std::move(type);
        info.sender_code = sender;
        info.sender_name = "Ярослава";
        info.room_message_content = std::move(content);
        info.room_type = "TEAM";
        info.room_id = "TEAM_8";
        // The age is taken off the current time, so a secondsAgo of 12 reads "12 s ago" on
        // whatever day the test runs.
        info.created_date =
            (Platform::Clock::UtcNow() - Platform::TimeSpan::FromSeconds(static_cast<double>(secondsAgo)))
                .ToUnixMilliseconds();
        return info;
    }

    void Page(std::vector<RoomMessageInfo> messages) {
        SCGetRoomMessages page;
        page.room_type = "TEAM";
        page.room_id = "TEAM_8";
        page.messages = std::move(messages);
        // Runs the handler directly, with no JSON or socket in between; the two frames after it
        // let the list lay out its cells.
        page.OnData();
        Frames(2);
    }

    /// The texts of the shown labels under the list.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        Collect(*chat->Find("List"), texts);
        return texts;
    }
    static void Collect(const Engine::Object& object, std::vector<std::string>& texts) {
        // A hidden object ends the search for its whole branch, so cells or parts that are
        // switched off don't count as shown.
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (const auto* label = object.GetComponent<Engine::UI::Label>(); label && !label->GetText().empty()) {
            texts.push_back(label->GetText());
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            Collect(object.Child(i), texts);
        }
    }

    /// The shown labels under the list that read `text`.
    std::vector<const Engine::UI::Label*> LabelsReading(std::string_view text) const {
        // Returns the labels themselves rather than their texts, so that a test can check colour
        // and place. The pointers belong to the scene and are used before any more frames run.
        std::vector<const Engine::UI::Label*> found;
        Find(*chat->Find("List"), text, found);
        return found;
    }
    static void Find(const Engine::Object& object, std::string_view text,
                     std::vector<const Engine::UI::Label*>& found) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (const auto* label = object.GetComponent<Engine::UI::Label>(); label && label->GetText() == text) {
            found.push_back(label);
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            Find(object.Child(i), text, found);
        }
    }

    int Sent(std::string_view event) const {
        int count = 0;
        for (const auto& one : channel->sent) {
            count += one.event == event;
        }
        return count;
    }

    Engine::Object* chat = nullptr;
    Net::RecordingChannel* channel = nullptr;
    std::shared_ptr<Net::VSession> session;
};

TEST_F(ClanChatScreenTest, EachKindShowsInItsCellWithItsTime) {
    EXPECT_EQ(Sent("cs_room_join"), 1);
    // Ages 12 and 3 give "12 s ago" and "now". The help request of member 7 has 2 of 5 helps and
    // reads "2/5", the player's own reads "1/5"; the last entry is a join request with empty
    // content.
    Page({Info(1, "TEXT", 7, "Привет всем!", 12), Info(2, "TEXT", PLAYER, "hi there", 3),
          Info(3, "SYSTEM_POSITIVE", 0, "Mira joined the clan"),
          Info(4, "HELP", 7, R"({"num_helps":2,"max_helps":5,"helper_codes":[3],"currency":"heart"})"),
          Info(5, "HELP", PLAYER, R"({"num_helps":1,"max_helps":5,"helper_codes":[7],"currency":"heart"})"),
          Info(6, "JOIN_REQUEST", 11, "")});
    const auto texts = Shown();
    for (const char* expected : {"Привет всем!", "12 s ago", "hi there", "now", "Mira joined the clan", "2/5", "1/5",
                                 "needs lives!", "You asked for lives", "wants to join the clan", "Ярослава"}) {
        EXPECT_THAT(texts, Contains(expected)) << expected;
    }
}

TEST_F(ClanChatScreenTest, ALineIsPostedWithTheDoneKeyAndNotOnCancel) {
    auto& field = *chat->Find("Bar/ChatLine")->GetComponent<Engine::UI::InputField>();
    // Text and Key name no field, so they go to the focused one; focus is taken again before each
    // line.
    field.Focus();
    Engine::UI::Text("  hi ");
    Engine::UI::Key(Engine::UI::EditKey::Enter);
    ASSERT_EQ(Sent("cs_room_message_create"), 1);
    EXPECT_EQ(channel->sent.back().json.at("room_message_content"), "  hi ");
    EXPECT_EQ(field.GetText(), "") << "a posted line leaves the field";
    EXPECT_THAT(Shown(), Not(Contains("  hi "))) << "a line shows when the server echoes it";

    field.Focus();
    Engine::UI::Text("never mind");
    Engine::UI::Key(Engine::UI::EditKey::Cancel);
    field.Focus();
    // A line of spaces only isn't posted. The count below must still be 1, which covers both this
    // and the cancelled line.
    Engine::UI::Text("   ");
    Engine::UI::Key(Engine::UI::EditKey::Enter);
    EXPECT_EQ(Sent("cs_room_message_create"), 1);
}

TEST_F(ClanChatScreenTest, AnAnsweredJoinRequestLeavesTheChatAtOnce) {
    Net::NetMonobehavior::Configure("127.0.0.1", 1, false);
    Engine::Scene::Create("Clans").AddComponent<ClanService>();
    // The id is 2^53 + 1, the first whole number a double can't hold. It must come back unchanged
    // in the answer, so no step may pass it through a double.
    Page({Info(9007199254740993LL, "JOIN_REQUEST", 11, "")});
    ASSERT_THAT(Shown(), Contains("wants to join the clan"));
    Engine::Object* accept = nullptr;
    // The type has to be std::function, because a lambda held by auto can't call itself by name.
    // If several buttons matched, the last would win; the page holds one request.
    std::function<void(Engine::Object&)> find = [&](Engine::Object& object) {
        if (object.Name() == "Accept" && object.ActiveInHierarchy()) {
            accept = &object;
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            find(object.Child(i));
        }
    };
    find(*chat->Find("List"));
    ASSERT_NE(accept, nullptr);
    accept->GetComponent<Engine::UI::Button>()->Click();
    Frames(2);
    ASSERT_EQ(Sent("cs_team_join_response"), 1);
    EXPECT_EQ(channel->sent.back().json.at("user_code").as_int64(), 11);
    EXPECT_EQ(channel->sent.back().json.at("room_message_id").as_int64(), 9007199254740993LL);
    EXPECT_EQ(channel->sent.back().json.at("accept").as_bool(), true);
    // No server message arrives between the click and this check: the row goes without waiting for
    // a reply.
    EXPECT_THAT(Shown(), Not(Contains("wants to join the clan")));
}

TEST_F(ClanChatScreenTest, SendersNamesShowInTheirStyleWhereThePlainNameSits) {
    const auto named = [](RoomMessageInfo info, std::string name, int style) {
        info.sender_name = std::move(name);
        info.sender_name_style = style;
        return info;
    };
    // Each name appears twice, once on a chat line and once on a help or join request, so the
    // counts below are 2 and 2.
    Page({named(Info(1, "TEXT", 7, "first", 30), "Goldie", 1), named(Info(2, "TEXT", 9, "second", 20), "Plainer", 0),
          named(Info(3, "HELP", 7, R"({"num_helps":0,"max_helps":5,"helper_codes":[],"currency":"heart"})"), "Goldie",
                1),
          named(Info(4, "JOIN_REQUEST", 9, ""), "Plainer", 0)});
    const auto golden = LabelsReading("Goldie");
    const auto plain = LabelsReading("Plainer");
    ASSERT_EQ(golden.size(), 2u);
    ASSERT_EQ(plain.size(), 2u);
    const Engine::Color gold = Engine::Color::Hex(0xFFD84A);
    for (const auto* label : golden) {
        EXPECT_EQ(label->GetColor(), gold) << label->GetObject().Parent()->Name();
    }
    for (const auto* label : plain) {
        EXPECT_NE(label->GetColor(), gold) << label->GetObject().Parent()->Name();
    }
    // The two chat lines: each name is written by a presenter laid into the line's own name container, so the
    // golden one sits where the plain one does.
    const auto onChatLine = [](const std::vector<const Engine::UI::Label*>& labels) -> const Engine::Object& {
        // Looks two levels up from the label: its parent is the name container, and the
        // grandparent must carry the ClanMessageView of a chat line. Names in cells without that
        // view are passed over.
        for (const auto* label : labels) {
            const Engine::Object* container = label->GetObject().Parent();
            if (container && container->Parent() && container->Parent()->GetComponent<ClanMessageView>()) {
                return *container;
            }
        }
        throw std::logic_error("no chat line shows the name");
    };
    const Engine::Object& goldenName = onChatLine(golden);
    const Engine::Object& plainName = onChatLine(plain);
    EXPECT_EQ(goldenName.Name(), "Name");
    EXPECT_EQ(plainName.Name(), "Name");
    // These are positions within each parent, so they can match even though the two lines sit at
    // different heights in the list.
    EXPECT_EQ(goldenName.GetTransform().LocalPosition().x, plainName.GetTransform().LocalPosition().x);
    EXPECT_EQ(goldenName.GetTransform().LocalPosition().y, plainName.GetTransform().LocalPosition().y);
}

}  // namespace
}  // namespace Tavimo::Runtime::Clan::Chat
