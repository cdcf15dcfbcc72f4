/*
 * Checks how a text to translate is stripped of tags, turned into a request URL and read back from
 * the translation endpoint's JSON answer. The tests contact no server: a question and a
 * hand-written HTTP response go straight into the functions that would otherwise sit on either
 * side of the call. The answer carries the question's id, text and target language along with what
 * was read from the body. The host is set through a static function, so it stays set for later
 * code in the same process.
 */
#include "net/translate/WebTranslation.h"

#include "net/translate/TranslateMessages.h"

#include <gtest/gtest.h>

namespace Net::Translate {
namespace {

// The fixed id lets a test see that the answer carries the id of its question.
SCTranslateReq Question(std::string text, std::string source, std::string target = "en") {
    SCTranslateReq question;
    question.request_uuid = "q-1";
    question.text = std::move(text);
    question.source_language = std::move(source);
    question.target_language = std::move(target);
    return question;
}

Platform::Http::Response Ok(std::string body) {
    return {.status = 200, .body = std::move(body), .headers = {}, .error = ""};
}

TEST(WebTranslationTest, OutgoingTextsLoseTheirMarkupAndReachTheEndpointWhole) {
    EXPECT_EQ(CSTranslateReq("<color=red>Hi</color> all").text, "Hi all");
    // The tag runs from the first bracket to the closing one, both included. The space before it
    // and the space after it stay, hence two spaces in a row.
    EXPECT_EQ(CSTranslateReq("a < b and c > d").text, "a  d") << "everything between a pair is a tag";
    EXPECT_EQ(CSTranslateReq("5 < 6").text, "5 < 6") << "an open bracket without its close stays";
    // Equal texts still get different ids. 36 characters are 32 hex digits and four hyphens.
    EXPECT_NE(CSTranslateReq("x").request_uuid, CSTranslateReq("x").request_uuid);
    EXPECT_EQ(CSTranslateReq("x").request_uuid.size(), 36u);

    // The slash that ends the host is not doubled in the URL, and an empty source language is sent
    // as "auto".
    WebTranslation::SetHost("http://127.0.0.1:9/");
    EXPECT_EQ(WebTranslation::RequestUrl(Question("Tom & Jerry #1", "")),
              "http://127.0.0.1:9/translate_a/single?client=gtx&sl=auto&tl=en&dt=t&q=Tom%20%26%20Jerry%20%231");
    EXPECT_EQ(WebTranslation::RequestUrl(Question("Hallo", "de", "ja")),
              "http://127.0.0.1:9/translate_a/single?client=gtx&sl=de&tl=ja&dt=t&q=Hallo");
}

TEST(WebTranslationTest, TheAnswerJoinsItsPiecesAndNamesTheDetectedOrTheAskedLanguage) {
    struct Case {
        std::string name;
        std::string source;
        std::string body;
        std::string translation;
        std::optional<std::string> language;
    };
    // Completes a body whose entry 0 is the list of pieces: seven nulls fill entries 1 to 7, and
    // entry 8 is a list whose first element holds the detected language. The last bracket closes
    // the outer array that each body opens.
    const std::string nine = R"(,null,null,null,null,null,null,null,[["fr"],null,[0.9]]])";
    for (const Case& one : std::vector<Case>{
             {"two pieces joined", "", R"([[["Good ","Bon",null,null,10],["day","jour",null,null,3]])" + nine,
              "Good day", "fr"},
             {"a short piece is skipped", "", R"([[["Hello","Salut",null,null,10],["x","y"]])" + nine, "Hello", "fr"},
             {"a null piece is skipped", "", R"([[[null,"",null,null,1],["Hi","Salut",null,null,1]])" + nine, "Hi",
              "fr"},
             {"eight entries", "", R"([[["Hi","Salut",null,null,1]],null,"fr",null,null,null,null,null])", "Hi",
              "unknown"},
             {"entry 8 not a list", "auto", R"([[["Hi","Salut",null,null,1]],null,null,null,null,null,null,null,"fr"])",
              "Hi", "unknown"},
             {"entry 8 empty", "", R"([[["Hi","Salut",null,null,1]],null,null,null,null,null,null,null,[]])", "Hi",
              std::nullopt},
             {"asked language kept", "de", R"([[["Hi","Hallo",null,null,1]],null,"de"])", "Hi", "de"},
             {"nothing qualifies", "de", R"([[["x"]]])", "", "de"},
         }) {
        SCOPED_TRACE(one.name);
        // An asked language wins over detection, while "" and "auto" both leave it to entry 8. The
        // "fr" at entry 2 in the case of eight entries is not used.
        const std::optional<CSTranslateRsp> answer =
            WebTranslation::OnRequestFinished(Question("Salut", one.source, "en"), Ok(one.body));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->request_uuid, "q-1");
        EXPECT_EQ(answer->text_original, "Salut");
        EXPECT_EQ(answer->target_language, "en");
        EXPECT_EQ(answer->text_translated, one.translation);
        EXPECT_EQ(answer->source_language, one.language);
    }
    // The key must be present with a null value, since at() throws when it is missing.
    EXPECT_EQ(Engine::Json::Write(
                  *WebTranslation::OnRequestFinished(
                      Question("Hi", ""), Ok(R"([[["Hi","Hi",null,null,1]],null,null,null,null,null,null,null,[]])")))
                  .at("source_language"),
              boost::json::value(nullptr))
        << "no detected language goes out as null";
}

TEST(WebTranslationTest, AFailedOrUnreadableAnswerGetsTheServerNothing) {
    // The status alone rules out the 500, whose body is valid JSON; the last two have status 200
    // and fail on their bodies.
    for (const Platform::Http::Response& response : std::vector<Platform::Http::Response>{
             {.status = 0, .body = "", .headers = {}, .error = "refused"},
             {.status = 500, .body = "[]", .headers = {}, .error = ""},
             Ok(""),
             Ok("<html>"),
         }) {
        SCOPED_TRACE(response.status);
        EXPECT_FALSE(WebTranslation::OnRequestFinished(Question("Hi", ""), response));
    }
}

}  // namespace
}  // namespace Net::Translate
