/*
 * Drives the views that show a pass reward and the labels that rise from them on a claim. A view
 * is fetched from one pool by the type of its gift, filled and presented, while its labels come
 * from a second pool and return there. The tests read a view's text and icon through child names,
 * and judge the labels by how many wait in their pool.
 */
#include "shop/pass/PassPresenters.h"

#include "../rewards/RewardsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace Tavimo::Runtime::Iap {
namespace {

/// A pool of rising labels and the views of coins and hammers, as the pass screen holds them.
constexpr const char* POOLS = R"({
  "name": "Pools", "rect": {},
  "children": [
    {"name": "Labels", "components": [{"$type": "PassGiftRewardPool", "prefab": "Labels/Label"}],
     "children": [{"name": "Label", "rect": {}, "active": false,
                   "components": [{"$type": "PassRewardDisplay", "image": "Label/Icon", "text": "Label/Text"}],
                   "children": [{"name": "Icon", "rect": {}, "components": [{"$type": "Image"}]},
                                {"name": "Text", "rect": {}, "components": [{"$type": "Label"}]}]}]},
    {"name": "Views", "components": [{"$type": "TavimoPassPresentPool", "RewardPresenters": ["Views/Coin", "Views/Hammer"]}],
     "children": [
       {"name": "Coin", "rect": {}, "components": [{"$type": "CoinPassPresenter", "icon": "Coin/Icon", "coinText": "Coin/Amount",
          "iconSprites": [{"minValue": 0, "sprite": "coin"}, {"minValue": 500, "sprite": "coin-pile"},
                          {"minValue": 2000, "sprite": "chest"}]}],
        "children": [{"name": "Icon", "rect": {}, "components": [{"$type": "Image", "sprite": "coin"}]},
                     {"name": "Amount", "rect": {}, "components": [{"$type": "Label"}]}]},
       {"name": "Hammer", "rect": {}, "components": [{"$type": "HammerPassPresenter", "icon": "Hammer/Icon", "amountText": "Hammer/Amount"}],
        "children": [{"name": "Icon", "rect": {}, "components": [{"$type": "Image", "sprite": "hammer"}]},
                     {"name": "Amount", "rect": {}, "components": [{"$type": "Label"}]}]}]}]
})";

class PassPresentersTest : public RewardsFixture {
protected:
    // The base set-up comes first, and a frame runs so that the new components can start before a
    // test asks for the pools through Instance.
    void SetUp() override {
        RewardsFixture::SetUp();
        Engine::Templates::Instantiate(boost::json::parse(POOLS), nullptr, "test");
        Frames(1);
    }
    // Keeps the order the views need: pick by the gift's type, SetupInfo with the gift, then
    // Present. Typeid is applied to a reference to the gift, as on the shared_ptr it would name
    // the pointer type. A label pool must exist, since front() is called on the search result.
    static IPresenter& View(std::shared_ptr<IGift> gift) {
        const IGift& kind = *gift;
        IPresenter& view = TavimoPassPresentPool::Instance()->Get(typeid(kind));
        view.SetupInfo(gift);
        view.Present(Engine::Scene::FindAll<PassGiftRewardPool>(false).front()->GetTransform(), true);
        return view;
    }
    static std::string Text(IPresenter& view) {
        return view.Transform().GetObject().Find("Amount")->GetComponent<Engine::UI::Label>()->GetText();
    }
    static std::string Icon(IPresenter& view) {
        return view.Transform().GetObject().Find("Icon")->GetComponent<Engine::UI::Image>()->SpriteKey();
    }
};

// The thresholds are 0, 500 and 2000. An amount of 100 reaches just the first, 500 meets the
// second exactly, which counts as reached, and 2500 passes the third and shows the chest.
TEST_F(PassPresentersTest, CoinsShowThePileOfTheLargestThresholdReached) {
    const std::pair<int, const char*> cases[] = {{100, "coin"}, {500, "coin-pile"}, {2500, "chest"}};
    for (const auto& [amount, sprite] : cases) {
        IPresenter& view = View(std::make_shared<CoinGift>(amount));
        EXPECT_EQ(Icon(view), sprite) << amount;
        EXPECT_EQ(Text(view), "x" + std::make_shared<CoinGift>(amount)->ToText());
        // Gives the coin view back, because the next pass asks the pool for the same kind.
        view.Release(TavimoPassPresentPool::Instance());
    }
}

TEST_F(PassPresentersTest, EachClaimRaisesALabelOfItsOwnThatGoesBackToItsPoolWhenItEnds) {
    IPresenter& hammer = View(std::make_shared<Reward::HammerGift>(2));
    EXPECT_EQ(Text(hammer), "x2");
    auto* pool = PoolManagerInGame<PassRewardDisplay>::Instance();
    ASSERT_NE(pool, nullptr);
    hammer.DoRewardEffect();
    hammer.DoRewardEffect();
    hammer.DoRewardEffect();
    Frames(2);
    const auto labels = Engine::Scene::FindAll<PassRewardDisplay>(false);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->GetObject().Find("Text")->GetComponent<Engine::UI::Label>()->GetText(), "x2");
    EXPECT_EQ(labels[0]->GetObject().Find("Icon")->GetComponent<Engine::UI::Image>()->SpriteKey(), "hammer");
    // Waiting counts the labels lying idle in the pool, so with three in flight it is 0, and after
    // the fade it is 3.
    EXPECT_EQ(pool->Waiting(), 0u);
    // 0.35 s of rise and 0.245 s of fade.
    Seconds(0.7f);
    EXPECT_EQ(pool->Waiting(), 3u);
}

TEST_F(PassPresentersTest, HidingTheViewEndsItsRisingLabelAtOnce) {
    IPresenter& hammer = View(std::make_shared<Reward::HammerGift>(1));
    hammer.DoRewardEffect();
    Frames(2);
    auto* pool = PoolManagerInGame<PassRewardDisplay>::Instance();
    EXPECT_EQ(pool->Waiting(), 0u);
    // No time passes between hiding and the check, so the label must return within this call
    // instead of at the end of its fade.
    hammer.Transform().GetObject().SetActive(false);
    EXPECT_EQ(pool->Waiting(), 1u);
}

}  // namespace
}  // namespace Tavimo::Runtime::Iap
