/*
 * Walks a UIPack through lists of pack popups and checks what moves it from one offer to the next:
 * the countdown running out, the pack being bought, or the popup being hidden. The fixture writes
 * three small popup templates to a temporary folder and indexes them, so the names handed to
 * ShowMultipleUIs resolve to popups with known load times. Each test shows the sequence's own
 * popup, gives it two frames and passes the popup and pack pairs. After that it steps time and
 * reads which popup is active and where Index stands.
 */
#include "shop/ui/UIPack.h"

#include "../rewards/RewardsFixture.h"
#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/time/MonoCountdown.h"
#include "rewards/time/TargetTimes.h"
#include "shop/packs/StorePacks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Tavimo::Runtime {
namespace {

using Brackwell::Runtime::PopUp;

/// A pack popup whose offer runs out on a countdown, as the timed offers' popups do.
constexpr const char* TIMED_POPUP = R"({
  "name": "TimedPackPopup", "rect": {},
  "components": [{"$type": "Canvas"}, {"$type": "TransitionControl"},
                 {"$type": "UIPackElement", "uiPurchasable": "View", "loadTime": 0},
                 {"$type": "ClosePopupOnExpireTime", "countdown": "Timer"}],
  "children": [{"name": "View", "rect": {}, "components": [{"$type": "UINoAdsPack"}]},
               {"name": "Timer", "components": [{"$type": "RemainTimeCountdown", "hasLoop": false}]}]
})";
// With no countdown and a load time of 0, this popup leaves only when a test closes, hides or buys
// it, and nothing delays the next one.
constexpr const char* PLAIN_POPUP = R"({
  "name": "PlainPackPopup", "rect": {},
  "components": [{"$type": "Canvas"}, {"$type": "TransitionControl"},
                 {"$type": "UIPackElement", "uiPurchasable": "View", "loadTime": 0}],
  "children": [{"name": "View", "rect": {}, "components": [{"$type": "UIBaseIAPPack"}]}]
})";

/// A pack popup that waits 1.5 s after a purchase before the next one, as the larger offers' popups do.
constexpr const char* SLOW_POPUP = R"({
  "name": "SlowPackPopup", "rect": {},
  "components": [{"$type": "Canvas"}, {"$type": "TransitionControl"},
                 {"$type": "UIPackElement", "uiPurchasable": "View", "loadTime": 1.5}],
  "children": [{"name": "View", "rect": {}, "components": [{"$type": "UIBaseIAPPack"}]}]
})";

class UIPackTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // The process id in the name keeps test processes that run at the same time from
        // overwriting or deleting each other's templates.
        folder = std::filesystem::temp_directory_path() / ("tavimo-pack-tests-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // Each stream is a temporary that is flushed and closed at the end of its statement, so
        // the three files are complete before Index reads the folder.
        std::ofstream(folder / "timed-pack-popup.json") << TIMED_POPUP;
        std::ofstream(folder / "plain-pack-popup.json") << PLAIN_POPUP;
        std::ofstream(folder / "slow-pack-popup.json") << SLOW_POPUP;
        // The test folder comes first and the default folders stay in the list, because the tests
        // also use templates they don't write, such as "reward-layer".
        std::vector<std::filesystem::path> folders{folder};
        for (const auto& each : Engine::Assets::DefaultFolders()) {
            folders.push_back(each);
        }
        Engine::Assets::Index(folders);
        // Drops templates cached by an earlier test, so lookups go through the index just built.
        Engine::Templates::ClearCache();
    }
    void TearDown() override {
        RewardsFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

TEST_F(UIPackTest, APackPopupWhoseOfferRunsOutClosesThroughItsHandlerSoTheSequenceGoesOn) {
    UIPack* sequence = PopUp::GetDefault<UIPack>();
    ASSERT_NE(sequence, nullptr);
    PopUp::Show(sequence->GetObject());
    Frames(2);
    int completed = 0;
    auto done = UIPack::onCompleteShowAll.Subscribe(sequence->GetObject(), [&] { ++completed; });
    sequence->ShowMultipleUIs(
        {{"TimedPackPopup", std::make_shared<NoAdsPack>()}, {"PlainPackPopup", std::make_shared<CommonPack>()}});
    auto* timed = PopUp::Get<UIPackElement>("TimedPackPopup");
    auto* plain = PopUp::Get<UIPackElement>("PlainPackPopup");
    ASSERT_NE(timed, nullptr);
    ASSERT_NE(plain, nullptr);
    Seconds(1);
    ASSERT_TRUE(timed->GetObject().ActiveSelf());
    ASSERT_FALSE(plain->GetObject().ActiveSelf()) << "only the first popup is in sight";

    // The template sets no target, so the two seconds start here, after the popup has been seen
    // open.
    auto* countdown = timed->GetObject().Find("Timer")->GetComponent<TimeUtility::MonoCountdown>();
    countdown->SetupTargetTime(std::make_shared<TimeUtility::CustomTargetTime>(Platform::Clock::UtcNow() +
                                                                               Platform::TimeSpan::FromSeconds(2)));
    // Eight rounds of half a second step 4 s of frames, twice what the offer has left, which
    // leaves room for the closing and for the next popup to open.
    for (int i = 0; i < 8; ++i) {
        Skip(0.5 / 60);
        Seconds(0.5f);
    }
    EXPECT_FALSE(timed->GetObject().ActiveSelf()) << "the offer ran out";
    EXPECT_TRUE(plain->GetObject().ActiveSelf()) << "and the next popup of the sequence came";
    EXPECT_EQ(sequence->Index(), 1);

    plain->Close();
    plain->Close();
    Seconds(1.5f);
    EXPECT_EQ(completed, 1) << "closing the last popup, even twice, ends the sequence once";
    EXPECT_EQ(sequence->Count(), 0u);
}

TEST_F(UIPackTest, APopupWhosePackIsBoughtHidesAndTheNextComesAfterItsLoadTime) {
    UIPack* sequence = PopUp::GetDefault<UIPack>();
    PopUp::Show(sequence->GetObject());
    Frames(2);
    auto first = std::make_shared<CommonPack>();
    sequence->ShowMultipleUIs({{"PlainPackPopup", first}, {"TimedPackPopup", std::make_shared<NoAdsPack>()}});
    Seconds(1);
    // Calling OnReceived by hand takes the store out of the test. The plain popup's load time is 0
    // and no reward layer was made, so one second is enough for the next offer.
    first->OnReceived("c_common_pack_2");
    Seconds(1);
    EXPECT_FALSE(PopUp::Get<UIPackElement>("PlainPackPopup")->GetObject().ActiveSelf());
    EXPECT_TRUE(PopUp::Get<UIPackElement>("TimedPackPopup")->GetObject().ActiveSelf());
    EXPECT_EQ(sequence->Index(), 1);
}

TEST_F(UIPackTest, ABoughtPackWithALongLoadTimeWaitsForItsRewardToBeTakenBeforeTheNextOffer) {
    // The reward display has to exist before the purchase: GetDefault looks it up below, and the
    // wait being tested depends on it.
    Engine::Templates::Instantiate(std::string_view("reward-layer"));
    UIPack* sequence = PopUp::GetDefault<UIPack>();
    PopUp::Show(sequence->GetObject());
    Frames(2);
    auto bought = std::make_shared<CommonPack>();
    sequence->ShowMultipleUIs({{"SlowPackPopup", bought}, {"TimedPackPopup", std::make_shared<NoAdsPack>()}});
    Seconds(1);
    bought->OnReceived(bought->ProductId());
    auto* next = PopUp::Get<UIPackElement>("TimedPackPopup");
    auto* reward = PopUp::GetDefault<GiftPackageDisplay>();
    ASSERT_NE(reward, nullptr);
    // Six seconds is four times the 1.5 s load time, so only the open reward can still be holding
    // the next offer back.
    Seconds(6);
    EXPECT_TRUE(reward->GetObject().ActiveSelf()) << "the reward of the pack is up";
    EXPECT_FALSE(next->GetObject().ActiveSelf()) << "the next offer waits for it, long after its load time";

    reward->Claim();
    // The load time counts from the claim: after 1 s of the 1.5 s the next offer is still hidden,
    // after 2 s it is up.
    Seconds(1);
    EXPECT_FALSE(next->GetObject().ActiveSelf()) << "and then for its load time";
    Seconds(1);
    EXPECT_TRUE(next->GetObject().ActiveSelf());
    EXPECT_EQ(sequence->Index(), 1);
}

TEST_F(UIPackTest, APopupHiddenAnotherWayStillLetsTheSequenceGoOnAndAHiddenCarouselEndsIt) {
    UIPack* sequence = PopUp::GetDefault<UIPack>();
    PopUp::Show(sequence->GetObject());
    Frames(2);
    int completed = 0;
    auto done = UIPack::onCompleteShowAll.Subscribe(sequence->GetObject(), [&] { ++completed; });
    // Three offers, so that one is still unseen when the carousel is hidden at Index 1.
    sequence->ShowMultipleUIs({{"PlainPackPopup", std::make_shared<CommonPack>()},
                               {"TimedPackPopup", std::make_shared<NoAdsPack>()},
                               {"SlowPackPopup", std::make_shared<TavimoPack>()}});
    Seconds(1);
    auto* plain = PopUp::Get<UIPackElement>("PlainPackPopup");
    auto* timed = PopUp::Get<UIPackElement>("TimedPackPopup");
    EXPECT_FALSE(timed->GetObject().ActiveSelf()) << "a popup waiting its turn was hidden without moving the sequence";
    // Hides the object directly instead of calling plain->Close(), so the sequence has to notice
    // by itself that the popup went.
    PopUp::Hide(plain->GetObject());
    Seconds(1);
    EXPECT_TRUE(timed->GetObject().ActiveSelf()) << "a hide that is not its close button's still moves it on";
    EXPECT_EQ(sequence->Index(), 1);

    PopUp::Hide(sequence->GetObject());
    Seconds(1);
    EXPECT_EQ(completed, 1) << "the carousel going with offers left ends the sequence, so nothing waits for it";
}

}  // namespace
}  // namespace Tavimo::Runtime
