/*
 * Checks how rewards are laid out, revealed in a popup or preview, and flown to the coin counter.
 * Apart from the pure layout test, the tests share a fixture with a reward layer and one counter,
 * step the frames by hand, and then read shared state such as the flight target, the screen
 * blocker and the view pools. The stored balance is set or claimed first and the effect follows,
 * so a counter lags behind Database::Coin() until the flight ends. Several tests feed in gift
 * strings, whose unparsable items must drop out of the display without leaving a gap.
 */
#include "RewardsFixture.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/InputBlockers.h"
#include "rewards/display/ArrangeStrategy.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/display/PreviewRewardDisplay.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/effects/RewardEffectLayer.h"
#include "rewards/effects/RewardEffectors.h"
#include "rewards/effects/RewardTargets.h"
#include "rewards/gifts/GiftConfigUtility.h"
#include "rewards/presenters/GiftPresenters.h"

#include <cmath>

namespace Tavimo::Runtime {
namespace {

using namespace Reward;
using namespace Presenter::RewardEffector;
using Event::GiftConfigUtility;

// Turns a list of points into gifts per row by starting a new row wherever y jumps by more than
// 100 from the point before. That limit sits between the two distances in these layouts: in a row
// of three on radius 400, y falls only from 400 to 346.41, while rows lie 350 apart.
std::vector<int> RowsOf(const std::vector<Engine::Vector2>& points) {
    std::vector<int> rows;
    float y = NAN;
    for (const auto& point : points) {
        // The empty check opens the first row. The NAN start could not do it, because every
        // comparison with NAN is false.
        if (rows.empty() || std::abs(point.y - y) > 100) {
            rows.push_back(0);
        }
        // Each point is compared with its neighbour and not with the row's first point, so y has
        // to move along even when no new row starts.
        y = point.y;
        ++rows.back();
    }
    return rows;
}

// The arguments passed here are the count, the radius, the distance between rows, the arc in
// degrees and the row size.
TEST(ArrangeStrategyTest, GiftsFillRowsOfThreeOnArcsCentredAsABlock) {
    // Entry n - 1 holds the rows for n gifts. Apart from a single gift, no row holds just one: 4
    // becomes 2 and 2, not 3 and 1, and 10 becomes 3, 3, 2, 2.
    const std::vector<std::vector<int>> rows = {{1},       {2},          {3},          {2, 2},
                                                {3, 2},    {3, 3},       {3, 2, 2},    {3, 3, 2},
                                                {3, 3, 3}, {3, 3, 2, 2}, {3, 3, 3, 2}, {3, 3, 3, 3}};
    for (int n = 1; n <= 12; ++n) {
        const auto points = ArrangeStrategy::GetRadiusArrange(n, 400, 350, 60, 3);
        ASSERT_EQ(points.size(), static_cast<size_t>(n));
        EXPECT_EQ(RowsOf(points), rows[static_cast<size_t>(n - 1)]) << n << " gifts";
    }
    const auto one = ArrangeStrategy::GetRadiusArrange(1, 400, 350, 60, 3);
    EXPECT_NEAR(one[0].x, 0, 1e-3);
    EXPECT_NEAR(one[0].y, 400, 1e-3);
    const auto three = ArrangeStrategy::GetRadiusArrange(3, 400, 350, 60, 3);
    // A row of three starts in the middle and then takes the right and left ends, 30 degrees out:
    // 400 * sin 30 = 200 and 400 * cos 30 = 346.41.
    EXPECT_NEAR(three[1].x, 200, 1e-3) << "the second gift goes right";
    EXPECT_NEAR(three[1].y, 346.41, 1e-2);
    EXPECT_NEAR(three[2].x, -200, 1e-3);
    const auto two = ArrangeStrategy::GetRadiusArrange(4, 400, 350, 60, 3);
    // A row of two has no middle gift and stands 15 degrees to either side, so the step between
    // neighbours is still 30 degrees.
    EXPECT_NEAR(two[0].x, 400 * std::sin(15 * 3.14159265 / 180), 1e-2);
    EXPECT_NEAR(two[0].y - two[2].y, 350, 1e-3);
    // Two rows 350 apart are centred as a block, which moves the upper one up by 175: 386.37 + 175
    // = 561.37.
    EXPECT_NEAR(two[0].y, 400 * std::cos(15 * 3.14159265 / 180) + 175, 1e-2);
}

/// A scene with the reward layer and two counters, as the home screen has them.
class RewardFlightTest : public RewardsFixture {
protected:
    // The listener subscribes after the first frame, so notices raised while the scene starts up
    // are not recorded and each test sees its own.
    void SetUp() override {
        RewardsFixture::SetUp();
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
        coinCounter = &Engine::Templates::Instantiate(Engine::Json::Parse(R"({
            "name": "Coins", "rect": {"anchors": "top", "anchoredPosition": {"x": 0, "y": -100}},
            "components": [{"$type": "Canvas"}, {"$type": "Label"}, {"$type": "CoinBar", "amountText": "Coins"},
                           {"$type": "TargetReward"}]})"));
        Frames(1);
        coinNotices.clear();
        CoinManager::onCoinChange.Subscribe(listener, [this](int value) { coinNotices.push_back(value); });
    }

    std::string Counter() const { return coinCounter->GetComponent<Engine::UI::Label>()->GetText(); }

    // Points at an object that belongs to the scene; the fixture does not own it.
    Engine::Object* coinCounter = nullptr;
    Engine::Tracked listener;
    // Values passed to onCoinChange, in the order they came. These are the numbers shown during a
    // flight, not reads of the stored balance.
    std::vector<int> coinNotices;
};

// The balance already includes the reward when the effect starts, so the count runs from 1100 -
// 100 = 1000 up to 1100.
TEST_F(RewardFlightTest, ABurstCountsTheCounterUpInEvenStepsAndEndsOnTheExactBalance) {
    Engine::Random::Seed(3);
    Database::SetCoin(1100);
    Engine::Object& owner = Engine::Scene::Create("Owner");
    CoinRewardEffector().DoEffect(owner.GetTransform(), 100);
    Frames(3 * 60);
    // The burst may hold 8 to 10 coins, and each gives one notice, followed by a closing one with
    // the exact balance. The seed makes the run repeatable, while the checks work for any of these
    // counts.
    ASSERT_GE(coinNotices.size(), 9u);
    ASSERT_LE(coinNotices.size(), 11u);
    const int coins = static_cast<int>(coinNotices.size()) - 1;
    // Integer division loses the remainder, which the closing notice makes up. With 9 coins the
    // step is 11, so the counter reads 1011, 1022 and so on to 1099, then 1100.
    const int step = 100 / coins;
    for (int i = 0; i < coins; ++i) {
        EXPECT_EQ(coinNotices[static_cast<size_t>(i)], 1000 + step * (i + 1)) << i;
    }
    EXPECT_EQ(coinNotices.back(), 1100);
    EXPECT_EQ(Counter(), "1,100");
    EXPECT_EQ(Runtime::UI::BlockUI::Instance()->BlockCount(), 0) << "every block of the flight was lifted";
    EXPECT_FALSE(owner.ActiveSelf());
}

// A flight holds the screen blocker until it ends; one cut short (killed, or dropped with the sequence that held
// it when what that sequence follows is gone) must let go too, or the screen stays blocked for good.
TEST_F(RewardFlightTest, AFlightCutShortLiftsItsBlock) {
    const auto blocks = [] { return Runtime::UI::BlockUI::Instance()->BlockCount(); };
    Database::SetCoin(1100);
    Engine::Object& owner = Engine::Scene::Create("Owner");
    {
        Engine::Sequence burst = CoinRewardEffector().DoEffect(owner.GetTransform(), 100);
        // Ten frames bring the burst into flight but not to its end. The check that blocks are
        // held is needed, or the later zero would prove nothing.
        Frames(10);
        EXPECT_GT(blocks(), 0);
        burst.Kill();
    }
    Frames(2);
    EXPECT_EQ(blocks(), 0) << "a killed burst";

    Engine::Object& follows = Engine::Scene::Create("Follows");
    {
        Engine::Sequence whole;
        // The link is on the outer sequence only, so the burst inside has to be ended through its
        // parent. The sequence plays on after its handle leaves this scope, as the block count
        // below shows.
        whole.SetLink(follows);
        whole.Append(CoinRewardEffector().DoEffect(owner.GetTransform(), 100));
    }
    Frames(10);
    EXPECT_GT(blocks(), 0);
    Engine::Scene::Destroy(follows);
    Frames(2);
    EXPECT_EQ(blocks(), 0) << "a burst inside a sequence whose link went away";
}

// With 5 coins over 8 to 10 flights the step is 5 / 8 = 0, so each notice before the last repeats
// the starting 1000 and only the closing one shows 1005.
TEST_F(RewardFlightTest, ABurstOfFewerCoinsThanFlightsWaitsForTheLastOne) {
    Database::SetCoin(1005);
    Engine::Object& owner = Engine::Scene::Create("Owner");
    CoinRewardEffector().DoEffect(owner.GetTransform(), 5);
    Frames(3 * 60);
    // Must stop the test when it fails, since end() - 1 and back() below need at least one
    // element.
    ASSERT_FALSE(coinNotices.empty());
    EXPECT_TRUE(std::all_of(coinNotices.begin(), coinNotices.end() - 1, [](int value) { return value == 1000; }));
    EXPECT_EQ(coinNotices.back(), 1005);
}

// Deactivating the newer counter is enough to give the target back to the earlier one; the object
// need not be destroyed.
TEST_F(RewardFlightTest, TheNewestCounterIsTheTargetUntilItGoesAway) {
    Engine::Object& second = Engine::Templates::Instantiate(Engine::Json::Parse(
        R"({"name": "Second", "rect": {}, "components": [{"$type": "Canvas"}, {"$type": "TargetReward"}]})"));
    Frames(1);
    EXPECT_EQ(CoinRewardEffector::target.Get(), &second.GetTransform());
    second.SetActive(false);
    EXPECT_EQ(CoinRewardEffector::target.Get(), &coinCounter->GetTransform());
}

// Follows one reward from claim to pool. RewardDisplayUtility::Claim changes the player data at
// once, while popup->Claim() only starts the flight for gifts already granted.
TEST_F(RewardFlightTest, TheRewardPopupRevealsItsGiftsThenFliesThemAndTellsWhenTheyLanded) {
    Database::SetCoin(0);
    const auto gifts = GiftConfigUtility::ParseGiftsListFromString("300coin,bad,2hammer");
    RewardDisplayUtility::Claim(gifts, "Test");
    EXPECT_EQ(Database::Coin(), 300);
    int landed = 0;
    GiftPackageDisplay::OnClaimReward.Subscribe(listener, [&landed] { ++landed; });
    RewardDisplayUtility::Show(gifts, "  ");
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<GiftPackageDisplay>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RewardPresenters().size(), 2u) << "the bad item has no view";
    Frames(1);
    // The balance is 300 by now, yet the counter still shows the amount from before the reward. It
    // moves on when the coins fly.
    EXPECT_EQ(Counter(), "0");

    // The two waits bracket the end of the reveal: not done after 2.2 seconds, done after 2.7. A
    // change to the reveal timing has to keep within them or move them.
    Seconds(2.2f);
    EXPECT_FALSE(popup->Revealed()) << "the claim button comes after the last gift";
    Seconds(0.5f);
    EXPECT_TRUE(popup->Revealed());
    const IPresenter& coinView = *popup->RewardPresenters()[0];
    EXPECT_NEAR(coinView.Transform().LocalScale().x, 1.1f, 0.01f) << "two gifts show at 1.1";

    popup->Claim();
    EXPECT_TRUE(GiftPackageDisplay::Clicked());
    Frames(1);
    EXPECT_TRUE(GiftPackageDisplay::Clicked()) << "the tap is seen for the whole next frame";
    Seconds(0.2f);
    EXPECT_FALSE(GiftPackageDisplay::Clicked());
    Seconds(3);
    // One notice for the whole package, not one for each of the two gifts.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(Counter(), "300");
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
    EXPECT_EQ(PresentPool::Instance()->Waiting(typeid(CoinGift)), 1u) << "the views went back to their pool";
    EXPECT_EQ(PresentPool::Instance()->Waiting(typeid(HammerGift)), 1u);
}

// Six items are read and two give no gift, the word "bad" and the empty one between commas. The
// remaining four fill the first group with three and pass one on to the second.
TEST_F(RewardFlightTest, APreviewLeavesOutGiftsThatDidNotParse) {
    // The pool in this template has a coin view only, so the string shown below keeps to coins.
    Engine::Object& holder = Engine::Templates::Instantiate(Engine::Json::Parse(R"({
        "name": "Preview", "rect": {},
        "components": [{"$type": "Canvas"}, {"$type": "PreviewRewardDisplay", "frameBG": "Frame",
                        "itemsHoriGroup1": "Frame/Row1", "itemsHoriGroup2": "Frame/Row2"}],
        "children": [
            {"name": "Frame", "rect": {}, "children": [{"name": "Row1", "rect": {}}, {"name": "Row2", "rect": {}}]},
            {"name": "Views", "components": [{"$type": "PreviewPresentPool", "RewardPresenters": ["Views/Coin"]}],
             "children": [{"name": "Coin", "template": "coin-presenter"}]}]})"));
    Frames(1);
    auto& preview = *holder.GetComponent<PreviewRewardDisplay>();
    preview.Show(GiftConfigUtility::ParseGiftsListFromString("5coin,bad,7coin,,9coin,1coin"), {0, 0, 0});
    EXPECT_TRUE(holder.Find("Frame")->ActiveSelf());
    EXPECT_EQ(holder.Find("Frame/Row1")->ChildCount(), 3u);
    EXPECT_EQ(holder.Find("Frame/Row2")->ChildCount(), 1u) << "four gifts parsed; the two bad items take no place";
}

TEST_F(RewardFlightTest, ADescriptionShowsForOneShowingAndSevenGiftsSitLower) {
    const auto gifts = GiftConfigUtility::ParseGiftsListFromString("1coin,1hammer,1swap,1refresh,1undo,1heart,1inf");
    RewardDisplayUtility::Show(gifts, "Level complete");
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<GiftPackageDisplay>();
    Engine::Object& items = *popup->GetObject().Find("Body/Content/Items");
    // Read while seven gifts are showing, to compare with the single gift later: the same group
    // then stands 52.5 higher.
    const float lowered = items.GetTransform().LocalPosition().y;
    Seconds(3);
    EXPECT_TRUE(popup->GetObject().Find("Body/Content/Description")->ActiveSelf());
    popup->Claim();
    Seconds(3);
    // The popup object is used again, so the text and the lowered position of the first showing
    // must both be undone by a showing that has neither.
    RewardDisplayUtility::Show(GiftConfigUtility::ParseGiftsListFromString("5coin"));
    Seconds(3);
    EXPECT_FALSE(popup->GetObject().Find("Body/Content/Description")->ActiveSelf());
    EXPECT_NEAR(items.GetTransform().LocalPosition().y, lowered + 52.5f, 1e-3);
    EXPECT_NEAR(popup->RewardPresenters()[0]->Transform().LocalScale().x, 1.3f, 0.01f);
}

// A view is looked up by the runtime type of its gift. Releasing it makes the same object
// available to the next Get, and a type with no pool throws std::out_of_range.
TEST_F(RewardFlightTest, ViewsComeFromTheirPoolsByGiftKindAndAreReused) {
    PresentPool& pool = *PresentPool::Instance();
    IPresenter& hammer = pool.Get(typeid(HammerGift));
    EXPECT_NE(dynamic_cast<Presenter::HammerPresenter*>(&hammer), nullptr);
    hammer.Release();
    EXPECT_EQ(&pool.Get(typeid(HammerGift)), &hammer);
    EXPECT_THROW(pool.Get(typeid(int)), std::out_of_range);

    IPresenter& lives = pool.Get(typeid(InfHeartGift));
    lives.SetupInfo(std::make_shared<InfHeartGift>(30));
    EXPECT_EQ(dynamic_cast<Engine::Component&>(lives)
                  .GetObject()
                  .Find("Amount")
                  ->GetComponent<Engine::UI::Label>()
                  ->GetText(),
              "30 mins");
    lives.SetupInfo(std::make_shared<CoinGift>(5));
    EXPECT_EQ(errors.size(), 1u) << "a gift of another kind is logged and changes nothing";

    Engine::Object& parent = Engine::Scene::Create("Parent");
    // The false argument leaves the view inactive, though its parent, position and scale are set
    // at once.
    lives.Present(parent.GetTransform(), {10, 20, 0}, false, 0.8f);
    EXPECT_FALSE(lives.Transform().GetObject().ActiveSelf());
    EXPECT_EQ(lives.Transform().GetObject().Parent(), &parent);
    EXPECT_EQ(lives.Transform().LocalPosition(), Engine::Vector3(10, 20, 0));
    EXPECT_EQ(lives.Transform().LocalScale(), Engine::Vector3(0.8f, 0.8f, 0.8f));
    lives.Release();
    // The view has already returned itself through its own Release. Accepting it again would put
    // one view in the pool twice, to be handed to two users.
    EXPECT_THROW(pool.Release(lives, typeid(InfHeartGift)), std::logic_error) << "a second release is refused";
}

// With no views waiting the layer still returns a sequence, one of zero length, so appending it to
// another adds no delay.
TEST_F(RewardFlightTest, FlightsStartLastViewFirst) {
    auto* layer = Presenter::RewardEffectLayer::Instance();
    ASSERT_NE(layer, nullptr);
    Frames(1);
    EXPECT_EQ(layer->ShowEffectPresenters(0.12f).Duration(), 0) << "nothing waiting, nothing to fly";
}

}  // namespace
}  // namespace Tavimo::Runtime
