/*
 * Checks the translation of a server box's title and message, and of a single label, against a
 * channel that records requests. A tap sends one request for each text that has no translation
 * yet, and the answer is matched to it by uuid. The translation is laid over the source, which is
 * hidden meanwhile. The status goes from Translate to Translating while answers are out, then to
 * Revert, and the next tap goes back to the source. Translations received are kept, so an
 * unchanged text is shown again without asking.
 */
#include "net/translate/TranslateGroup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/KitFixture.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/popups/NotifyFromServer.h"
#include "net/translate/TranslateButton.h"
#include "net/translate/TranslateSingle.h"
#include "platform/Log.h"

#include <gmock/gmock.h>

namespace Net::Translate {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The server box from its real template, with its translator, over a recording session that is logged in.
class TranslateGroupTest : public Brackwell::Runtime::Testing::KitFixture {
public:
    static void SetUpTestSuite() {
        // Templates name their components as text, so the types have to be known before a box is
        // built from one.
        RegisterOnce([] {
            Engine::Types::Component<NotifyFromServer>("NotifyFromServer");
            Engine::Types::Component<TranslateButton>("TranslateButton");
            Engine::Types::Component<TranslateGroup>("TranslateGroup");
            Engine::Types::Component<TranslateSingle>("TranslateSingle");
        });
        IndexAssets();
    }

protected:
    void SetUp() override {
        KitFixture::SetUp();
        // Answers yes in place of the real check, so no request is held back for want of a login.
        SendMessageWorker::SetLoginCheck([] { return true; });
        // Only errors are gathered, so a test can compare the whole list with what it expects.
        Platform::Log::SetListener([this](Platform::Log::Level level, std::string_view text) {
            if (level == Platform::Log::Level::Error) {
                errors.emplace_back(text);
            }
        });
    }

    void TearDown() override {
        // Taken away first, because the listener writes to a member that ends with the fixture.
        Platform::Log::SetListener({});
        NetMonobehavior::Shutdown();
        KitFixture::TearDown();
    }

    // Not part of SetUp, so that a test can go without a session. The raw pointer is taken before
    // the channel is moved into the session, and it is valid only as long as the session keeps
    // that channel.
    void Connect() {
        auto owned = std::make_unique<RecordingChannel>();
        channel = owned.get();
        session = std::make_shared<VSession>(std::move(owned));
        session->AddListener(std::make_shared<NetListener>());
        session->NewSession();
        // A failed ASSERT leaves only this helper, and the test that called it carries on.
        ASSERT_TRUE(NetMonobehavior::SessionActive());
    }

    // Goes the way of a real message: handling the popup data brings up the box. A second of game
    // time passes before the instance is read, which is not checked for null.
    NotifyFromServer& Show(std::string_view title, std::string_view content) {
        SCPopupData message;
        message.type = "OK_ONLY_CAN_CLOSE";
        message.title = title;
        message.content = content;
        message.OnData();
        Seconds(1);
        return *NotifyFromServer::Instance();
    }

    // Looked up anew on each call, so it follows whichever box is the current instance.
    TranslateGroup& Group() { return *NotifyFromServer::Instance()->GetObject().GetComponent<TranslateGroup>(); }
    Engine::UI::Label& Title() { return Label("Body/Ribbon/Title"); }
    Engine::UI::Label& Message() { return Label("Body/Content/Message"); }
    Engine::UI::Label& Label(std::string_view path) {
        return *NotifyFromServer::Instance()->GetObject().Find(path)->GetComponent<Engine::UI::Label>();
    }
    void Tap() {
        NotifyFromServer::Instance()
            ->GetObject()
            .Find("Body/Content/Translate")
            ->GetComponent<Engine::UI::Button>()
            ->Click();
    }
    // The button shows its state through a child of Face: ToTranslation before a tap, Translating
    // while answers are out, ToOriginal once the translation is shown.
    bool FaceShown(std::string_view face) {
        return NotifyFromServer::Instance()
            ->GetObject()
            .Find("Body/Content/Translate/Face/" + std::string(face))
            ->ActiveSelf();
    }

    /// The texts asked for since the last call, with their uuids.
    std::vector<std::pair<std::string, std::string>> Asked() {
        std::vector<std::pair<std::string, std::string>> asked;
        for (const auto& sent : channel->sent) {
            if (sent.event == "cs_translate_req") {
                asked.emplace_back(std::string(sent.json.at("text").as_string()),
                                   std::string(sent.json.at("request_uuid").as_string()));
            }
        }
        // The whole record is emptied, other events included, so each call reports only what came
        // after the one before it.
        channel->sent.clear();
        return asked;
    }

    // Handled directly and not through the channel, so the uuid alone ties the answer to its
    // request.
    static void Answer(const std::string& uuid, const std::string& translated) {
        SCTranslateRsp answer;
        answer.request_uuid = uuid;
        answer.text_translated = translated;
        answer.OnData();
    }

    /// What the reader sees in place of a label: its translation while one is laid over it, else its own text.
    static std::string Seen(Engine::UI::Label& label) {
        // The overlay is a child named after its label, such as "Title (Translated)". It counts
        // only while it is active and the source is fully transparent, since otherwise both texts
        // would show on top of each other.
        Engine::Object* over = label.GetObject().Find(label.GetObject().Name() + " (Translated)");
        if (over && over->ActiveSelf() && label.GetColor().a == 0) {
            return over->GetComponent<Engine::UI::Label>()->GetText();
        }
        return label.GetText();
    }

    RecordingChannel* channel = nullptr;
    std::shared_ptr<VSession> session;
    std::vector<std::string> errors;
};

TEST_F(TranslateGroupTest, TranslatesBothTextsAndBackAndAsksAgainOnlyForTheOneThatChanged) {
    Connect();
    Show("<color=#FF0000>Maintenance</color>", "Back at noon");
    EXPECT_TRUE(FaceShown("ToTranslation"));
    Tap();
    auto asked = Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first, "Maintenance") << "markup never reaches the server";
    EXPECT_EQ(asked[1].first, "Back at noon");
    EXPECT_EQ(Group().Status(), TranslateStatus::Translating);
    EXPECT_TRUE(FaceShown("Translating"));

    // Answers may come in any order: here the message's comes before the title's.
    Answer(asked[1].second, "Zurück um zwölf");
    EXPECT_EQ(Group().Status(), TranslateStatus::Translating) << "one answer is still out";
    // A uuid that belongs to neither request, which must not disturb the two that are out.
    Answer("someone-else", "Fremd");
    Answer(asked[0].second, "Wartung");
    EXPECT_EQ(Group().Status(), TranslateStatus::Revert);
    EXPECT_TRUE(FaceShown("ToOriginal"));
    EXPECT_EQ(Seen(Title()), "Wartung");
    EXPECT_EQ(Seen(Message()), "Zurück um zwölf");

    // The source comes back with its colour tag, since the tag was taken out of the request only
    // and not out of the label.
    Tap();
    EXPECT_EQ(Group().Status(), TranslateStatus::Translate);
    EXPECT_EQ(Seen(Title()), "<color=#FF0000>Maintenance</color>");
    EXPECT_EQ(Seen(Message()), "Back at noon");

    // The next box keeps its title: only the new text is asked for, and the kept title shows at once.
    Show("<color=#FF0000>Maintenance</color>", "Back at one");
    Tap();
    asked = Asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "Back at one");
    EXPECT_EQ(Seen(Title()), "Wartung");
    // The title already shows its translation, yet the status follows the answer that is still
    // missing.
    EXPECT_EQ(Group().Status(), TranslateStatus::Translating);
    Answer(asked[0].second, "Zurück um eins");
    EXPECT_EQ(Seen(Message()), "Zurück um eins");
    EXPECT_EQ(Group().Status(), TranslateStatus::Revert);
}

TEST_F(TranslateGroupTest, NewTextsDropTheTranslationAndTheAnswersStillOut) {
    Connect();
    Show("News", "Hello");
    Tap();
    auto asked = Asked();
    ASSERT_EQ(asked.size(), 2u);
    Answer(asked[0].second, "Neues");
    Answer(asked[1].second, "Hallo");
    ASSERT_EQ(Group().Status(), TranslateStatus::Revert);

    // New texts reset the group even while it shows a translation. The title returns to its source
    // too, although its text is the same and its translation is kept for the next tap.
    Show("News", "Goodbye");
    EXPECT_EQ(Group().Status(), TranslateStatus::Translate);
    EXPECT_EQ(Seen(Title()), "News");
    EXPECT_EQ(Seen(Message()), "Goodbye");

    Tap();
    asked = Asked();
    // Only "Goodbye" is asked for, because the translation of "News" is still kept.
    ASSERT_EQ(asked.size(), 1u);
    // Shown while that request is out, so the answer that follows belongs to a text that has been
    // replaced.
    Show("Later", "Other");
    EXPECT_EQ(Group().Status(), TranslateStatus::Translate);
    Answer(asked[0].second, "Auf Wiedersehen");
    EXPECT_EQ(Seen(Message()), "Other") << "an answer to a text no longer shown is ignored";
    EXPECT_EQ(Group().Status(), TranslateStatus::Translate);
}

TEST_F(TranslateGroupTest, WithoutASessionNothingIsAskedAndNothingChanges) {
    Show("News", "Hello");
    Tap();
    EXPECT_EQ(Group().Status(), TranslateStatus::Translate);
    EXPECT_TRUE(FaceShown("ToTranslation"));
    // One error for the tap, not one for each of the two texts.
    EXPECT_THAT(errors, ElementsAre("Session is not available!"));
}

TEST_F(TranslateGroupTest, TheTranslationFitsBetweenThreeFifthsOfTheSourceSizeAndTheSourceSize) {
    Connect();
    // Three fifths of 20 is 12, and of 40 it is 24. The upper bound is the source's own size.
    for (auto [size, smallest, largest] : std::vector<std::tuple<float, double, double>>{{20, 12, 20}, {40, 24, 40}}) {
        SCOPED_TRACE(size);
        // The size is part of the text, so the message is a new one in each round and has to be
        // asked for again.
        Show("News", fmt::format("Hello {}", size));
        // Set before the tap, as the bounds are expected to follow the size the label has when it
        // is translated.
        Message().SetFontSize(size);
        Tap();
        auto asked = Asked();
        ASSERT_EQ(asked.size(), 2u);
        // Only the message is answered. The title never gets a translation, which is why the
        // second round again asks for two texts although "News" has not changed.
        Answer(asked[1].second, "Hallo");
        // The overlay is there as soon as its own answer is in, while the title's is still out.
        Engine::Object* over = Message().GetObject().Find("Message (Translated)");
        ASSERT_NE(over, nullptr);
        const Engine::Json::value look = Engine::Json::Write(*over->GetComponent<Engine::UI::Label>());
        EXPECT_EQ(look.at("minSize").to_number<double>(), smallest);
        EXPECT_EQ(look.at("maxSize").to_number<double>(), largest);
        EXPECT_EQ(look.at("autoSize").as_bool(), true);
        Tap();
        Tap();
        // Called only to empty the record, so that nothing sent by these taps counts in the next
        // round.
        Asked();
    }
}

/// A single translator on a label of its own, with the shipped button.
TranslateSingle& Single(float fontSize, std::string_view text) {
    // The doubled braces are fmt's escape for single ones. The text goes into the JSON as it is,
    // so it must hold no quotes or backslashes. Each call builds another screen and leaves the
    // earlier ones in the scene.
    Engine::Object& root = Engine::Templates::Instantiate(
        Engine::Json::Parse(fmt::format(R"({{"name": "Screen", "rect": {{}}, "components": [{{"$type": "Canvas"}}],
            "children": [{{"name": "Note", "rect": {{"sizeDelta": {{"x": 800, "y": 120}}}},
                          "components": [{{"$type": "Label", "text": "{}", "fontSize": {}}}, {{"$type": "TranslateSingle"}}]}}]}})",
                                        text, fontSize)));
    return *root.Find("Note")->GetComponent<TranslateSingle>();
}

TEST_F(TranslateGroupTest, ASingleTranslatorAsksOnceForAnUnchangedText) {
    Connect();
    TranslateSingle& single = Single(30, "See you");
    // The template above holds no button; the translator adds it as a child of the label.
    auto* button = single.GetObject().Find("TranslateButton")->GetTransform().As<Engine::UI::RectTransform>();
    ASSERT_NE(button, nullptr);
    // Four fifths of 30 is 24, which is raised to the least size of 30.
    EXPECT_EQ(button->SizeDelta().x, 30) << "the button is four fifths of the text, and 30 at the least";
    // Called directly in place of a click on the button.
    single.OnTranslateButtonClick();
    auto asked = Asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(single.Status(), TranslateStatus::Translating);
    Answer(asked[0].second, "Bis bald");
    ASSERT_EQ(single.Status(), TranslateStatus::Revert);
    EXPECT_EQ(single.Translated()->GetText(), "Bis bald");
    // The single translator disables the source label, where the group makes it transparent.
    EXPECT_FALSE(single.GetObject().GetComponent<Engine::UI::Label>()->Enabled());

    single.OnTranslateButtonClick();
    EXPECT_EQ(single.Status(), TranslateStatus::Translate);
    EXPECT_TRUE(single.GetObject().GetComponent<Engine::UI::Label>()->Enabled());
    single.OnTranslateButtonClick();
    EXPECT_TRUE(Asked().empty()) << "the kept translation of the same text shows without asking";
    EXPECT_EQ(single.Status(), TranslateStatus::Revert);

    // A new text: the translator resets, and the next tap asks again. A blank answer brings the source back.
    single.GetObject().GetComponent<Engine::UI::Label>()->SetText("Good night");
    // The status is Revert at this point, and a tap would only go back to the source. The reset
    // has to come first for the tap to ask.
    single.ResetData();
    single.OnTranslateButtonClick();
    asked = Asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "Good night");
    Answer(asked[0].second, "  ");
    EXPECT_EQ(single.Status(), TranslateStatus::Translate);
}

TEST_F(TranslateGroupTest, ASingleTranslationFitsBetweenThreeQuartersOfTheSizeAndTheSize) {
    Connect();
    // Three quarters of 40 is 30, and of 50 it is 37.5, kept as 37. At 20 both bounds are 20. The
    // button's side is four fifths of the size, so 40 gives 32 and 50 gives 40, while the 16 for
    // size 20 is raised to 30.
    for (auto [size, smallest, largest, side] :
         std::vector<std::tuple<float, double, double, float>>{{20, 20, 20, 30}, {40, 30, 40, 32}, {50, 37, 50, 40}}) {
        SCOPED_TRACE(size);
        TranslateSingle& single = Single(size, "Hello");
        EXPECT_EQ(
            single.GetObject().Find("TranslateButton")->GetTransform().As<Engine::UI::RectTransform>()->SizeDelta().x,
            side);
        single.OnTranslateButtonClick();
        auto asked = Asked();
        // The same word is asked for in each round, because each round has a new translator that
        // has kept nothing.
        ASSERT_EQ(asked.size(), 1u);
        Answer(asked[0].second, "Hallo");
        const Engine::Json::value look = Engine::Json::Write(*single.Translated());
        EXPECT_EQ(look.at("minSize").to_number<double>(), smallest);
        EXPECT_EQ(look.at("maxSize").to_number<double>(), largest);
    }
}

}  // namespace
}  // namespace Net::Translate
