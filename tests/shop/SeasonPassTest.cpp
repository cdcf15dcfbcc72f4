/*
 * Checks the season pass against the stored records: whether a manager made in a test scene
 * carries a season on or restarts it, and what wins and purchases add. The first four tests store
 * a season, let the manager fetch during one frame, and read the outcome back through Database
 * rather than from the manager. A further fetch within two seconds does nothing, so a test that
 * needs another must let that time run first. The last two tests store no season and work from the
 * fixture's own state.
 */
#include "../rewards/RewardsFixture.h"
#include "engine/signals/Signals.h"
#include "framework/popups/PopUp.h"
#include "net/data/Database.h"
#include "session/winlose/WinLoseManager.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/pass/TavimoPass.h"
#include "shop/pass/TavimoPassManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tavimo::Runtime::Iap {
namespace {

using Platform::DateTime;

/// A season well under way: the pass bought, tiers reached and some claimed, eight lives and the golden name.
class SeasonPassTest : public RewardsFixture {
protected:
    static constexpr size_t TIERS = 30;

    // Must run before MakeManager, whose first fetch judges this record against the clock. Each
    // value that ExpectCleared looks at is set to something else here, so a reset that misses a
    // field is caught. Profile and hearts are read, changed and written back, which leaves their
    // other fields as they were.
    static void StoreSeason(const DateTime& start) {
        TavimoPassGameData record;
        record.startTime = TimeUtility::DateTimeData(start);
        record.available = true;
        record.currentExp = 12;
        record.recentExp = 7;
        record.recentExpInIcon = 9;
        // Thirty default claims come first and two are then filled in, so entries 2 to 29 stay at
        // their defaults.
        record.tavimoPassItemData = std::vector<TavimoPassItemData>(TIERS);
        (*record.tavimoPassItemData)[0] = {1, 1, 1};
        (*record.tavimoPassItemData)[1] = {1, 0, 0};
        Database::SetTavimoPass(record);
        PlayerProfile profile = Database::Profile();
        profile.fontId = 1;
        profile.UnlockFrame(7);
        Database::SetProfile(profile);
        HeartSystem::HeartData hearts = Database::HeartData();
        hearts.maxHeart = 8;
        hearts.heartCount = 8;
        Database::SetHeartData(hearts);
    }

    // The single frame gives the manager its first fetch; without it the database would still hold
    // the season just as stored. The component belongs to the scene object, so the reference is
    // good only until that object is destroyed.
    static TavimoPassManager& MakeManager() {
        Engine::Object& object = Engine::Templates::Instantiate(
            boost::json::parse(
                R"({"name": "Pass", "components": [{"$type": "TavimoPassManager", "tavimoPassData": "tavimo-pass-data"}]})"),
            nullptr, "test");
        Frames(1);
        return *object.GetComponent<TavimoPassManager>();
    }

    static DateTime Start() { return Database::TavimoPass().startTime.ToDateTime(); }

    // The unlocked frame is left out because it outlives the season. The ASSERT guards the
    // dereference after it and, when it fails, leaves only this helper, so the calling test runs
    // on.
    static void ExpectCleared() {
        const TavimoPassGameData record = Database::TavimoPass();
        EXPECT_FALSE(record.available);
        EXPECT_EQ(record.currentExp, 0);
        EXPECT_EQ(record.recentExp, 0);
        EXPECT_EQ(record.recentExpInIcon, 0);
        ASSERT_TRUE(record.tavimoPassItemData);
        EXPECT_EQ(*record.tavimoPassItemData, std::vector<TavimoPassItemData>(TIERS));
        EXPECT_EQ(Database::HeartData().maxHeart, 5);
        EXPECT_EQ(Database::Profile().fontId, 0);
    }

    static bool FrameUnlocked(int id) {
        const auto frames = Database::Profile().frameUnlocks;
        return std::find(frames.begin(), frames.end(), id) != frames.end();
    }
};

TEST_F(SeasonPassTest, AnEndedSeasonStartsCleanInThePeriodThatHoldsNow) {
    // Counting 30-day steps from 2024-08-09, four steps (120 days) reach 2024-12-07, whose period
    // holds 1 January 2025, and nineteen steps (570 days) reach 2026-03-02. Counting from a stored
    // start of 2026-01-01, two steps also reach 2026-03-02. Counting from 2024-11-01 would give
    // 2024-12-31 instead, so the second case tells the two ways of counting apart.
    struct Case {
        const char* what;
        DateTime now;
        DateTime storedStart;
        DateTime start;
    };
    // The configured end of a season is 2024-08-09; seasons are the 30-day periods around it.
    const Case cases[] = {
        {"first run on a device", DateTime(2026, 3, 2, 12, 0), DateTime(1, 1, 1), DateTime(2026, 3, 2)},
        {"realigned to the configured periods", DateTime(2025, 1, 1, 12, 0), DateTime(2024, 11, 1),
         DateTime(2024, 12, 7)},
        {"realigned into a running period", DateTime(2026, 3, 10, 12, 0), DateTime(2026, 1, 1), DateTime(2026, 3, 2)},
        {"periods counted from the stored start", DateTime(2026, 3, 2, 12, 0), DateTime(2026, 1, 1),
         DateTime(2026, 3, 2)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        SetClock(each.now);
        StoreSeason(each.storedStart);
        TavimoPassManager& manager = MakeManager();
        EXPECT_EQ(Start(), each.start);
        ExpectCleared();
        EXPECT_TRUE(FrameUnlocked(7)) << "the bought frame stays the player's";
        // The old manager goes before the next case stores its season, and the wait outlasts the
        // two seconds in which a further fetch does nothing.
        Engine::Scene::Destroy(manager.GetObject());
        Seconds(2.5f);
    }
}

// The period from 2 March runs to 1 April, so 10 March lies inside it and the fetch must leave the
// record, the lives and the name alone.
TEST_F(SeasonPassTest, ARunningSeasonKeepsEverything) {
    SetClock(DateTime(2026, 3, 10, 12, 0));
    StoreSeason(DateTime(2026, 3, 2));
    MakeManager();
    const TavimoPassGameData record = Database::TavimoPass();
    EXPECT_EQ(Start(), DateTime(2026, 3, 2));
    EXPECT_TRUE(record.available);
    EXPECT_EQ(record.currentExp, 12);
    EXPECT_EQ((*record.tavimoPassItemData)[0], (TavimoPassItemData{1, 1, 1}));
    EXPECT_EQ(Database::HeartData().maxHeart, 8);
    EXPECT_EQ(Database::Profile().fontId, 1);
}

TEST_F(SeasonPassTest, TheSeasonsEndDuringPlayIsNoticedAtTheNextFetchOnceTwoSecondsHavePassed) {
    SetClock(DateTime(2026, 3, 31, 23, 59));
    StoreSeason(DateTime(2026, 3, 2));
    TavimoPassManager& manager = MakeManager();
    // The clock crosses the end of the season, 30 days after 2 March, but this jump of two minutes
    // does not count towards the gap between fetches. Only the time run by Seconds does.
    SetClock(DateTime(2026, 4, 1, 0, 1));
    manager.FetchData();
    EXPECT_TRUE(Database::TavimoPass().available) << "a second fetch within two seconds does nothing";
    Seconds(2.1f);
    manager.FetchData();
    EXPECT_EQ(Start(), DateTime(2026, 4, 1));
    ExpectCleared();
}

// The clock is not set here, so the fixture's own time has to fall in the period from 2 March
// 2026; otherwise the fetch would clear the claims instead of growing them.
TEST_F(SeasonPassTest, StoredClaimsGrowWithTheTiersAndNeverShrink) {
    StoreSeason(DateTime(2026, 3, 2));
    TavimoPassGameData record = Database::TavimoPass();
    record.tavimoPassItemData->resize(20);
    Database::SetTavimoPass(record);
    TavimoPassManager& manager = MakeManager();
    std::vector<TavimoPassItemData> claims = *Database::TavimoPass().tavimoPassItemData;
    ASSERT_EQ(claims.size(), TIERS);
    EXPECT_EQ(claims[0], (TavimoPassItemData{1, 1, 1}));
    EXPECT_EQ(claims[1], (TavimoPassItemData{1, 0, 0}));
    EXPECT_EQ(claims[29], TavimoPassItemData{});

    // The local record still has 20 entries, so this fills 20 to 34 with a claim that differs from
    // the default. Finding it at the back after the fetch shows that the extra entries were kept,
    // not cut and padded again.
    record.tavimoPassItemData->resize(35, TavimoPassItemData{1, 0, 1});
    Database::SetTavimoPass(record);
    Seconds(2.1f);
    manager.FetchData();
    EXPECT_EQ(Database::TavimoPass().tavimoPassItemData->size(), 35u);
    EXPECT_EQ(Database::TavimoPass().tavimoPassItemData->back(), (TavimoPassItemData{1, 0, 1}));
}

// The level is read at the moment of the win: at 20 a win earns nothing, at 21 two wins earn two
// points. The counter sits on an object of its own, so it can be switched off while the manager
// stays active.
TEST_F(SeasonPassTest, WinsAboveLevelTwentyEarnOnePointEach) {
    MakeManager();
    Engine::Object& level = Engine::Scene::Create("Level");
    level.AddComponent<TavimoPassCounter>();
    Database::SetLevel(20);
    WinLoseManager::OnWin();
    EXPECT_EQ(Database::TavimoPass().currentExp, 0);
    Database::SetLevel(21);
    WinLoseManager::OnWin();
    WinLoseManager::OnWin();
    EXPECT_EQ(Database::TavimoPass().currentExp, 2);
    level.SetActive(false);
    WinLoseManager::OnWin();
    EXPECT_EQ(Database::TavimoPass().currentExp, 2) << "only an enabled counter counts";
}

TEST_F(SeasonPassTest, BuyingThePassFillsEightLivesAndUnlocksTheFrameOnEachDelivery) {
    MakeManager();
    Database::SetLevel(25);
    HeartSystem::HeartData hearts = Database::HeartData();
    hearts.heartCount = 3;
    Database::SetHeartData(hearts);
    auto pass = std::make_shared<TavimoPass>();
    EXPECT_TRUE(pass->Available());
    int broadcasts = 0;
    Engine::Object& listener = Engine::Scene::Create("Listener");
    auto heard = Engine::Signals::Subscribe<IBuyPackSignal>(listener, [&](const IBuyPackSignal&) { ++broadcasts; });

    pass->OnReceived("c_coin_pack_2");
    EXPECT_FALSE(Database::TavimoPass().available);
    EXPECT_EQ(broadcasts, 0);

    pass->OnReceived(TavimoPass::PRODUCT_ID);
    EXPECT_TRUE(Database::TavimoPass().available);
    EXPECT_FALSE(pass->Available());
    EXPECT_EQ(Database::HeartData().heartCount, 8);
    EXPECT_EQ(Database::HeartData().maxHeart, 8);
    EXPECT_EQ(Database::Profile().fontId, 1);
    EXPECT_TRUE(FrameUnlocked(7));
    EXPECT_EQ(broadcasts, 1);
    auto* notice = Brackwell::Runtime::PopUp::GetDefault<TavimoPassActivatedNotice>();
    ASSERT_NE(notice, nullptr);
    Frames(2);
    EXPECT_TRUE(notice->GetObject().ActiveInHierarchy());

    // Losing lives first makes the refill visible on the second delivery, while the count of frame
    // 7 shows that unlocking it again adds no duplicate.
    Hearts().LossHeart(3);
    pass->OnReceived(TavimoPass::PRODUCT_ID);
    EXPECT_EQ(Database::HeartData().heartCount, 8);
    const auto frames = Database::Profile().frameUnlocks;
    EXPECT_EQ(std::count(frames.begin(), frames.end(), 7), 1);
}

}  // namespace
}  // namespace Tavimo::Runtime::Iap
