/*
 * Checks what the server is told about levels: the answer to a preview request, the status reports
 * when a level ends or is revived, and the storing of a rating it sends. The fixture opens a real
 * session over a recording channel, so a test calls a message handler or a game event directly and
 * then reads the sent events back through Replies. Pictures are drawn in a headless graphics
 * context lent to the world. Where no such context can be made, every test of the fixture is
 * skipped, also those that draw nothing.
 */
#include "BoardFixture.h"
#include "board/level/LevelSource.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"
#include "engine/world/World.h"
#include "framework/sdk/store/VDataPool.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "net/reports/LevelReports.h"
#include "net/session/VSession.h"
#include "session/design/LevelPreview.h"
#include "session/design/TavimoScreenshotLevelController.h"
#include "session/revive/ReviveController.h"
#include "session/winlose/FirstTryWinCounter.h"
#include "session/winlose/WinLoseManager.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime {
namespace {

using Veltra::Mosswork::VeltraLevelController;

/// What the server hears of levels, over a recording session; previews are drawn with a real renderer.
class ServerReportsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        try {
            context = std::make_unique<Engine::Render::HeadlessContext>();
        } catch (const std::exception& failure) {
            // The skip leaves SetUp here and the test body does not run, but gtest still calls
            // TearDown, which therefore has to cope with a null session, renderer and context.
            GTEST_SKIP() << failure.what();
        }
        renderer = std::make_unique<Engine::Render::Renderer>();
        // The world gets a plain pointer while the fixture keeps ownership, so TearDown has to
        // withdraw it before the renderer is destroyed.
        Engine::World::LendRenderer(renderer.get());
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        auto owned = std::make_unique<Net::RecordingChannel>();
        // Read the pointer before the move, which leaves owned null. From then on the channel
        // belongs to the session and may be used only while that lives.
        channel = owned.get();
        session = std::make_shared<Net::VSession>(std::move(owned));
        session->AddListener(std::make_shared<Net::NetListener>());
        session->NewSession();
    }

    // The order matters: the network and session go first, then the board's world while it can
    // still reach its renderer, then the loan of the renderer, and the context last.
    void TearDown() override {
        Net::NetMonobehavior::Shutdown();
        session.reset();
        BoardFixture::TearDown();
        Engine::World::LendRenderer(nullptr);
        // What the world made on the GPU belongs to this test's context.
        if (context) {
            // Has to come before context.reset(), since GPU objects can only be released while
            // their context exists. After a skipped set-up there is no context and nothing to
            // release.
            Engine::World::ReleaseWorldGpu();
        }
        renderer.reset();
        context.reset();
    }

    /// Built-in level `number` in level-file form.
    static std::string LevelText(int number) {
        // The Id is overwritten with the number, so the text names its level whatever Id the
        // conversion gave.
        Level::Server server = Level::Server::From(*LoadLevelAssetFromAddressable::LoadBuiltIn(number));
        server.Id = std::to_string(number);
        return WriteLevelFile(server);
    }

    // The pointers lead into channel->sent. Call this again after anything more has been sent
    // instead of keeping an earlier result.
    std::vector<const Net::RecordingChannel::Sent*> Replies(std::string_view event = "cs_level_preview_rsp") const {
        std::vector<const Net::RecordingChannel::Sent*> replies;
        for (const auto& sent : channel->sent) {
            if (sent.event == event) {
                replies.push_back(&sent);
            }
        }
        return replies;
    }

    /// The builder, with the materials and light of the level scene.
    static Screenshot::TavimoScreenshotLevelController& MakeBuilder() {
        Engine::Templates::Instantiate(Engine::Json::Parse(R"({"name": "Materials", "components": [
            {"$type": "MaterialSet", "library": "pieces"}, {"$type": "MaterialSet", "library": "play"},
            {"$type": "Light"}]})"));
        Engine::Object& holder = Engine::Scene::Create("Previews");
        auto& builder = holder.AddComponent<Screenshot::TavimoScreenshotLevelController>();
        // One frame passes before the builder is handed out, so the new components are not used in
        // the frame that made them.
        Frames(1);
        return builder;
    }

    // Members are destroyed in reverse order, so even without TearDown the session goes before the
    // renderer and the renderer before the context.
    std::unique_ptr<Engine::Render::HeadlessContext> context;
    std::unique_ptr<Engine::Render::Renderer> renderer;
    std::shared_ptr<Net::VSession> session;
    Net::RecordingChannel* channel = nullptr;
};

TEST_F(ServerReportsTest, AnswersWithTheLevelTextAndAPictureOfTheBoard) {
    MakeBuilder();
    const std::string text = LevelText(2);
    Veltra::Mosswork::SCGetLevelPreview request;
    request.level_data = text;
    // Called by hand as if the message had just arrived. No frame runs before the replies are
    // read, so the answer has to be sent within this call.
    request.OnData();

    const auto replies = Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->json.at("level_data").as_string(), text);
    const boost::json::array& image = replies[0]->json.at("image").as_array();
    // A JPEG starts with its start-of-image marker and ends with its end marker.
    ASSERT_GT(image.size(), 4u);
    EXPECT_EQ(image[0].to_number<int>(), 0xFF);
    EXPECT_EQ(image[1].to_number<int>(), 0xD8);
    EXPECT_EQ(image[image.size() - 2].to_number<int>(), 0xFF);
    EXPECT_EQ(image[image.size() - 1].to_number<int>(), 0xD9);

    // Nothing of the preview outlives it, and each is built further to the right.
    EXPECT_FALSE(Engine::Scene::Find<BoardEntity>(true));
    request.OnData();
    EXPECT_EQ(Replies().size(), 2u);
    // Two requests give exactly 2 only if the count stood at 0 when the test began.
    EXPECT_EQ(VeltraLevelController::Instance().ScreenShotTime(), 2);
}

TEST_F(ServerReportsTest, ThePictureShowsTheBoard) {
    MakeBuilder();
    auto& builder = *Engine::Scene::Find<Screenshot::TavimoScreenshotLevelController>();
    // Level 8 is drawn by hand and fills its middle, so the picture's middle is a tile whatever the other levels are.
    Engine::Object& board = builder.CreatePrefab(LevelText(8));
    // The camera is set up from the controller's own constants, so a change to its position, pitch
    // or size is tested here too.
    Engine::Object& holder = Engine::Scene::Create("Camera");
    holder.GetTransform().SetPosition(VeltraLevelController::CAMERA_POSITION);
    holder.GetTransform().SetEulerAngles({VeltraLevelController::CAMERA_PITCH_DEGREES, 0, 0});
    auto& camera = holder.AddComponent<Engine::World::Camera>();
    camera.size = VeltraLevelController::CAMERA_SIZE;
    camera.targetSize = {300, 300};
    // Black adds nothing to the channel sums below, so a sum above 0.3 in the middle has to come
    // from something drawn.
    camera.clearColor = Engine::Color::Hex(0x000000);
    board.SetParent(&holder);

    const Engine::Render::Image picture = Engine::World::RenderToImage(camera);
    ASSERT_EQ(picture.Size(), Engine::Vector2Int(300, 300));
    // The tiles fill the middle of the picture; the corners show the clear colour.
    EXPECT_GT(picture.Pixel(150, 150).r + picture.Pixel(150, 150).g + picture.Pixel(150, 150).b, 0.3f);
    EXPECT_LT(picture.Pixel(2, 2).r + picture.Pixel(2, 2).g + picture.Pixel(2, 2).b, 0.05f);
}

// Two quiet failures that differ in what they report: a missing builder is no error, while a text
// that is no level logs exactly one. Neither sends a reply.
TEST_F(ServerReportsTest, SendsNothingWithoutABuilderOrForATextThatIsNoLevel) {
    VeltraLevelController::Instance().ScreenShot(LevelText(2));
    EXPECT_THAT(Replies(), testing::IsEmpty());
    EXPECT_THAT(errors, testing::IsEmpty());

    MakeBuilder();
    VeltraLevelController::Instance().ScreenShot(R"({"Id": "x"})");
    EXPECT_THAT(Replies(), testing::IsEmpty());
    // Has to be an ASSERT, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::StartsWith("ERR AT SCREEN SHOT "));
    // The failed picture must not leave its camera in the scene.
    EXPECT_FALSE(Engine::Scene::Find<Engine::World::Camera>(true));
}

TEST_F(ServerReportsTest, EachLevelEndNamesTheLevelItEnded) {
    Engine::Scene::Create("Reports").AddComponent<FirstTryWinCounter>();
    Database::SetLevel(34);
    WinLoseManager::OnWin();
    WinLoseManager::OnLose();
    UI::ReviveController::OnRevive(true);
    UI::ReviveController::OnMoreMoves(false);

    std::vector<std::pair<int64_t, int64_t>> reports;
    for (const auto* sent : Replies("cs_status_level")) {
        reports.emplace_back(sent->json.at("level").as_int64(), sent->json.at("status").as_int64());
    }
    // A win reports 1 and a loss 0. Both revive calls report 2, whether they were passed true or
    // false. ElementsAre also fixes the order and rules out extra reports.
    EXPECT_THAT(reports, testing::ElementsAre(std::pair{34, 1}, std::pair{34, 0}, std::pair{34, 2}, std::pair{34, 2}));
}

TEST_F(ServerReportsTest, TheEloRatingIsKeptForAnalytics) {
    ::SCEloInfo rating;
    rating.elo = 1312;
    rating.OnData();
    // The 0 is the value offered for a missing key, so a handler that stored nothing would show up
    // as 0 instead of 1312.
    EXPECT_EQ(Veltra::VeltraCore::Scripts::Repositories::VDataPool::Instance().GetOrSet(
                  Veltra::Mosswork::UserData::Data::UserDataManager::F_ELO_TO_SERVER, 0),
              1312);
}

}  // namespace
}  // namespace Tavimo::Runtime
