/*
 * Shows the server's box from its template and checks its buttons, its actions and the cutting of
 * long texts. Each test decodes a popup message from JSON, lets it act, passes time for the box to
 * appear, then taps buttons and looks at the result. There is one box for all messages, so each
 * push sets it up anew and nothing of the previous message may remain. The quit action and the log
 * listener are set globally and are cleared after each test.
 */
#include "net/popups/NotifyFromServer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/KitFixture.h"
#include "framework/popups/PopUp.h"
#include "net/translate/TranslateButton.h"
#include "net/translate/TranslateGroup.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

using Engine::Object;

/// The server box from its real template, fed through its message as the channel decodes it.
class NotifyFromServerTest : public Brackwell::Runtime::Testing::KitFixture {
public:
    static void SetUpTestSuite() {
        // The component types are registered under their names before the assets are indexed and
        // the box is built.
        RegisterOnce([] {
            Engine::Types::Component<NotifyFromServer>("NotifyFromServer");
            Engine::Types::Component<Net::Translate::TranslateButton>("TranslateButton");
            Engine::Types::Component<Net::Translate::TranslateGroup>("TranslateGroup");
        });
        IndexAssets();
    }

protected:
    void TearDown() override {
        // Both callbacks capture variables of the test body, which are gone by now, so they are
        // cleared before the fixture's own teardown can trigger them.
        NotifyFromServer::SetQuitApp({});
        Platform::Log::SetListener({});
        KitFixture::TearDown();
    }

    // Decodes the message, runs it and passes a second so that the box is up. The result is the
    // shared instance: the quit test goes on using the reference from its first push after later
    // ones.
    static NotifyFromServer& Push(std::string_view json) {
        SCPopupData message = Engine::Json::FromText<SCPopupData>(json);
        message.OnData();
        Seconds(1);
        NotifyFromServer* box = NotifyFromServer::Instance();
        EXPECT_NE(box, nullptr);
        return *box;
    }

    static Object& Part(NotifyFromServer& box, std::string_view path) {
        Object* found = box.GetObject().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    static Engine::UI::Button& ButtonOf(NotifyFromServer& box, std::string_view path) {
        return *Part(box, path).GetComponent<Engine::UI::Button>();
    }
    static std::string Text(NotifyFromServer& box, std::string_view path) {
        return Part(box, path).GetComponent<Engine::UI::Label>()->GetText();
    }
    // Looks at the box's own active flag. A closed box still exists and is only inactive.
    static bool Shown(NotifyFromServer& box) { return box.GetObject().ActiveSelf(); }

    static constexpr std::string_view LEFT = "Body/Content/Buttons/BoxLeft";
    static constexpr std::string_view RIGHT = "Body/Content/Buttons/BoxRight";
    static constexpr std::string_view CLOSE = "Body/Close";
};

TEST_F(NotifyFromServerTest, EachKindShowsItsButtonsAndClosesOnlyWhereItMay) {
    struct Case {
        std::string type;
        bool right;
        bool close;
        std::string_view tapped;
        bool shownAfterTap;
    };
    // The kind is matched without regard to case. OK is the left button and Cancel the right one;
    // a tap on either closes the box, except for the kind that cannot be closed, where OK leaves
    // it up.
    for (const Case& one : std::vector<Case>{
             {"OK_CANCEL", true, true, RIGHT, false},
             {"ok_cancel", true, true, LEFT, false},
             {"OK_ONLY_CAN_CLOSE", false, true, LEFT, false},
             {"Ok_Only_Cannot_Close", false, false, LEFT, true},
         }) {
        SCOPED_TRACE(one.type);
        NotifyFromServer& box =
            Push(fmt::format(R"({{"type": "{}", "title": "Maintenance", "content": "Back at noon"}})", one.type));
        ASSERT_TRUE(Shown(box));
        EXPECT_EQ(Text(box, "Body/Ribbon/Title"), "Maintenance");
        EXPECT_EQ(Text(box, "Body/Content/Message"), "Back at noon");
        EXPECT_TRUE(Part(box, LEFT).ActiveSelf());
        EXPECT_EQ(Text(box, std::string(LEFT) + "/Face/Label"), "OK");
        EXPECT_EQ(Part(box, RIGHT).ActiveSelf(), one.right);
        if (one.right) {
            EXPECT_EQ(Text(box, std::string(RIGHT) + "/Face/Label"), "Cancel");
        }
        EXPECT_EQ(Part(box, CLOSE).ActiveSelf(), one.close);
        ButtonOf(box, one.tapped).Click();
        Seconds(1);
        EXPECT_EQ(Shown(box), one.shownAfterTap);
        // Closes the box from code, which also takes down the one its button leaves open, so the
        // next case starts with nothing shown.
        box.DisablePopup();
        Seconds(1);
    }
}

TEST_F(NotifyFromServerTest, AMessageWithoutAKnownKindShowsNothing) {
    for (std::string_view json : {R"({"type": "", "title": "t", "content": "c"})",
                                  R"({"type": "SOMETHING_ELSE", "title": "t", "content": "c"})"}) {
        SCOPED_TRACE(json);
        // The push still returns the box, since the instance exists; it must merely not be active.
        EXPECT_FALSE(Shown(Push(json)));
    }
}

TEST_F(NotifyFromServerTest, TheQuitActionQuitsOnceAndGoesWithItsBox) {
    int quits = 0;
    NotifyFromServer::SetQuitApp([&] { ++quits; });
    NotifyFromServer& box = Push(R"({"type": "OK_ONLY_CANNOT_CLOSE", "title": "Update", "content": "Please",
                                     "action": {"actionType": "quit_app", "data": ""}})");
    // This kind does not close on OK, so the tap runs the action and the box stays.
    ButtonOf(box, LEFT).Click();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Shown(box)) << "a box that cannot be closed stays for the quit to take it";

    // The next box replaces the buttons' listeners: its OK only closes.
    Push(R"({"type": "OK_ONLY_CAN_CLOSE", "title": "Hello", "content": "News"})");
    ButtonOf(box, LEFT).Click();
    Seconds(1);
    // Still 1: the quit action of the earlier message is no longer tied to the button.
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Shown(box));

    // Before the app gives its way to quit, the action does nothing.
    NotifyFromServer::SetQuitApp({});
    Push(R"({"type": "OK_CANCEL", "title": "t", "content": "c", "action": {"actionType": "QUIT_APP"}})");
    ButtonOf(box, LEFT).Click();
    Seconds(1);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Shown(box)) << "its OK still closes it";
}

TEST_F(NotifyFromServerTest, ALinkThatIsNoWebAddressIsRefusedWithoutReachingAProgram) {
    std::vector<std::string> warnings;
    Platform::Log::SetListener([&](Platform::Log::Level level, std::string_view text) {
        // Keeps warnings only, so that log lines of other levels do not upset the count below.
        if (level == Platform::Log::Level::Warning) {
            warnings.emplace_back(text);
        }
    });
    // Two schemes that are not web addresses, and an https address with spaces and shell
    // characters behind it.
    for (std::string_view url : {"file:///etc/passwd", "javascript:alert(1)", "https://a.b/x y; rm -rf ~"}) {
        SCOPED_TRACE(url);
        warnings.clear();
        NotifyFromServer& box = Push(fmt::format(
            R"({{"type": "OK_CANCEL", "title": "t", "content": "c", "action": {{"actionType": "OPEN_URL", "data": "{}"}}}})",
            url));
        ButtonOf(box, LEFT).Click();
        Seconds(1);
        // Ends the test if the count is wrong, before the entries are read. The order is fixed:
        // the platform's refusal comes first, then the box's own report that the link did not
        // open.
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_EQ(warnings[0], fmt::format("Refusing to open the URL \"{}\"", url)) << "the platform turned it away";
        EXPECT_EQ(warnings[1], "The server's link could not be opened");
        // A refused link does not keep the box open; OK closes it all the same.
        EXPECT_FALSE(Shown(box));
    }
}

TEST_F(NotifyFromServerTest, ATextLongerThanTheBoxShowsIsCutAfterAWordAndTheBoxStillCloses) {
    boost::json::object message{{"type", "OK_ONLY_CAN_CLOSE"}, {"title", std::string(200, 'T')}};
    std::string words;
    // Each word with its space is 5 characters but 6 bytes, because the umlaut takes two in UTF-8.
    // A limit counted in bytes would therefore cut at a different place from one counted in
    // characters.
    while (words.size() < 1'000'000) {
        words += "w\u00f6rd ";
    }
    message["content"] = words;
    NotifyFromServer& box = Push(boost::json::serialize(message));
    const std::string shown = Text(box, "Body/Content/Message");
    ASSERT_TRUE(shown.ends_with("\u2026"));
    // Takes off the ellipsis by its length in bytes, which is 3 and not 1, to leave the part kept
    // from the text.
    const std::string kept = shown.substr(0, shown.size() - std::string_view("\u2026").size());
    EXPECT_TRUE(words.starts_with(kept));
    EXPECT_TRUE(kept.ends_with("w\u00f6rd")) << "cut after a whole word";
    EXPECT_LE(kept.size(), 2 * NotifyFromServer::MAX_CONTENT_CHARACTERS) << "two bytes a character at most here";
    // A lower bound as well, so that going back to the end of a word may cost only a small part of
    // the allowed length.
    EXPECT_GT(kept.size(), NotifyFromServer::MAX_CONTENT_CHARACTERS * 4 / 5);
    // 200 letters without a gap offer no word end to go back to, so the title is cut exactly at
    // its limit.
    EXPECT_EQ(Text(box, "Body/Ribbon/Title"), std::string(NotifyFromServer::MAX_TITLE_CHARACTERS, 'T') + "\u2026");
    ButtonOf(box, LEFT).Click();
    Seconds(1);
    EXPECT_FALSE(Shown(box));

    // The same box after a cut text: the short one must appear whole, without an ellipsis left
    // over.
    NotifyFromServer& again = Push(R"({"type": "OK_ONLY_CAN_CLOSE", "title": "Short", "content": "Back at noon"})");
    EXPECT_EQ(Text(again, "Body/Content/Message"), "Back at noon") << "a text that fits is left whole";
}

}  // namespace
