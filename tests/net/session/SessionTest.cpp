/*
 * Checks the session over a channel that records what is sent. Messages coming in are handled and
 * acknowledged by the session, while requests going out can carry a reply handle, which a later
 * response finds by its message id. Sending depends on the active flag shared through
 * NetMonobehavior: the server's handshake reply raises it, and a drop, a close order or a new
 * connect lowers it. The handles live in a manager of their own, apart from the session, so they
 * exist even when nothing could be sent.
 */
#include "engine/scene/Component.h"
#include "net/NetFixture.h"
#include "net/messages/LogUtil.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VFuture.h"

#include <gmock/gmock.h>

namespace Net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes, in order, when it is handled, so acknowledgements can be placed around it.
class ScNotice : public Message<ScNotice, SCMessage, "sc_notice"> {
public:
    // Static because a notice decoded from text is built by the registry, which knows nothing of
    // the channel. It must be set before a notice is handled, as OnData uses it unchecked.
    static inline RecordingChannel* channel = nullptr;
    // How many messages had been sent each time the handler ran: 1 means the acknowledgement went
    // out first, 0 that it had not gone out yet.
    static inline std::vector<size_t> handledAfter;
    bool fail = false;
    void OnData() override {
        // Noted before the throw, so a failing handler leaves its entry too.
        handledAfter.push_back(channel->sent.size());
        if (fail) {
            throw std::runtime_error("handler failed");
        }
    }
    DESCRIBE_MESSAGE(ScNotice, (fail))
};

class CsAsk : public Message<CsAsk, CSMessage, "cs_ask"> {
public:
    DESCRIBE_MESSAGE(CsAsk, ())
};

class Owner : public Engine::Component {};

class Session : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Comes first, because it fills in the channel that the lines below hand on.
        session = ActiveSession(channel);
        ScNotice::channel = channel;
        ScNotice::handledAfter.clear();
    }

    // Builds the server's response to a request; it takes effect only when OnData is called on it.
    CSSCResponse Answer(const std::string& id, bool success = true) { return CSSCResponse(id, success, "", ""); }

    RecordingChannel* channel = nullptr;
    std::shared_ptr<VSession> session;
};

TEST_F(Session, StartsOnTheServersReplyAndBecomesTheOneThatSends) {
    EXPECT_TRUE(NetMonobehavior::SessionActive());
    EXPECT_FALSE(NetMonobehavior::Reconnecting());
    EXPECT_EQ(SocketClient::Instance().ActiveSession(), session);
    EXPECT_EQ(SocketClient::Instance().GetSessionId(), session->GetSessionId());

    CsAsk().Send();
    EXPECT_THAT(channel->Events(), ElementsAre("cs_ask"));
}

TEST_F(Session, AcknowledgesAsTheMessageAsks) {
    struct Case {
        int r;
        std::vector<std::string> events;
        size_t sentBeforeHandling;
    };
    // r chooses the acknowledgement: 0 sends none, 1 sends it before the handler runs and 2 after
    // it. With 2 the handler still counts 0 sent, although one event is there in the end.
    for (const Case& each : {Case{0, {}, 0}, Case{1, {"cs_sc_response"}, 1}, Case{2, {"cs_sc_response"}, 0}}) {
        SCOPED_TRACE(each.r);
        // Both records outlive a round, so they are emptied before the next one.
        channel->sent.clear();
        ScNotice::handledAfter.clear();
        ScNotice notice;
        notice._id = "M1";
        notice.r = each.r;
        session->OnMessage(notice);
        EXPECT_EQ(channel->Events(), each.events);
        EXPECT_THAT(ScNotice::handledAfter, ElementsAre(each.sentBeforeHandling));
        if (!channel->sent.empty()) {
            EXPECT_EQ(channel->sent[0].json.at("_id"), "M1");
            EXPECT_EQ(channel->sent[0].json.at("success"), true);
        }
    }
}

TEST_F(Session, AFailingHandlerIsNotAcknowledgedAfterwardsAndChangesNothingElse) {
    // The type has to be registered before the registry can decode its event by name.
    Net::Register<ScNotice>();
    ScNotice::channel = channel;
    // Through the channel's entry, as an arriving event.
    channel->OnMessage(MessageRegistry::Decode("sc_notice", R"({"_id":"F","r":2,"fail":true})"));
    // With r at 2 the acknowledgement would follow the handler. The exception prevents it, yet
    // does not get out of the channel's OnMessage.
    EXPECT_THAT(channel->Events(), IsEmpty());
}

TEST_F(Session, TheServersCloseOrderIsObeyedAndNotAcknowledged) {
    SCCloseSession close;
    close._id = "C";
    // Asks for an acknowledgement on receipt, yet none is sent: for the close order, r does not
    // count.
    close.r = VMessage::ACK_ON_RECEIPT;
    session->OnMessage(close);
    EXPECT_THAT(channel->Events(), IsEmpty());
    EXPECT_EQ(channel->disconnects, 1);
    EXPECT_EQ(channel->reconnects, 0) << "a closed session does not come back";
    EXPECT_FALSE(NetMonobehavior::SessionActive());
}

TEST_F(Session, ADropAsksForAReconnectionAndSilencesSends) {
    channel->OnDisconnected();
    EXPECT_EQ(channel->reconnects, 1);
    EXPECT_FALSE(NetMonobehavior::SessionActive());
    // Neither a request sent through the active session nor a ping handed straight to this one
    // goes out while the flag is down.
    CsAsk().Send();
    VPing ping;
    session->Send(ping, true);
    EXPECT_THAT(channel->Events(), IsEmpty());
}

TEST_F(Session, EveryConnectSendsTheHandshakeEvenWhileMarkedActive) {
    // A second connect without a reported drop. The flag falls at once and rises again only with
    // the server's reply.
    channel->OnConnected();
    EXPECT_FALSE(NetMonobehavior::SessionActive()) << "the unseen drop ends the old activity";
    ASSERT_THAT(channel->Events(), ElementsAre("v_cs_init_session"));
    EXPECT_EQ(channel->sent[0].json.at("sessionId").as_string(), session->GetSessionId());
    channel->OnMessage(MessageRegistry::Decode("v_sc_init_session", R"({"state":1})"));
    EXPECT_TRUE(NetMonobehavior::SessionActive());
}

TEST_F(Session, ARequestWithAReplyHandleGetsAnIdAndItsModeAndIsAnswered) {
    CsAsk ask;
    // Expiry is kept in whole seconds, and without a timeout of its own the request is expected to
    // expire five seconds after this one.
    const int64_t second = TimeUtils::CurrentTimeMillis() / 1000;
    // PROCESSED asks for r = 2, an answer after handling. Message and returned handle share one
    // id, 36 characters long like the text form of a UUID.
    auto future = ask.Send(VFuture::PROCESSED);
    ASSERT_EQ(channel->sent.size(), 1u);
    const auto& json = channel->sent[0].json;
    EXPECT_EQ(json.at("r"), 2);
    EXPECT_EQ(json.at("_id").as_string().size(), 36u);
    EXPECT_EQ(future->GetMessageId(), std::string(json.at("_id").as_string()));
    EXPECT_EQ(future->GetTimeOut(), second + 5);

    // A handle that is no sentinel keeps r as it was.
    CsAsk other;
    other.r = 0;
    auto plain = other.Send(std::make_shared<VFuture>("", 0));
    EXPECT_EQ(channel->sent[1].json.at("r"), 0);
    // An ordinary handle is registered like the other one, although r stays at 0.
    EXPECT_TRUE(VFutureManager::Instance().Has(plain->GetMessageId()));

    std::vector<bool> verdicts;
    future->AddActionOnResponse([&](const CSSCResponse& response) { verdicts.push_back(response.success); });
    // An answer whose id belongs to no handle is ignored without an error.
    Answer("unknown").OnData();
    Answer(future->GetMessageId(), false).OnData();
    Answer(future->GetMessageId(), true).OnData();
    EXPECT_THAT(verdicts, ElementsAre(false)) << "the first answer runs the callback once and forgets the handle";
}

TEST_F(Session, ALateAnswerStillRunsItsCallback) {
    CsAsk ask;
    // A timeout of 0 lets the handle expire in the current second, which keeps the wait short.
    auto future = ask.Send(VFuture::PROCESSED, 0);
    int calls = 0;
    future->AddActionOnResponse([&](const CSSCResponse&) { ++calls; });
    // The sweep visits the expiry second once it has passed.
    ASSERT_TRUE(RunUntil([] { return VFutureManager::Instance().ExpiryEntries() == 0; }, std::chrono::seconds(5)));
    // The sweep has dropped the expiry entry but not the handle, so the late answer still finds
    // its callback.
    Answer(future->GetMessageId()).OnData();
    EXPECT_EQ(calls, 1);
}

TEST_F(Session, ACallbackOfADestroyedOwnerIsNotCalled) {
    Owner& owner = Engine::Scene::Create("Screen").AddComponent<Owner>();
    bool called = false;
    CsAsk ask;
    auto future = ask.Send(VFuture::PROCESSED);
    future->AddActionOnResponse(owner, [&](const CSSCResponse&) { called = true; });
    Engine::Scene::Destroy(owner.GetObject());
    // The frame lets the destruction take effect before the answer arrives.
    Frame();
    Answer(future->GetMessageId()).OnData();
    EXPECT_FALSE(called);
    // The handle is forgotten all the same, as it is after a callback that ran.
    EXPECT_FALSE(VFutureManager::Instance().Has(future->GetMessageId()));
}

TEST_F(Session, AFailingCallbackIsLoggedAndItsHandleStays) {
    CsAsk ask;
    auto future = ask.Send(VFuture::PROCESSED);
    future->AddActionOnResponse([](const CSSCResponse&) { throw std::runtime_error("screen gone wrong"); });
    // The exception stays inside OnData. A handle is forgotten only once its callback has ended
    // without one, so this handle remains.
    Answer(future->GetMessageId()).OnData();
    EXPECT_TRUE(VFutureManager::Instance().Has(future->GetMessageId()));
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("CSSC Error")));
}

TEST_F(Session, WithoutASessionARequestIsNotSentButItsHandleIsRegistered) {
    SocketClient::Instance().SetActiveSession(nullptr);
    CsAsk ask;
    auto future = ask.Send(VFuture::PROCESSED);
    EXPECT_THAT(channel->Events(), IsEmpty());
    // The request is prepared as usual, with r and a registered id, before the missing session
    // stops it.
    EXPECT_EQ(ask.r, 2);
    EXPECT_TRUE(VFutureManager::Instance().Has(future->GetMessageId()));
}

TEST_F(Session, PingsStartAtOnceAndOnlyWhileActive) {
    session->Start();
    EXPECT_THAT(channel->Events(), ElementsAre("v_ping"));
    NetMonobehavior::SetActiveSession(false);
    // The first ping went out in Start itself. These 5.2 seconds must bring no second one while
    // the flag is down.
    RunFor(std::chrono::milliseconds(5200));
    EXPECT_THAT(channel->Events(), ElementsAre("v_ping"));
}

}  // namespace
}  // namespace Net
