/*
 * Checks how ranks turn into gifts and how the rewards of an ended event are paid, claimed and
 * shown. The table tests join rows of ranks with a gift text and look up single ranks. The claim
 * tests feed a server message to a home scene and read the stored amounts, the messages noted by a
 * recording channel and the popup. Payment and claim happen while the message is handled and the
 * popups follow over later frames, so the tests check amounts before they step any frame. An event
 * is told apart by its end time, which lets the same event arrive twice without paying twice.
 */
#include "app/Register.h"
#include "app/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "events/tribe/TribeBattleCheckClaimRewards.h"
#include "events/tribe/TribeBattleMessages.h"
#include "events/tribe/TribeBattleService.h"
#include "events/tribe/TribeRewardManifest.h"
#include "events/tribe/lobby/TribeBattleBoard.h"
#include "events/tribe/lobby/TribeRewardPreview.h"
#include "framework/popups/PopUp.h"
#include "framework/resources/Resource.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/gifts/GiftConfigUtility.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Event::TribeBattle {
namespace {

using namespace CSSC;

// A null row and a row without gifts both give an empty list, so tests that must tell them apart
// check the pointer as well. The texts hold the amount only, not the kind: "2swap" reads "2".
std::vector<std::string> Texts(const TribeRewardData* row) {
    std::vector<std::string> texts;
    if (row) {
        for (const auto& gift : row->gifts) {
            texts.push_back(gift->ToText());
        }
    }
    return texts;
}

// Ranks count from 1 and icons from 0, so rank 2 carries "icon-1". The gift text has one part per
// rank, split by ";", with the gifts of a part split by ",".
TribeRewardManifest TribeTable(int rows, std::string config) {
    TribeRewardManifest manifest;
    for (int row = 0; row < rows; ++row) {
        manifest.rewardArray.push_back({.rank = row + 1, .iconSprite = "icon-" + std::to_string(row)});
    }
    manifest.rewardConfig = std::move(config);
    return manifest;
}

// Each pair is the lowest and highest rank of a tier, both included. The order of the pairs
// matters, as the parts of the gift text are matched to them by position.
TribeMemberRewardManifest MemberTable(std::vector<std::pair<int, int>> ranges, std::string config) {
    TribeMemberRewardManifest manifest;
    for (const auto& [low, high] : ranges) {
        TribeMemberRewardData row;
        row.memberRankMin = low;
        row.memberRankMax = high;
        manifest.rewardArray.push_back(row);
    }
    manifest.rewardConfig = std::move(config);
    return manifest;
}

TEST(TribeRewardTables, RanksAndTiersTakeTheConfiguredGiftsAndTheAssetsIconsAndRanges) {
    // The defaults, as the game ships them.
    Engine::Assets::Index(Engine::Assets::DefaultFolders());
    auto& shipped = TribeRewardManifest::Default();
    ASSERT_EQ(shipped.rewardArray.size(), 5u);
    EXPECT_THAT(Texts(shipped.Get(1)), testing::ElementsAre("2,500", "3", "3", "3"));
    EXPECT_EQ(shipped.Get(1)->iconSprite, shipped.rewardArray[0].iconSprite);
    EXPECT_THAT(Texts(shipped.Get(5)), testing::ElementsAre("500"));
    // Five rows are shipped, so rank 6 has no row at all, which callers see as null.
    EXPECT_EQ(shipped.Get(6), nullptr);
    auto& tiers = TribeMemberRewardManifest::Default();
    EXPECT_THAT(Texts(tiers.Get(1)), testing::ElementsAre("4"));
    EXPECT_EQ(tiers.Get(0), nullptr);
    // One past the highest rank of the last tier; like rank 0 it belongs to no tier.
    EXPECT_EQ(tiers.Get(tiers.rewardArray.back().memberRankMax + 1), nullptr);

    // A trailing ";" is one more rank that pays nothing; a rank beyond the asset's rows is left out, as is an item
    // that names no gift.
    auto trailing = TribeTable(6, "100coin;200coin;");
    EXPECT_THAT(Texts(trailing.Get(3)), testing::IsEmpty());
    EXPECT_NE(trailing.Get(3), nullptr);
    // The shorter of the two sides sets the number of ranks: six rows and three parts give three
    // ranks here, two rows and four parts give two below.
    EXPECT_EQ(trailing.Get(4), nullptr);
    auto beyond = TribeTable(2, "100coin;2swap,1undo;300coin;400coin");
    EXPECT_THAT(Texts(beyond.Get(2)), testing::ElementsAre("2", "1"));
    EXPECT_EQ(beyond.Get(3), nullptr);
    EXPECT_EQ(beyond.Get(2)->iconSprite, "icon-1");

    auto members = MemberTable({{1, 1}, {2, 5}, {6, 20}}, "1swap;2bogus,2hammer;3refresh;9coin");
    // Ranks 2 and 4 both lie in the range 2 to 5, so both give the very same row, not equal
    // copies.
    EXPECT_EQ(members.Get(4), members.Get(2)) << "rank 4 is in the second tier";
    EXPECT_THAT(Texts(members.Get(4)), testing::ElementsAre("2")) << "the unknown key is left out";
    EXPECT_THAT(Texts(members.Get(20)), testing::ElementsAre("3"));
    EXPECT_EQ(members.Get(21), nullptr);
    // Three ranges against four parts: "9coin" has no range to go with and is dropped.
    EXPECT_EQ(members.RewardArrayConfig().size(), 3u) << "no fourth tier without a range";
}

/// The home screen's claim over a recording session that is logged in, with every template to hand.
class TribeClaimTest : public Net::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Engine::InstallTweens();
        Engine::Assets::Index(Engine::Assets::DefaultFolders());
        // Component types must be registered before the first template is built, because templates
        // name their components by type.
        RegisterEverything(Settings{});
        // Login is known in two places, the sender's check and the user data's flag, and both are
        // set to logged in.
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        Net::NetMonobehavior::Configure("127.0.0.1", 1, false);
        Veltra::Mosswork::UserData::Data::UserDataManager::Instance().SetLoginSuccess(true);
        // The call also fills in `channel`, the recorder that Sent reads. The fixture keeps the
        // session for the whole test and lets it go before the base tears down.
        session = ActiveSession(channel);
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
        home = &Engine::Scene::Create("Home");
        // The service is added before the claim component, the same order in which the test of a
        // lost claim builds its second home.
        home->AddComponent<Service::TribeBattleService>();
        claim = &home->AddComponent<TribeBattleCheckClaimRewards>();
        Frame();
    }

    void TearDown() override {
        session.reset();
        NetTest::TearDown();
    }

    // Counts over the whole test, since the list is never emptied. That is why the expected
    // numbers climb from 1 to 3 rather than start again with each event.
    int Sent(std::string_view event) const {
        return static_cast<int>(std::count_if(channel->sent.begin(), channel->sent.end(),
                                              [&](const auto& sent) { return sent.event == event; }));
    }

    /// An ended event's check answer: tribe 2nd, the player 1st, nothing claimed yet.
    static void EndedEventArrives(int endDay = 11) {
        // The end day is what makes an event a different one: two calls with day 11 are the same
        // event offered twice, day 18 is the next. OnData runs the handling directly, without a
        // network round trip.
        ScTribeBattleCheckEvent message;
        message.FromJson(Engine::Json::Parse(
            R"({"event_exist": false, "my_tribe_rank": 2, "my_rank": 1, "has_claim": false, "num_match": 3,
                "my_tribe": 4, "end_time": {"years": 2026, "months": 1, "days": )" +
            std::to_string(endDay) + R"(, "hours": 0, "minutes": 0, "seconds": 0}})"));
        message.OnData();
    }

    // Gives the popup only while it is on screen. One that exists but is switched off, itself or
    // through a parent, counts as none.
    static GiftPackageDisplay* Display() {
        auto* display = Brackwell::Runtime::PopUp::GetDefault<GiftPackageDisplay>();
        return display && display->GetGameObject().ActiveInHierarchy() ? display : nullptr;
    }

    // One label must match the entire text, line break included; a part of it is not enough.
    static bool Reads(const GiftPackageDisplay& display, std::string_view text) {
        const auto labels = display.GetGameObject().GetComponentsInChildren<Engine::UI::Label>(true);
        return std::any_of(labels.begin(), labels.end(), [&](const auto* label) { return label->GetText() == text; });
    }

    std::shared_ptr<Net::VSession> session;
    Net::RecordingChannel* channel = nullptr;
    Engine::Object* home = nullptr;
    TribeBattleCheckClaimRewards* claim = nullptr;
};

TEST_F(TribeClaimTest, TheTribesRankPaysFirstThenThePlayersAndAnEventPaysOnceAlsoWhenItsClaimIsLost) {
    const int coins = Database::Coin();
    const int swaps = Database::SwapAmount();
    EndedEventArrives();
    // No frame has run since the message, so these checks show that paying does not wait for the
    // popups.
    EXPECT_EQ(Database::Coin(), coins + 2000) << "2nd place pays 2000 coins and 2 swaps";
    // The tribe's second rank adds 2 swaps and the player's first tier adds 4.
    EXPECT_EQ(Database::SwapAmount(), swaps + 2 + 4) << "both are stored before anything shows";
    // One claim covers both rewards.
    EXPECT_EQ(Sent("cs_tribe_battle_claim_reward"), 1);
    Frames(30);
    ASSERT_NE(Display(), nullptr);
    EXPECT_TRUE(Reads(*Display(), "Your tribe finished at 2nd position\nin Tribe Battle!"));
    // Collecting the tribe's reward shows the player's, once.
    GiftPackageDisplay::OnClaimReward();
    Frames(30);
    ASSERT_NE(Display(), nullptr);
    EXPECT_TRUE(Reads(*Display(), "Player finished at 1st position\nin Tribe Battle!"));
    // Collecting the last reward leaves nothing in line, so the title checked next is still the
    // player's.
    GiftPackageDisplay::OnClaimReward();
    Frames(30);
    EXPECT_TRUE(Reads(*Display(), "Player finished at 1st position\nin Tribe Battle!"));
    EXPECT_EQ(Database::SwapAmount(), swaps + 6) << "showing pays nothing more";
    EXPECT_EQ(TribeBattleCheckClaimRewards::PlayerTitle(21), "Player finished at 21th position\nin Tribe Battle!");

    // The claim never reached the server, which offers the event again, also to a game started anew.
    Engine::Scene::Destroy(claim->GetObject());
    // Lets the removal finish before a new home is made. `claim` is not set again afterwards and
    // must not be used from here on.
    Frame();
    home = &Engine::Scene::Create("Home again");
    home->AddComponent<Service::TribeBattleService>();
    home->AddComponent<TribeBattleCheckClaimRewards>();
    Frame();
    // The same end day as before, so the event counts as paid although every component that
    // handled it is gone.
    EndedEventArrives();
    EXPECT_EQ(Database::Coin(), coins + 2000);
    EXPECT_EQ(Database::SwapAmount(), swaps + 6);
    EXPECT_EQ(Sent("cs_tribe_battle_claim_reward"), 2) << "claimed again, without paying";

    // The next event pays.
    EndedEventArrives(18);
    // Two events at 2000 coins each; the repeated one in between added nothing.
    EXPECT_EQ(Database::Coin(), coins + 4000);
    EXPECT_EQ(Sent("cs_tribe_battle_claim_reward"), 3);
}

TEST_F(TribeClaimTest, WithoutATribeRewardThePlayersShowsAtOnceAndWithNeitherNothingHappens) {
    const int swaps = Database::SwapAmount();
    Service::TribeBattleService& service = *home->GetComponent<Service::TribeBattleService>();
    // SetReward is called directly here, without a message that would bring the end time, so the
    // test sets it by hand.
    service.SetEndTime(Platform::DateTime(2026, 1, 11));
    // Tribe rank 6 is beyond the five rows, which leaves only the 4 swaps of the player's first
    // tier.
    TribeBattleCheckClaimRewards::SetReward(6, 1);
    EXPECT_EQ(Database::SwapAmount(), swaps + 4);
    EXPECT_EQ(Sent("cs_tribe_battle_claim_reward"), 1);
    Frames(30);
    EXPECT_NE(Display(), nullptr);

    // Without a new end time the event would already count as paid, and the checks below would not
    // show what missing rewards do.
    service.SetEndTime(Platform::DateTime(2026, 1, 18));
    TribeBattleCheckClaimRewards::SetReward(6, 999);
    EXPECT_EQ(Sent("cs_tribe_battle_claim_reward"), 1) << "nothing is sent, paid or shown";
    // An event that pays nothing is not marked as paid either.
    EXPECT_FALSE(TribeBattleCheckClaimRewards::EventPaid());
}

TEST_F(TribeClaimTest, ThePreviewBarListsTheKindsItShowsAndAMemberWhoNeverPlayedHasNoIcon) {
    Engine::Object& row = Engine::Templates::Instantiate(std::string_view("tribe-reward-preview"));
    row.SetActive(true);
    Frame();
    auto* previewer = row.GetComponent<TribeRewardPreviewer>();
    auto* icon = row.GetComponentInChildren<TribeRewardPreviewIcon>();
    ASSERT_TRUE(previewer && icon);
    // The second argument is 0 for a member without matches, so the icon stays off although rank 1
    // has a reward.
    previewer->SetupMemberRewards(1, 0);
    EXPECT_FALSE(icon->GetObject().ActiveSelf());
    previewer->SetupRewards(1);
    ASSERT_TRUE(icon->GetObject().ActiveSelf());
    EXPECT_FALSE(icon->BarShown());

    auto gifts = icon->Rewards();
    // Added to a copy of the first rank's gifts, which are coins, hammers, swaps and refreshes.
    // The undo is the one kind without a slot in the bar.
    gifts.push_back(GiftConfigUtility::StringToGift("2undo"));
    icon->SetRewards(gifts);
    icon->Toggle();
    EXPECT_TRUE(icon->BarShown());
    // False both for a slot that is switched off and for a name the bar does not have.
    const auto shown = [&](std::string_view name) {
        Engine::Object* slot = row.Find(std::string("Icon/Bar/Gifts/") + std::string(name));
        return slot && slot->ActiveSelf();
    };
    EXPECT_TRUE(shown("Coin") && shown("Hammer") && shown("Swap") && shown("Refresh"));
    EXPECT_FALSE(shown("Heart") || shown("Inf")) << "the undo has no place in the bar and is left out";
    icon->Toggle();
    EXPECT_FALSE(icon->BarShown());
}

}  // namespace
}  // namespace Tavimo::Runtime::Event::TribeBattle
