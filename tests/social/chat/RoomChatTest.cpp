/*
 * Covers the clan chat below its screen, in three layers. ProcessMessage turns a room message into
 * an item of a fixed kind or into nothing, ChatScrollerController keeps the items and decides what
 * an update or a newer request replaces, and RoomMessageHandler joins the clan's room, fills the
 * list from its page and pushes, and leaves again. The last group plays the server by calling
 * OnData on filled messages and reads the requests off a recording channel.
 */
#include "engine/scene/Scene.h"
#include "framework/services/Service.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/UserDataManager.h"
#include "social/chat/ChatMessage.h"
#include "social/chat/ChatScrollerController.h"
#include "social/chat/RoomMessageHandler.h"
#include "social/chat/RoomService.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/TeamMessages.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Clan::Chat {
namespace {

using namespace Veltra::Mosswork::Team;
using ::testing::ElementsAre;

// The code taken as the player's own; a message with this sender becomes a self kind where its
// type has one.
constexpr int PLAYER = 100001;

// Gives the sender's avatar, frame and name style different numbers (4, 3 and 1), so a mix-up
// between them would show.
RoomMessageInfo Info(int64_t id, std::string type, int sender, std::string content = "", int clan = 8,
                     int64_t created = 1000) {
    RoomMessageInfo info;
    info.room_message_id = id;
    info.room_message_type = std::move(type);
    info.sender_code = sender;
    info.sender_name = "Ярослава";
    info.sender_avatar_id = 4;
    info.sender_frame_id = 3;
    info.sender_name_style = 1;
    info.room_message_content = std::move(content);
    info.room_type = "TEAM";
    info.room_id = "TEAM_" + std::to_string(clan);
    info.created_date = created;
    return info;
}

std::string Help(int helps, std::string helpers = "") {
    return fmt::format(R"({{"num_helps":{},"max_helps":5,"helper_codes":[{}],"currency":"heart"}})", helps, helpers);
}

TEST(ChatMessageTest, EachRoomMessageTypeMakesItsKindAndOthersNone) {
    struct Case {
        std::string type;
        int sender;
        const char* kind;
    };
    // Only TEXT and HELP depend on the sender. The types are matched exactly, so "text" in small
    // letters and a bare "SYSTEM" yield no item, which a null kind stands for.
    for (const Case& one : std::vector<Case>{
             {"TEXT", PLAYER, ClanSelfChatData::IDENTIFIER},
             {"TEXT", 7, ClanChatData::IDENTIFIER},
             {"HELP", PLAYER, ClanSelfRequestLivesData::IDENTIFIER},
             {"HELP", 7, ClanRequestLivesData::IDENTIFIER},
             {"SYSTEM_POSITIVE", 0, SystemMessage::IDENTIFIER},
             {"SYSTEM_NEGATIVE", 0, SystemMessage::IDENTIFIER},
             {"JOIN_REQUEST", PLAYER, JoinClanResponse::IDENTIFIER},
             {"JOIN_REQUEST", 7, JoinClanResponse::IDENTIFIER},
             {"text", 7, nullptr},
             {"SYSTEM", 0, nullptr},
         }) {
        SCOPED_TRACE(one.type + " from " + std::to_string(one.sender));
        const std::optional<Message> item = ProcessMessage(Info(5, one.type, one.sender, Help(2, "3,4")), PLAYER);
        if (!one.kind) {
            EXPECT_FALSE(item);
            continue;
        }
        ASSERT_TRUE(item);
        EXPECT_STREQ(item->Identifier(), one.kind);
        EXPECT_EQ(item->MessageId, 5);
    }
    const auto request = ProcessMessage(Info(5, "HELP", 7, Help(2, "3,4")), PLAYER);
    const auto& help = dynamic_cast<const ClanRequestLivesData&>(*request->MessageData);
    EXPECT_EQ(help.Help.num_helps, 2);
    EXPECT_THAT(help.Help.helper_codes, ElementsAre(3, 4));
    // The key holds the sender, not the message id, so two requests of one member share it; that
    // is how the list can tell that one replaces the other.
    EXPECT_EQ(help.UniqueKey(), "RequestLives_7");
    EXPECT_EQ(help.Profile.playerName, "Ярослава");
    EXPECT_EQ(help.Profile.frameId, 3);
    EXPECT_EQ(help.Profile.fontId, 1);
    const auto negative = ProcessMessage(Info(6, "SYSTEM_NEGATIVE", 0, "Mira left"), PLAYER);
    EXPECT_FALSE(dynamic_cast<const SystemMessage&>(*negative->MessageData).IsPositive);
    const auto fresh = Engine::Json::FromText<HelpData>(HelpData::NEW_REQUEST);
    EXPECT_EQ(fresh.num_helps, 0);
    EXPECT_EQ(fresh.max_helps, 5);
    EXPECT_EQ(fresh.currency, "heart");
}

TEST(ChatMessageTest, IdsAndTimesKeepAllSixtyFourBitsAndATimeOffTheCalendarIsNow) {
    // Above 2^53 a double would round the id to a neighbour.
    const auto info = Engine::Json::FromText<RoomMessageInfo>(
        R"({"room_message_id": 9007199254740993, "room_message_type": "TEXT", "sender_code": 7,
            "created_date": 1767225600123})");
    const auto item = ProcessMessage(info, PLAYER);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->MessageId, 9007199254740993LL);
    const auto& line = dynamic_cast<const ClanChatData&>(*item->MessageData);
    EXPECT_EQ(line.CreatedTime, Platform::DateTime::FromUnixMilliseconds(1767225600123).ToLocal());

    // The current time is read first. The largest 64-bit number of milliseconds lies far beyond
    // any calendar date, so the item gets the time of processing, which comes after this reading.
    const Platform::DateTime before = Platform::Clock::Now();
    const auto far = ProcessMessage(Info(1, "TEXT", 7, "x", 8, std::numeric_limits<int64_t>::max()), PLAYER);
    ASSERT_TRUE(far);
    EXPECT_GE(dynamic_cast<const ClanChatData&>(*far->MessageData).CreatedTime, before);
}

class ChatListTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Scene::Clear(); }

    // GoogleTest builds a new fixture for each test, so each one gets its own empty list; TearDown
    // clears the scene that holds it.
    ChatScrollerController& list = Engine::Scene::Create("Chat").AddComponent<ChatScrollerController>();

    void Push(const RoomMessageInfo& info) { list.AddOrUpdate(*ProcessMessage(info, PLAYER)); }
    std::vector<int64_t> Ids() const {
        std::vector<int64_t> ids;
        for (const Message& item : list.Data()) {
            ids.push_back(item.MessageId);
        }
        return ids;
    }
    int Helps(size_t at) const {
        return dynamic_cast<const ClanRequestLivesData&>(*list.Data().at(at).MessageData).Help.num_helps;
    }
};

TEST_F(ChatListTest, AChangedMessageKeepsItsPlaceAndANewerRequestTakesTheOlderOnesPlace) {
    int refreshes = 0;
    list.OnRefresh.Subscribe(list, [&] { ++refreshes; });
    list.AddOrUpdateMultiple({*ProcessMessage(Info(1, "TEXT", 7, "hi"), PLAYER),
                              *ProcessMessage(Info(2, "HELP", 9, Help(0)), PLAYER),
                              *ProcessMessage(Info(3, "TEXT", 9, "yo"), PLAYER)});
    EXPECT_EQ(refreshes, 1) << "a page refreshes once";
    // The same id comes again with one helper, so the entry is replaced where it stands.
    Push(Info(2, "HELP", 9, Help(1, "7")));
    EXPECT_THAT(Ids(), ElementsAre(1, 2, 3));
    EXPECT_EQ(Helps(1), 1);

    // Member 9 asks again: only the newer request shows.
    Push(Info(4, "HELP", 9, Help(0)));
    // Request 2 is removed and 4 goes to the end, so the order is 1, 3, 4. Each of the two pushes
    // refreshed once, which with the page makes 3.
    EXPECT_THAT(Ids(), ElementsAre(1, 3, 4));
    EXPECT_EQ(refreshes, 3);
}

TEST_F(ChatListTest, ALateUpdateOfASupersededRequestLeavesTheNewerOneShown) {
    Push(Info(2, "HELP", 9, Help(0)));
    Push(Info(4, "HELP", 9, Help(0)));
    // Someone helped the old request after the new one came: its update must not take the new one away.
    Push(Info(2, "HELP", 9, Help(1, "7")));
    // Message 2 is no longer in the list, but its key is still member 9's. Taking it as new would
    // drop 4, so an older id must not replace a newer one.
    EXPECT_THAT(Ids(), ElementsAre(4));
    Push(Info(4, "HELP", 9, Help(2, "7,8")));
    EXPECT_THAT(Ids(), ElementsAre(4));
    EXPECT_EQ(Helps(0), 2);
    list.Initialize({});
    EXPECT_TRUE(list.Data().empty());
}

/// The chat screen's handler over the room service and a recording session that is logged in.
class RoomHandlerTest : public Net::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        RegisterMessages();
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code = PLAYER;
        Connect();
        SetClan(8);
    }

    void TearDown() override {
        ClanDataManager::SetClan(nullptr);
        session.reset();
        NetTest::TearDown();
    }

    static void SetClan(int code) {
        auto team = std::make_shared<TeamData>();
        team->code = code;
        // Code 0 stands for having no clan and is passed on as null.
        ClanDataManager::SetClan(code ? team : nullptr);
    }

    void Connect() { session = ActiveSession(channel); }

    /// The room events sent since the last call, with their room ids.
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const auto& one : channel->sent) {
            // "cs_get_room_messages" doesn't start with "cs_room", so it is named on its own.
            if (one.event.starts_with("cs_room") || one.event == "cs_get_room_messages") {
                sent.push_back(one.event + " " + std::string(one.json.at("room_id").as_string()));
            }
        }
        // Emptying the channel makes each call report only what is new; tests also call this just
        // to discard earlier events.
        channel->sent.clear();
        return sent;
    }

    ChatScrollerController& Open() {
        // The screen is created inactive, so the handler doesn't start before its
        // scrollerController field is set; SetActive below then makes it join.
        Engine::Object& screen = Engine::Scene::Create("Chat", nullptr, false);
        auto& list = screen.AddComponent<ChatScrollerController>();
        Engine::Json::value fields = {{"scrollerController", "Chat"}};
        handler = &screen.AddComponent<RoomMessageHandler>();
        Engine::Json::Reader reader;
        // There is just one object to refer to, so any path resolves to the screen, which holds
        // both the list and the handler.
        reader.resolve = [&](std::string_view) -> Engine::Tracked* { return &screen; };
        Engine::Json::Read(fields, *handler, reader);
        screen.SetActive(true);
        return list;
    }

    static void PageArrives(std::vector<RoomMessageInfo> messages, int clan = 8) {
        SCGetRoomMessages page;
        page.room_type = "TEAM";
        page.room_id = "TEAM_" + std::to_string(clan);
        page.messages = std::move(messages);
        page.OnData();
    }
    static void Pushed(RoomMessageInfo message) {
        SCRoomMessage pushed;
        pushed.message = std::move(message);
        pushed.OnData();
    }

    std::shared_ptr<Net::VSession> session;
    Net::RecordingChannel* channel = nullptr;
    RoomMessageHandler* handler = nullptr;
};

TEST_F(RoomHandlerTest, JoinsTheClansRoomAndTakesItsPageThenItsPushesAndNoOtherRooms) {
    ChatScrollerController& list = Open();
    EXPECT_THAT(Sent(), ElementsAre("cs_room_join TEAM_8", "cs_get_room_messages TEAM_8"));
    // The page arrives as 3, 1, 2 with times 300, 100 and 200, and has to end up as 1, 2, 3.
    // Number 2 is the player's own, hence the self kind at index 1.
    PageArrives(
        {Info(3, "TEXT", 7, "c", 8, 300), Info(1, "TEXT", 7, "a", 8, 100), Info(2, "TEXT", PLAYER, "b", 8, 200)});
    ASSERT_EQ(list.Data().size(), 3u);
    EXPECT_EQ(list.Data()[0].MessageId, 1) << "a page is shown oldest first";
    EXPECT_STREQ(list.Data()[1].Identifier(), ClanSelfChatData::IDENTIFIER);
    // Has the same id as the push after it, and only the room differs: TEAM_7 is ignored, TEAM_8
    // is added.
    Pushed(Info(4, "TEXT", 7, "d", 7));
    EXPECT_EQ(list.Data().size(), 3u) << "another clan's room is not this chat's";
    Pushed(Info(4, "TEXT", 7, "d", 8));
    EXPECT_EQ(list.Data().size(), 4u);
}

TEST_F(RoomHandlerTest, FollowsTheClanAndLeavesWhenClosed) {
    ChatScrollerController& list = Open();
    Sent();
    Pushed(Info(1, "TEXT", 7, "a"));
    // Moving from 8 to 9 leaves the old room first, then joins the new one and asks for its page.
    // With no clan, below, there is only the leave.
    SetClan(9);
    EXPECT_TRUE(list.Data().empty());
    EXPECT_THAT(Sent(), ElementsAre("cs_room_leave TEAM_8", "cs_room_join TEAM_9", "cs_get_room_messages TEAM_9"));
    SetClan(0);
    EXPECT_THAT(Sent(), ElementsAre("cs_room_leave TEAM_9"));
    SetClan(8);
    Sent();
    // Switching the object off counts as closing the chat, though the clan is still 8.
    handler->GetObject().SetActive(false);
    EXPECT_THAT(Sent(), ElementsAre("cs_room_leave TEAM_8"));
    Pushed(Info(2, "TEXT", 7, "b"));
    EXPECT_TRUE(list.Data().empty()) << "a room that was left delivers nothing";
}

TEST_F(RoomHandlerTest, JoinsTheRoomAgainWhenTheSessionComesBack) {
    ChatScrollerController& list = Open();
    Sent();
    Net::NetMonobehavior::SetActiveSession(false);
    // The old session is dropped before the new one is made. Connect also points channel at the
    // new recorder, so Sent sees only what the new session sent.
    session.reset();
    Connect();
    EXPECT_THAT(Sent(), ElementsAre("cs_room_join TEAM_8", "cs_get_room_messages TEAM_8"));
    Pushed(Info(5, "TEXT", 7, "after the outage"));
    EXPECT_EQ(list.Data().size(), 1u);
}

TEST_F(RoomHandlerTest, PostsAndHelpsOnlyWithAClan) {
    IRoomService& service = Brackwell::Runtime::Service<IRoomService>::Impl();
    RoomServiceExtensions::ClanChat(service, "  hi ");
    RoomServiceExtensions::ClanHelp(service, 9007199254740993LL);
    ASSERT_EQ(channel->sent.size(), 2u);
    EXPECT_EQ(channel->sent[0].json.at("room_message_content"), "  hi ");
    EXPECT_EQ(channel->sent[0].json.at("room_message_type"), "TEXT");
    EXPECT_EQ(channel->sent[1].json.at("room_message_id").as_int64(), 9007199254740993LL);
    // The two fields are sent as empty strings rather than left out; at() would throw if they were
    // missing.
    EXPECT_EQ(channel->sent[1].json.at("room_message_uuid"), "");
    EXPECT_EQ(channel->sent[1].json.at("room_message_interact_content"), "");
    channel->sent.clear();
    SetClan(0);
    RoomServiceExtensions::ClanChat(service, "hi");
    RoomServiceExtensions::ClanHelp(service, 1);
    EXPECT_TRUE(channel->sent.empty());
}

}  // namespace
}  // namespace Tavimo::Runtime::Clan::Chat
