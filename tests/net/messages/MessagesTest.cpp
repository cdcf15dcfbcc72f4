/*
 * Checks how messages are written as JSON and decoded from it, what the trace log shows of them,
 * and the form of generated ids. A small server message is registered under its event name and
 * decoded through the registry, which returns a base pointer, or null for input it drops. A small
 * client message carries a token that must not reach the log.
 */
#include "net/NetFixture.h"
#include "net/messages/LogUtil.h"
#include "net/messages/RoomMessages.h"
#include "net/messages/SdkMessages.h"

#include <gmock/gmock.h>

#include <regex>

namespace Net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A server message with a list and a nested record, to see what decoding keeps and replaces.
struct Prize {
    std::string kind;
    int count = 0;
    DESCRIBE(Prize, (), (kind, count))
};

// The defaults are not empty, so a field that decoding left alone can be told from one it cleared.
class ScPrizes : public Message<ScPrizes, SCMessage, "sc_prizes"> {
public:
    std::string title = "untitled";
    std::vector<int> amounts = {7, 8};
    Prize best{"coin", 1};
    bool handled = false;

    void OnData() override { handled = true; }

    DESCRIBE_MESSAGE(ScPrizes, (title, amounts, best))
};

// Its defaults give the trace one value that may be shown, the code, and one that may not, the
// token.
class CsLogin : public Message<CsLogin, CSMessage, "cs_login"> {
public:
    int64_t code = 42;
    std::string token = "secret-token-value";
    DESCRIBE_MESSAGE(CsLogin, (code, token))
};

boost::json::value Json(std::string_view text) {
    return boost::json::parse(text);
}

class Messages : public NetTest {};

TEST_F(Messages, GoOutAsTheirFieldsAndTheBaseFields) {
    // An id that was not set goes out as null and is not left out; the response below shows a
    // given id as text.
    EXPECT_EQ(VPing().ToJson(), Json(R"({"_id":null,"ts":0,"r":0})"));
    EXPECT_EQ(CSInitSession("abc").ToJson(), Json(R"({"_id":null,"ts":0,"r":0,"sessionId":"abc"})"));
    EXPECT_EQ(CSSCResponse("X", true, "", "").ToJson(),
              Json(R"({"_id":"X","ts":0,"r":0,"success":true,"code":"","message":""})"));
    EXPECT_EQ(CSChat("hi").GetEvent(), "c0.3");
}

TEST_F(Messages, DecodeByTheRegisteredClassAndDropWhatDoesNotFit) {
    Net::Register<ScPrizes>();
    struct Case {
        std::string argument;
        bool decodes;
        std::string title;
        std::vector<int> amounts;
    };
    // The argument may be the object itself or a JSON string holding its text, which is then
    // parsed again. Null, nothing at all, an array, a member of the wrong type and text that
    // breaks off all give a null message.
    const std::vector<Case> cases = {
        {R"({"title":"weekly","amounts":[1]})", true, "weekly", {1}},
        // A member without a field is ignored; a missing field keeps its default.
        {R"({"unknown":5})", true, "untitled", {7, 8}},
        {R"("{\"title\":\"as text\"}")", true, "as text", {7, 8}},
        {"null", false, "", {}},
        {"", false, "", {}},
        {"[1,2]", false, "", {}},
        {R"({"title":12})", false, "", {}},
        {R"({"title":)", false, "", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.argument);
        std::unique_ptr<SCMessage> message = MessageRegistry::Decode("sc_prizes", each.argument);
        // Ends the test on a mismatch, before the fields of the wrong outcome are looked at.
        ASSERT_EQ(message != nullptr, each.decodes);
        if (message) {
            // A cast to a reference throws if the registry built some other class, which fails the
            // test.
            auto& prizes = dynamic_cast<ScPrizes&>(*message);
            EXPECT_EQ(prizes.title, each.title);
            EXPECT_EQ(prizes.amounts, each.amounts);
        }
    }
    // The text is a valid object; the unregistered event name alone makes the result null.
    EXPECT_EQ(MessageRegistry::Decode("sc_nobody_registered", R"({"title":"x"})"), nullptr);
}

TEST_F(Messages, AReceivedRecordReplacesTheDefaultOne) {
    Net::Register<ScPrizes>();
    // Gives only the kind. The count then comes from Prize's own default of 0, and not from the 1
    // that ScPrizes sets.
    auto message = MessageRegistry::Decode("sc_prizes", R"({"best":{"kind":"heart"}})");
    ASSERT_NE(message, nullptr);
    const Prize& best = dynamic_cast<ScPrizes&>(*message).best;
    EXPECT_EQ(best.kind, "heart");
    EXPECT_EQ(best.count, 0) << "the record is a new one, not merged into the constructor's";

    auto untouched = MessageRegistry::Decode("sc_prizes", R"({"title":"t"})");
    EXPECT_EQ(dynamic_cast<ScPrizes&>(*untouched).best.count, 1);
}

TEST_F(Messages, TheTraceLeavesOutPingsAndNeverShowsAToken) {
    EXPECT_THAT(LogUtil::TraceLine(VPing()), IsEmpty());
    EXPECT_THAT(LogUtil::TraceLine(VPong()), IsEmpty());

    const std::string login = LogUtil::TraceLine(CsLogin());
    // The line starts with a colour and the class name. This client message and the server message
    // below have different colours.
    EXPECT_THAT(login, testing::StartsWith("<color=#0092cc>[SC-CS][Net.CsLogin]{"));
    EXPECT_THAT(login, testing::HasSubstr("\"code\":42"));
    EXPECT_THAT(login, testing::Not(testing::HasSubstr("secret-token-value")));

    EXPECT_THAT(LogUtil::TraceLine(SCInitSession()), testing::StartsWith("<color=#779933>[SC-CS][Net.SCInitSession]"));

    LogUtil::debug(VPing());
    LogUtil::debug(CsLogin());
    const auto lines = Logged();
    // Two messages are logged but one line results: the ping's empty trace line is not written.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::Not(testing::HasSubstr("secret-token-value")));
}

TEST_F(Messages, GuidsHaveTheirTextForm) {
    // Lower-case hex in groups of 8, 4, 4, 4 and 12; regex_match accepts only a string that fits
    // from end to end.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    const std::string one = VSession::NewGuid();
    EXPECT_TRUE(std::regex_match(one, form)) << one;
    EXPECT_NE(one, VSession::NewGuid());
}

}  // namespace
}  // namespace Net
