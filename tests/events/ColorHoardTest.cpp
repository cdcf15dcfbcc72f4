/*
 * Checks the rules of the stage ladder event: how the ladder is built from configuration or
 * assets, how pieces counted in a run climb it, what a payout contains and what the home bar,
 * retry card and popup show. The ladder object and the fields of ColorHoardCache are shared by the
 * whole process, so the fixture resets the ladder and cases set the cache fields they depend on.
 * Configuration goes in before the build, and a case that wants a second ladder resets before
 * building again. Stages count from 0 in the data and from 1 on the popup's rows.
 */
#include "app/Register.h"
#include "app/Settings.h"
#include "board/level/LevelNotices.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "events/hoard/ColorHoardCache.h"
#include "events/hoard/ColorHoardCounter.h"
#include "events/hoard/ColorHoardHomeBar.h"
#include "events/hoard/ColorHoardHomeManager.h"
#include "events/hoard/ColorHoardPopUp.h"
#include "events/hoard/ColorHoardStageManifest.h"
#include "events/hoard/IColorHoardService.h"
#include "framework/popups/PopUp.h"
#include "framework/resources/Resource.h"
#include "net/NetFixture.h"
#include "net/config/ConfigResponse.h"
#include "net/config/VConfigRepo.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"
#include "session/confirm/ConfirmRetryController.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Event::ColorHoard {
namespace {

using ::testing::ElementsAre;
using Veltra::VeltraCore::Scripts::RemoteConfig::ConfigResponse;
using Veltra::VeltraCore::Scripts::RemoteConfig::VConfigRepo;

/// The ladder built as at the start of a process, on the configuration given.
class ColorHoardTest : public Net::NetTest {
protected:
    // The asset index has to be filled before a ladder is built, because the stages come from an
    // asset when no usable remote ladder is configured. The reset is needed because Default()
    // hands the same object to one test after another.
    void SetUp() override {
        NetTest::SetUp();
        Engine::Assets::Index(Engine::Assets::DefaultFolders());
        ColorHoardStageManifest::Default().ResetForTest();
    }

    // The argument is pasted into the response as JSON text, so it must be a complete object, if
    // only {}. A remote ladder inside it is itself a string of JSON and needs its quotes escaped.
    static void Configure(const std::string& configs) {
        VConfigRepo::Save(ConfigResponse::Parse(R"({"configs": )" + configs + "}"));
    }

    // The ladder is delivered through a callback, so the helper runs the engine until stage 0 has
    // been answered. The stage passed in is ignored, so a null answer ends the wait as well.
    // Waiting before the return also matters because the callback writes to a local flag. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    static ColorHoardStageManifest& Build() {
        ColorHoardStageManifest& ladder = ColorHoardStageManifest::Default();
        bool built = false;
        ladder.GetAsync(0, [&](const ColorHoardStageData*) { built = true; });
        EXPECT_TRUE(RunUntil([&] { return built; }));
        return ladder;
    }

    // The enum is turned into ints so it can be matched with the plain index used in
    // configuration. Each() also accepts an empty list, so these colours prove nothing about the
    // number of stages.
    static std::vector<int> Colors(const ColorHoardStageManifest& ladder) {
        std::vector<int> colors;
        for (const ColorHoardStageData* stage : ladder.All()) {
            colors.push_back(static_cast<int>(stage->color));
        }
        return colors;
    }
};

TEST_F(ColorHoardTest, TheBuiltInLadderHasFifteenStagesInTheEventColourPickedOnceAndKept) {
    Configure("{}");
    ColorHoardStageManifest& ladder = Build();
    ASSERT_EQ(ladder.TotalStage(), 15);
    // Valid indices run from 0 to 14, so 15 is the first one outside and gives null instead of
    // failing.
    EXPECT_EQ(ladder.Get(15), nullptr);
    EXPECT_EQ(ladder.Get(0)->requirement, 30);
    EXPECT_EQ(ladder.Get(14)->requirement, 7700);
    EXPECT_EQ(ladder.Get(6)->reward->ToText(), "15");
    EXPECT_NE(dynamic_cast<const Reward::InfHeartGift*>(ladder.Get(6)->reward.get()), nullptr);
    // With nothing configured the colour can be any index from 1 to 6, so the test reads back the
    // one picked and compares the stages with that.
    const int color = ladder.RequiredColorIndex();
    EXPECT_GE(color, 1);
    EXPECT_LE(color, 6);
    EXPECT_THAT(Colors(ladder), ::testing::Each(color));
    // The next start takes the stored colour.
    ladder.ResetForTest();
    EXPECT_THAT(Colors(Build()), ::testing::Each(color));
}

// Three sources disagree here: 4 configured, 2 stored and 5 from the server. The configured 4 wins
// and also becomes the required index. Once the configuration is empty the server's 5 wins,
// although a colour has been stored. The server's value is set again after the reset, so the
// second half does not rely on the reset keeping it.
TEST_F(ColorHoardTest, TheConfiguredColourWinsOverTheServersAndTheStoredOne) {
    Configure(R"({"colorHoardColorIndex": 4})");
    ColorHoardStageManifest::Default().SetRequiredColorIndex(2);
    ColorHoardStageManifest::Default().ServerRequiredColorIndex = 5;
    ColorHoardStageManifest& ladder = Build();
    EXPECT_THAT(Colors(ladder), ::testing::Each(4));
    EXPECT_EQ(ladder.RequiredColorIndex(), 4);
    ladder.ResetForTest();
    Configure("{}");
    ladder.ServerRequiredColorIndex = 5;
    EXPECT_THAT(Colors(Build()), ::testing::Each(5));
}

TEST_F(ColorHoardTest, ARewardIsMadeOnlyOfTheSixKindsAStagePaysAndOnlyItsKindIsRead) {
    // The reward object carries an amount of 99 and the row a RewardAmount of 3. The text "3"
    // shows that only the type is taken from the object and the quantity comes from the row.
    const auto swap = ColorHoardStageManifest::ParseLadder(
        R"([{"stage": 0, "color": 3, "requirement": 10,
             "reward": {"$type": "Tavimo.Runtime.Reward.SwapGift, Tavimo.Runtime", "amount": 99}, "RewardAmount": 3}])");
    ASSERT_TRUE(swap);
    ASSERT_EQ(swap->size(), 1u);
    EXPECT_NE(dynamic_cast<const Reward::SwapGift*>((*swap)[0].reward.get()), nullptr);
    EXPECT_EQ((*swap)[0].reward->ToText(), "3");
    // Each input breaks one thing: a gift type that stages do not pay, an unknown type, no reward,
    // no requirement, an object where a list is expected, and cut-off JSON. One bad row rejects
    // the whole ladder, not just that row.
    for (
        const char* bad : {
            R"([{"stage": 0, "color": 1, "requirement": 10, "reward": {"$type": "Tavimo.Runtime.Reward.AddHeartGift, Tavimo.Runtime"}, "RewardAmount": 5}])",
            R"([{"stage": 0, "color": 1, "requirement": 10, "reward": {"$type": "Engine.AnyRecord, Tavimo.Runtime"}, "RewardAmount": 5}])",
            R"([{"stage": 0, "color": 1, "requirement": 10, "RewardAmount": 5}])",
            R"([{"stage": 0, "color": 1, "reward": {"$type": "CoinGift, Tavimo.Runtime"}, "RewardAmount": 5}])",
            R"({"stage": 0})",
            "[{",
        }) {
        EXPECT_FALSE(ColorHoardStageManifest::ParseLadder(bad)) << bad;
    }
}

TEST_F(ColorHoardTest, ARemoteLadderThatDoesNotParseLeavesTheAssetsLadder) {
    Configure(R"({"colorHoardConfig": "[{\"stage\": 0, \"reward\": {\"$type\": \"System.Diagnostics.Process\"}}]"})");
    ColorHoardStageManifest& ladder = Build();
    EXPECT_EQ(ladder.TotalStage(), 15);
    // One valid row is enough to replace all fifteen built-in stages; the two ladders are not
    // merged.
    Configure(
        R"({"colorHoardConfig": "[{\"stage\": 0, \"color\": 1, \"requirement\": 5, \"reward\": {\"$type\": \"CoinGift, Tavimo.Runtime\"}, \"RewardAmount\": 7}]"})");
    ladder.ResetForTest();
    Build();
    ASSERT_EQ(ladder.TotalStage(), 1);
    EXPECT_EQ(ladder.Get(0)->requirement, 5);
}

TEST_F(ColorHoardTest, TheCounterClimbsOneStageARunOfTheEventColourAndNeverPastAFullLastStage) {
    Configure("{}");
    const HexColor color = Build().Get(0)->color;
    // The event colour is picked at random, so the colour that must not count is chosen to differ
    // from it in either case.
    const HexColor other = color == HexColor::RED ? HexColor::BLUE : HexColor::RED;
    // The counter starts from the cached pair, so the cache is filled before the component is
    // added.
    ColorHoardCache::currentStage = 0;
    ColorHoardCache::currentScore = 25;
    auto& counter = Engine::Scene::Create("Level").AddComponent<ColorHoardCounter>();
    counter.Count(other, 10);
    EXPECT_EQ(std::pair(counter.CurrentStage(), counter.CurrentScore()), std::pair(0, 25));
    // Stage 0 needs 30 pieces: 25 + 10 = 35 completes it and carries 5 into stage 1.
    counter.Count(color, 10);
    EXPECT_EQ(std::pair(counter.CurrentStage(), counter.CurrentScore()), std::pair(1, 5));
    // A surplus past the next stage waits for the next run.
    counter.Count(color, 100);
    // The score is now 5 + 100 = 105. Stage 1 takes 40 of it and 65 is left in stage 2, as one
    // call climbs one stage at most.
    EXPECT_EQ(std::pair(counter.CurrentStage(), counter.CurrentScore()), std::pair(2, 65));

    ColorHoardCache::currentStage = 14;
    ColorHoardCache::currentScore = 7690;
    // The counter keeps its own pair, so new cache values reach it only through this call. The
    // last stage needs 7700, so 7690 + 20 is cut to 7700 and the stage stays at 14.
    counter.ResetFromCache();
    counter.Count(color, 20);
    EXPECT_EQ(std::pair(counter.CurrentStage(), counter.CurrentScore()), std::pair(14, 7700));
}

TEST_F(ColorHoardTest, ALossDropsThePlaysPiecesARevivesBringsThemBackAndAWinReportsThem) {
    Configure("{}");
    const HexColor color = Build().Get(0)->color;
    ColorHoardCache::isEventExist = true;
    ColorHoardCache::currentStage = 0;
    ColorHoardCache::currentScore = 0;
    auto& counter = Engine::Scene::Create("Level").AddComponent<ColorHoardCounter>();
    counter.Count(color, 12);
    // The loss returns the counter to the cached score of 0, but the 12 pieces of this play are
    // remembered, since a revive has to restore them. Only the win writes them to the cache.
    LevelNotices::Lost();
    EXPECT_EQ(counter.CurrentScore(), 0);
    LevelNotices::Revived(true);
    EXPECT_EQ(counter.CurrentScore(), 12);
    LevelNotices::Won();
    EXPECT_EQ(ColorHoardCache::currentScore, 12);
    // The offline service took the new pair.
    std::optional<ColorHoardDataSignal> data;
    Brackwell::Runtime::Service<IColorHoardService>::Impl().GetData([&](const ColorHoardDataSignal& d) { data = d; });
    ASSERT_TRUE(data);
    EXPECT_EQ(data->currentScore, 12);
    // Before any progress answer nothing is reported.
    ColorHoardCache::isEventExist = false;
    // The counter may still count these 3 pieces, but with the event flag off the win leaves the
    // cache at 12.
    counter.Count(color, 3);
    LevelNotices::Won();
    EXPECT_EQ(ColorHoardCache::currentScore, 12);
}

TEST_F(ColorHoardTest, ThePayoutTakesTheStagesPassedSinceTheLastAndNeverOneTheLastPairShowsComplete) {
    Configure("{}");
    Build();
    struct Case {
        ColorHoardDataSignal data;
        std::vector<std::string> rewards;
        std::vector<int> cleared;
    };
    // From stage 2 to stage 4, stages 2 and 3 are paid and reported as cleared. The last stage has
    // no successor, so it is paid once its score reaches 7700 and never appears among the cleared.
    // In the final case stage 13 was already full at 5200 in the previous pair, so only the last
    // stage's 5,000 is paid.
    for (const Case& c : {
             Case{{.currentStage = 4, .currentScore = 35, .lastStage = 2, .lastScore = 10}, {"1", "200"}, {2, 3}},
             Case{{.currentStage = 2, .currentScore = 0, .lastStage = 0, .lastScore = 0}, {"100", "1"}, {0, 1}},
             Case{{.currentStage = 14, .currentScore = 7700, .lastStage = 14, .lastScore = 7700}, {}, {}},
             Case{{.currentStage = 14, .currentScore = 7700, .lastStage = 14, .lastScore = 7000}, {"5,000"}, {}},
             Case{{.currentStage = 14, .currentScore = 7700, .lastStage = 13, .lastScore = 5200}, {"5,000"}, {}},
         }) {
        const auto payout = ColorHoardPayout::Of(c.data);
        ASSERT_TRUE(payout);
        std::vector<std::string> rewards;
        for (const auto& gift : payout->rewards) {
            rewards.push_back(gift->ToText());
        }
        EXPECT_EQ(rewards, c.rewards) << c.data.lastStage << "/" << c.data.lastScore;
        EXPECT_EQ(payout->clearedStages, c.cleared);
    }
    // Stage 15 lies outside the ladder, so there is no payout at all, which differs from a payout
    // with no rewards.
    EXPECT_FALSE(ColorHoardPayout::Of({.currentStage = 15, .lastStage = 14}));
}

TEST_F(ColorHoardTest, TheClimbCountsThePiecesSinceTheLastPayoutAndPlaysOnlyForProgress) {
    Configure("{}");
    Build();
    EXPECT_EQ(
        ColorHoardAddingEffect::PiecesAdded({.currentStage = 3, .currentScore = 80, .lastStage = 3, .lastScore = 50}),
        30);
    // Stages 3 and 4 need 225 pieces together. 50 were already there, so 175 were added to pass
    // both, and the 20 in stage 5 make 195.
    EXPECT_EQ(
        ColorHoardAddingEffect::PiecesAdded({.currentStage = 5, .currentScore = 20, .lastStage = 3, .lastScore = 50}),
        195);
    EXPECT_TRUE(
        ColorHoardHomeBar::HasProgress({.currentStage = 3, .currentScore = 80, .lastStage = 3, .lastScore = 50}));
    EXPECT_TRUE(
        ColorHoardHomeBar::HasProgress({.currentStage = 4, .currentScore = 0, .lastStage = 3, .lastScore = 50}));
    EXPECT_FALSE(
        ColorHoardHomeBar::HasProgress({.currentStage = 3, .currentScore = 50, .lastStage = 3, .lastScore = 50}));
    // The stage is compared before the score: 90 points in stage 2 are still behind stage 3 with
    // none.
    EXPECT_FALSE(
        ColorHoardHomeBar::HasProgress({.currentStage = 2, .currentScore = 90, .lastStage = 3, .lastScore = 0}));
}

TEST_F(ColorHoardTest, TheOfflineDefaultPaysItsFirstTwoStagesUntilItIsClaimedAndTheCheckStoresTheServersColour) {
    auto& service = Brackwell::Runtime::Service<IColorHoardService>::Impl();
    std::optional<ColorHoardDataSignal> data;
    service.GetData([&](const ColorHoardDataSignal& d) { data = d; });
    ASSERT_TRUE(data);
    EXPECT_EQ(std::tuple(data->lastStage, data->lastScore, data->currentStage, data->currentScore),
              std::tuple(0, 0, 2, 0));
    // Claiming moves the last pair up to the current one, so the same stages are not paid again.
    service.Claim();
    service.GetData([&](const ColorHoardDataSignal& d) { data = d; });
    EXPECT_EQ(data->lastStage, 2);

    ScColorHoardCheckEvent answer;
    // The colour is stored even though this answer says that no event exists.
    answer.FromJson(Engine::Json::Parse(R"({"event_exist": false, "event_color": 6})"));
    answer.OnData();
    EXPECT_EQ(ColorHoardStageManifest::Default().ServerRequiredColorIndex, 6);
}

TEST_F(ColorHoardTest, TheRetryCardAppliesOnceProgressIsHeardOfAndShowsTheColourOfTheStageInPlay) {
    RegisterEverything(Settings{});
    Configure(R"({"colorHoardColorIndex": 4})");
    Build();
    // A lambda, so the list is worked out afresh after the cache changes.
    const auto cards = [] { return ConfirmRetryConfig::LoadDefault().GetValidConfirmContentPrefabs(); };
    EXPECT_THAT(cards(), ::testing::Not(::testing::Contains("confirm-card-hoard")));
    ColorHoardCache::isEventExist = true;
    ColorHoardCache::currentStage = 3;
    EXPECT_THAT(cards(), ::testing::Contains("confirm-card-hoard"));
    Engine::Object& card = Engine::Templates::Instantiate(std::string_view("confirm-card-hoard"));
    Frame();
    const auto* icon = card.Find("Icon")->GetComponent<Engine::UI::Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->SpriteKey(), ColorHoardHexIconManifest::Default()->Get(HexColor::BLUE));
}

TEST_F(ColorHoardTest, TheLadderPopupHoldsEveryStageAndOpensOnTheStageInPlay) {
    RegisterEverything(Settings{});
    Build();
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<ColorHoardPopUp>();
    ASSERT_NE(popup, nullptr);
    // Setup comes before the show so that the popup has its pair when it opens. The two seconds
    // after the block is lifted give the list time to settle on its stage.
    popup->Setup({.currentStage = 7, .currentScore = 6, .lastStage = 7, .lastScore = 6});
    Brackwell::Runtime::DoShow(*popup);
    ASSERT_TRUE(RunUntil([] { return Brackwell::Runtime::PopUp::BlockCount() == 0; }));
    RunFor(std::chrono::seconds(2));
    std::vector<int> shown;
    for (const auto* row : popup->GetObject().GetComponentsInChildren<ColorHoardStageElement>()) {
        const ColorHoardStageInfo& info = row->ParticipantInfo();
        shown.push_back(info.stage);
        // Row numbers start at 1. With index 7 in play, rows 1 to 7 are complete and row 8 is
        // unlocked but unfinished.
        EXPECT_EQ(info.isCompleted, info.stage <= 7) << info.stage;
        EXPECT_EQ(info.isUnlocked, info.stage <= 8) << info.stage;
    }
    // The rows in view are those around the stage in play, the eighth, far from the ladder's foot.
    EXPECT_THAT(shown, ::testing::Contains(8));
    EXPECT_THAT(shown, ::testing::Not(::testing::Contains(1)));
    auto* board = popup->GetObject().GetComponentInChildren<ColorHoardStageBoard>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->CurrentState(), 7);

    // The whole ladder is there to scroll through: its top and its foot come into view.
    const auto inView = [&](int stage) {
        for (const auto* row : popup->GetObject().GetComponentsInChildren<ColorHoardStageElement>()) {
            if (row->ParticipantInfo().stage == stage) {
                return true;
            }
        }
        return false;
    };
    // ScrollToStage takes an index from 0, so 14 brings row 15 into view and 0 brings row 1.
    board->ScrollToStage(14, 0);
    Frames(3);
    EXPECT_TRUE(inView(15));
    board->ScrollToStage(0, 0);
    Frames(3);
    EXPECT_TRUE(inView(1));
}

TEST(ColorHoardBorder, AFaceIsTheRimsHueAtHalfItsSaturation) {
    const Engine::Color red = Engine::Color::Hex(0xFF0000);
    // Pure red has full saturation. Halving it while the brightness stays at 1 lifts green and
    // blue from 0 to 0.5 and leaves red alone.
    const Engine::Color face = ColorHoardHomeBarBorder::HalfSaturated(red);
    EXPECT_FLOAT_EQ(face.r, 1);
    EXPECT_FLOAT_EQ(face.g, 0.5f);
    EXPECT_FLOAT_EQ(face.b, 0.5f);
}

}  // namespace
}  // namespace Tavimo::Runtime::Event::ColorHoard
