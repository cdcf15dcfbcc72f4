/*
 * Plays the boosters on a real level scene: the bar's buttons, their board inputs, the undo
 * snapshot, the rainbow streak, the unlock popups and the lessons. A test loads a level, places
 * stacks, taps a button, waits for the view to settle, and then sends taps or drags to the
 * booster's input. PowerUpManager holds the one booster in use, and its count in the database goes
 * down once the booster has acted. The frame counts between steps matter, because inputs refuse
 * taps while an animation is running and screen points depend on where the camera stands.
 */
#include "board/BoardFixture.h"
#include "board/input/BoundingBox.h"
#include "board/level/LevelSource.h"
#include "board/spawner/SpawnerEntity.h"
#include "board/view/ScreenPoint.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"
#include "home/helpers/UnlockRainbowPopup.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "platform/Preferences.h"
#include "session/boosters/DestroyAllStackInTile.h"
#include "session/boosters/PowerUpLevel.h"
#include "session/boosters/PowerUpManager.h"
#include "session/boosters/PowerUpTutorial.h"
#include "session/boosters/PowerUpUI.h"
#include "session/boosters/PowerUpUnlock.h"
#include "session/boosters/RainbowBoosterPowerUp.h"
#include "session/boosters/SwapStackInBoundingBox.h"
#include "session/boosters/SwapStackInTile.h"
#include "session/revive/ReviveController.h"
#include "session/winlose/WinLoseManager.h"
#include "tiles/adtile/AdTile.h"

#include <fmt/format.h>

#include <functional>
#include <limits>

namespace Tavimo::Runtime {
namespace {

using enum HexColor;

// The separators go in from the right, in groups of three, and the minus sign is not counted as a
// digit.
TEST(BoosterRules, CountsReadWithThousandsSeparators) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {12, "12"}, {999, "999"}, {1234, "1,234"}, {1234567, "1,234,567"}, {-1200, "-1,200"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(PowerUpBase::FormatCount(value), text) << value;
    }
}

// Stages are 5, 4, 3, 2 and 1 wins long and stay at 1 from then on, so they end at 5, 9, 12, 14,
// 15 and at each win after that. Streak 6 is the first win of the second stage, 1 of 4.
TEST(BoosterRules, TheRainbowStreakIsCutIntoShrinkingStages) {
    const std::tuple<int, int, int> button[] = {{0, 0, 5},  {5, 5, 5},  {6, 1, 4},  {9, 4, 4},
                                                {10, 1, 3}, {14, 2, 2}, {15, 1, 1}, {40, 1, 1}};
    // A finished stage is still shown full: streak 5 reads 5 of 5 and only streak 6 moves on to
    // the next stage.
    for (const auto& [streak, current, full] : button) {
        const RainbowStage stage = RainbowStage::Of(5, streak);
        EXPECT_EQ(stage.current, current) << streak;
        EXPECT_EQ(stage.full, full) << streak;
    }
    std::vector<int> rewards;
    for (int streak = 0; streak <= 17; ++streak) {
        if (RainbowStage::IsRewardStreak(5, streak)) {
            rewards.push_back(streak);
        }
    }
    EXPECT_EQ(rewards, (std::vector<int>{5, 9, 12, 14, 15, 16, 17}));
}

TEST(BoosterRules, TheWinPopupStepNeverStartsBelowNothing) {
    // After a win below the rainbow's first level the streak is 0: the bar stays at 0/5, not "-1/5".
    const RainbowProgress::Step none = RainbowProgress::StepOf(5, 0);
    EXPECT_EQ(std::tie(none.previous, none.current, none.full), std::make_tuple(0, 0, 5));
    // A win that opens a new stage fills the bar from 0, not from the old stage's 5. The fifth win
    // stays within its stage and runs from 4 to 5.
    const RainbowProgress::Step sixth = RainbowProgress::StepOf(5, 6);
    EXPECT_EQ(std::tie(sixth.previous, sixth.current, sixth.full), std::make_tuple(0, 1, 4));
    const RainbowProgress::Step fifth = RainbowProgress::StepOf(5, 5);
    EXPECT_EQ(std::tie(fifth.previous, fifth.current, fifth.full), std::make_tuple(4, 5, 5));
    const RainbowProgress::Step past = RainbowProgress::StepOf(5, 16);
    EXPECT_EQ(std::tie(past.previous, past.current, past.full), std::make_tuple(0, 1, 1));
}

/// The level scene with a small board: a row of linked tiles and the booster bar.
class BoosterTest : public BoardFixture {
protected:
    // The level is set before the scene is built, so the scene starts up with level 12 stored.
    void SetUp() override {
        BoardFixture::SetUp();
        Database::SetLevel(12);
        Engine::Templates::Instantiate(std::string_view("InGame"));
        Frames(2);
    }

    // Waits two seconds' worth of frames at 60 a second before handing back the manager. It is the
    // scene's single instance, so a later load replaces the board behind the same reference, and
    // tile references taken before it must not be kept.
    LevelManager& Load(std::shared_ptr<Level> level) {
        LevelManager& manager = *LevelManager::Instance();
        manager.LoadTestLevel(std::move(level));
        Frames(120);
        return manager;
    }

    /// Five tiles in a row, each linked to its neighbours.
    LevelManager& LoadRow() {
        return Load(MakeLevel({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{1}, {0, 2}, {1, 3}, {2, 4}, {3}}));
    }

    // Looks the button up by type below the manager's object and dereferences it at once, so the
    // scene must hold one.
    template <class T>
    static T& Button() {
        return *PowerUpManager::Instance()->GetObject().GetComponentInChildren<T>(true);
    }
    // Finds the part that handles touches on the board for a booster. It belongs to the input
    // manager and not to the button.
    template <class T>
    static T& Input() {
        return *PowerUpManager::Instance()->InputManager()->Get<T>();
    }
    static PowerUpBase* Current() { return PowerUpManager::Instance()->Current(); }
    // Calls the click handler directly, so nothing lying over the button can stop the tap.
    static void Tap(PowerUpBase& button) { button.OnPointerClick({}); }
    static TileEntity& Tile(LevelManager& manager, int index) { return *(*manager.GetBoardEntity())[index]; }
    // Projects through the camera as it stands now. Entering a booster changes the view, so the
    // point has to be taken after that movement and not kept from before.
    static Engine::Vector2 Screen(TileEntity& tile) {
        const Engine::Vector3 point = Engine::World::Camera::Main()->WorldToScreenPoint(tile.GetTransform().Position());
        return {point.x, point.y};
    }
    static bool Shown(const Engine::Ref<Engine::Object>& object) { return object && object->ActiveSelf(); }
};

TEST_F(BoosterTest, ALockedButtonShowsItsLevelAndAnUnlockedOneItsCount) {
    // One level below the hammer's own, so the lock and its level text are shown and a tap selects
    // nothing.
    Database::SetLevel(2);
    LoadRow();
    auto& hammer = Button<DestroyAllStackInTile>();
    EXPECT_TRUE(hammer.GetObject().Find("Lock")->ActiveSelf());
    EXPECT_EQ(hammer.GetObject().Find("Lock/Level")->GetComponent<Engine::UI::Label>()->GetText(), "level 3");
    Tap(hammer);
    EXPECT_EQ(Current(), nullptr);

    Database::SetLevel(3);
    Database::SetHammerAmount(0);
    // The button is told to read the database again after the values were changed directly. At
    // level 3 with count 0 it swaps the number for the add sign.
    hammer.Refresh();
    EXPECT_FALSE(hammer.GetObject().Find("Lock")->ActiveSelf());
    EXPECT_FALSE(hammer.GetObject().Find("Number")->ActiveSelf());
    EXPECT_TRUE(hammer.GetObject().Find("Add")->ActiveSelf());
    // At zero count a tap does not make the hammer the booster in use.
    Tap(hammer);
    EXPECT_EQ(Current(), nullptr);
    Database::SetHammerAmount(1234);
    hammer.Refresh();
    EXPECT_EQ(hammer.GetObject().Find("Number/Count")->GetComponent<Engine::UI::Label>()->GetText(), "1,234");
}

TEST_F(BoosterTest, OneBoosterAtATimeAndASecondTapLeavesIt) {
    LoadRow();
    auto& hammer = Button<DestroyAllStackInTile>();
    auto& swap = Button<SwapStackInTile>();
    Tap(hammer);
    EXPECT_EQ(Current(), &hammer);
    // The hammer is in use, so a tap on another booster is ignored and does not take over.
    Tap(swap);
    EXPECT_EQ(Current(), &hammer);
    // A second tap within the tilt ends the tilt at once and leaves: the input ends inactive.
    Frames(5);
    Tap(hammer);
    EXPECT_EQ(Current(), nullptr);
    // Waits well beyond the tilt, so that an animation left running would have had time to switch
    // the input on again.
    Frames(60);
    EXPECT_FALSE(PowerUpManager::Instance()->InputManager()->GetObject().ActiveSelf());
    EXPECT_FALSE(Input<DestroyAllStackInTileInput>().Enabled());
}

TEST_F(BoosterTest, TheHammerStrikesOneStackOnceAndIsSpent) {
    LevelManager& manager = LoadRow();
    Stack(manager, 1, {RED, BLUE});
    Database::SetHammerAmount(2);
    auto& hammer = Button<DestroyAllStackInTile>();
    auto& input = Input<DestroyAllStackInTileInput>();
    Tap(hammer);
    Frames(40);
    // The input accepts taps only once the view has settled, about 40 frames after the button. The
    // remaining checks would mean nothing without it.
    ASSERT_TRUE(input.Enabled());
    // An empty plain tile takes no strike.
    EXPECT_FALSE(input.TapAt(Screen(Tile(manager, 3))));
    EXPECT_TRUE(input.TapAt(Screen(Tile(manager, 1))));
    // The first strike is still under way, so a second tap on the same stack is refused. Otherwise
    // one use could be counted twice.
    EXPECT_FALSE(input.TapAt(Screen(Tile(manager, 1))));
    Frames(80);
    EXPECT_TRUE(Tile(manager, 1).Empty());
    EXPECT_EQ(Database::HammerAmount(), 1);
    EXPECT_EQ(Current(), nullptr);
}

// A tall stack is drawn far above its tile, over the tiles behind it: the player taps what is drawn.
TEST_F(BoosterTest, ATapOnTheTopOfATallStackPicksItsTile) {
    LevelManager& manager = LoadRow();
    std::vector<HexColor> tall;
    // Sixteen pieces in alternating colours, so no two neighbours match.
    for (int piece = 0; piece < 16; ++piece) {
        tall.push_back(piece % 2 ? RED : BLUE);
    }
    Stack(manager, 1, tall);
    Stack(manager, 3, {GREEN});
    // Projects the top of the drawn stack and not the tile's centre. It is worked out at each
    // call, because both the camera and the stack's place change during the test.
    auto topOf = [&manager](int index) {
        const Engine::Vector3 point =
            Engine::World::Camera::Main()->WorldToScreenPoint(Tile(manager, index).TopStackPosition());
        return Engine::Vector2(point.x, point.y);
    };
    Database::SetSwapAmount(2);
    Tap(Button<SwapStackInTile>());
    Frames(40);
    auto& swap = Input<SwapStackInTileInput>();
    // The stack is grabbed by its top and dropped on the centre of an empty tile, so the whole
    // stack of 16 must move.
    swap.Down(topOf(1));
    swap.Move(Screen(Tile(manager, 4)));
    swap.Up();
    Frames(120);
    EXPECT_EQ(Tile(manager, 4).Count(), 16) << "the stack was not picked up by its top";

    Database::SetHammerAmount(2);
    Tap(Button<DestroyAllStackInTile>());
    Frames(40);
    EXPECT_TRUE(Input<DestroyAllStackInTileInput>().TapAt(topOf(4)));
    Frames(120);
    EXPECT_TRUE(Tile(manager, 4).Empty());
    // The green stack must be untouched, which shows that the strike went to the stack that was
    // drawn at that point.
    EXPECT_EQ(Tile(manager, 3).Colors(), std::vector<HexColor>{GREEN}) << "a tile behind the stack was struck";
    EXPECT_EQ(Database::HammerAmount(), 1);
}

TEST_F(BoosterTest, CancellingInMidStrikeIsIgnored) {
    LevelManager& manager = LoadRow();
    Stack(manager, 2, {GREEN, GREEN});
    Database::SetHammerAmount(2);
    auto& hammer = Button<DestroyAllStackInTile>();
    auto& input = Input<DestroyAllStackInTileInput>();
    // Counts completions through the shared event, to prove that the ignored cancels do not make
    // the strike finish twice.
    int completions = 0;
    Engine::Tracked counter;
    PowerUpBase::OnCompletePowerUp.Subscribe(counter, [&completions] { ++completions; });
    Tap(hammer);
    Frames(40);
    ASSERT_TRUE(input.TapAt(Screen(Tile(manager, 2))));
    // Ten frames are only part of the strike, which gets 80 more further down, so the cancels
    // below arrive while it is running.
    Frames(10);
    // The panel's close button and the button itself, while the head is in the air.
    auto* panel = PowerUpManager::Instance()->GetObject().GetComponentInChildren<HammerPopUp>(true);
    ASSERT_NE(panel, nullptr);
    panel->OnClose();
    Tap(hammer);
    // Neither the panel nor the button may release the hammer now. The strike goes on, clears the
    // tile and costs one hammer.
    EXPECT_EQ(Current(), &hammer);
    Frames(80);
    EXPECT_TRUE(Tile(manager, 2).Empty());
    EXPECT_EQ(Database::HammerAmount(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Current(), nullptr);
    // And the hammer still works.
    Stack(manager, 4, {RED});
    Tap(hammer);
    Frames(40);
    EXPECT_TRUE(input.TapAt(Screen(Tile(manager, 4))));
    Frames(80);
    EXPECT_EQ(Database::HammerAmount(), 0);
}

TEST_F(BoosterTest, TheSwapTradesStacksOrSendsThemHome) {
    LevelManager& manager = LoadRow();
    Stack(manager, 0, {RED, RED});
    Stack(manager, 4, {BLUE});
    Database::SetSwapAmount(2);
    auto& swap = Button<SwapStackInTile>();
    auto& input = Input<SwapStackInTileInput>();
    int cancels = 0;
    Engine::Tracked counter;
    // Counts how often the input sends a stack home, as the count of swaps alone would not show
    // it.
    input.OnCancel.Subscribe(counter, [&cancels] { ++cancels; });
    Tap(swap);
    Frames(40);
    // Dropped on its own tile it goes home, and the swap stays on.
    input.Down(Screen(Tile(manager, 0)));
    input.Move(Screen(Tile(manager, 0)));
    input.Up();
    // Arrives while the first stack is still flying back. The blocker on tile 4 must stay off,
    // since an accepted pick would have hidden that tile's count.
    input.Down(Screen(Tile(manager, 4)));
    EXPECT_FALSE(Tile(manager, 4).ShowCountBlocker.IsBlocking()) << "no pick while the stack flies home";
    Frames(30);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Database::SwapAmount(), 2);
    // Going home is no use of the booster: no swap is spent and it stays selected for another try.
    EXPECT_EQ(Current(), &swap);
    input.Down(Screen(Tile(manager, 0)));
    input.Move(Screen(Tile(manager, 4)));
    input.Up();
    Frames(60);
    // Both stacks change places whole, and only now is one swap taken and the booster released.
    EXPECT_EQ(Tile(manager, 0).Colors(), std::vector<HexColor>{BLUE});
    EXPECT_EQ(Tile(manager, 4).Colors(), (std::vector<HexColor>{RED, RED}));
    EXPECT_EQ(Database::SwapAmount(), 1);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(BoosterTest, TheUndoSnapshotSurvivesARefreshButNotAHammer) {
    LevelManager& manager = LoadRow();
    Database::SetRefreshAmount(2);
    Database::SetUndoAmount(2);
    Database::SetHammerAmount(2);
    Stack(manager, 0, {RED});
    // The snapshot holds the board as it is at this point. CheckCanUndo must be true before the
    // refresh, or its survival would prove nothing.
    manager.SaveToUndo();
    ASSERT_TRUE(manager.CheckCanUndo());
    auto& refresh = Button<SwapStackInBoundingBox>();
    auto& undo = Button<UndoMove>();
    auto* spawner = dynamic_cast<SpawnerEntity*>(manager.GetSpawnerEntity());
    const auto before = spawner->ToColors();
    Tap(refresh);
    EXPECT_EQ(Database::RefreshAmount(), 1);
    // Held for a moment: a second refresh right after is ignored.
    Tap(refresh);
    EXPECT_EQ(Database::RefreshAmount(), 1);
    // A refresh deals with the spawner's boxes, not with a placement on the board, so the last
    // snapshot stays usable.
    EXPECT_TRUE(manager.CheckCanUndo());
    Frames(60);
    EXPECT_EQ(Current(), nullptr);
    for (BoundingBox* box : spawner->Boxes()) {
        EXPECT_FALSE(box->Empty());
    }

    Tap(undo);
    EXPECT_EQ(Database::UndoAmount(), 1);
    // An undo uses up its snapshot, and the grey button shows that there is nothing left to go
    // back to.
    EXPECT_FALSE(manager.CheckCanUndo());
    EXPECT_TRUE(undo.GetComponent<Engine::UI::Grey>()->Enabled());
    Frames(60);
    // A second undo without a new placement does nothing, even at count 0.
    Tap(undo);
    EXPECT_EQ(Database::UndoAmount(), 1);

    // A fresh snapshot is made, because the undo above consumed the old one. The hammer then has
    // to drop it.
    Stack(manager, 1, {BLUE});
    manager.SaveToUndo();
    Tap(Button<DestroyAllStackInTile>());
    Frames(40);
    ASSERT_TRUE(Input<DestroyAllStackInTileInput>().TapAt(Screen(Tile(manager, 1))));
    Frames(80);
    EXPECT_FALSE(manager.CheckCanUndo());
    (void)before;
}

// An undo rebuilds the board of before the last placement: whatever was paid for since then would be lost with the
// price kept, so each payment on the board drops the snapshot and greys the button.
TEST_F(BoosterTest, WhatIsPaidForOnTheBoardCannotBeUndone) {
    const std::pair<const char*, std::function<void(LevelManager&)>> cases[] = {
        {"revive",
         [](LevelManager&) {
             // The false selects payment with coins, the kind that the manager counts in
             // reviveWithCoin.
             UI::ReviveController::Instance()->Revive(false);
             Frames(200);
         }},
        {"more moves", [](LevelManager&) { UI::ReviveController::Instance()->MoreMoves(3, false); }},
        {"rainbow",
         [](LevelManager&) {
             Database::SetRainbowAmount(1);
             // The rainbow acts on the click itself and needs no tile, so its count is already 0
             // in the next statement.
             Button<RainbowBoosterPowerUp>().OnPointerClick({});
             ASSERT_EQ(Database::RainbowAmount(), 0);
         }},
        {"ad tile",
         [](LevelManager& manager) {
             // Sets a price that the 500 coins cover, and clears the configuration at the end so
             // that it does not reach a later case.
             Configure({{"adTilePrice", 150}});
             Database::SetCoin(500);
             auto& tile = dynamic_cast<AdTileEntity&>(Tile(manager, 4));
             tile.Unlock();
             ASSERT_TRUE(tile.IsOpen());
             Configure({});
         }},
    };
    for (const auto& [what, pay] : cases) {
        // Names the case in any failure message, since all of them run through the same checks.
        SCOPED_TRACE(what);
        auto level = MakeLevel({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{1}, {0, 2}, {1, 3}, {2, 4}, {3}});
        // Replaces the last tile by an ad tile with the same place and links, so the row keeps its
        // shape for all the cases.
        auto adTile = std::make_shared<AdTile>();
        adTile->coordinate = level->map.Tiles[4]->coordinate;
        adTile->links = level->map.Tiles[4]->links;
        level->map.Tiles[4] = adTile;
        LevelManager& manager = Load(level);
        Database::SetUndoAmount(2);
        Stack(manager, 0, {RED});
        Stack(manager, 1, {BLUE});
        manager.SaveToUndo();
        auto& undo = Button<UndoMove>();
        undo.Refresh();
        // Undo must be available and its button lit before the payment. Without these two checks a
        // snapshot that was never made would pass as one that was dropped.
        ASSERT_TRUE(manager.CheckCanUndo());
        ASSERT_FALSE(undo.GetComponent<Engine::UI::Grey>()->Enabled());
        pay(manager);
        EXPECT_FALSE(manager.CheckCanUndo());
        EXPECT_TRUE(undo.GetComponent<Engine::UI::Grey>()->Enabled());
        // A tap on the grey button must not take an undo either.
        Tap(undo);
        EXPECT_EQ(Database::UndoAmount(), 2);
    }
}

// A revive gives back the streak that the loss took, with the rainbow already granted for it: one rainbow a streak.
TEST_F(BoosterTest, ARevivedLossKeepsTheStreakAndTheRainbowItWasGranted) {
    // Marks the popups as already seen, so that none of them opens over the level and holds up the
    // start.
    for (const char* seen : {"HammerHasShown", "SwapTileHasShown", "RefreshHasShown", "TUT_RAINBOW_POWER_UP"}) {
        Platform::Preferences::Shared().SetInt(seen, 1);
    }
    Database::SetLevel(26);
    Database::SetWinStreakRainbowPowerUp(5);
    // No streak has been rewarded yet, so loading the level at streak 5, the end of the first
    // stage, grants one rainbow.
    Database::SetRainbowRewardedStreak(0);
    Database::SetRainbowAmount(0);
    LevelManager& manager = *LevelManager::Instance();
    manager.LoadLevel(26);
    Frames(300);
    auto& rainbow = Button<RainbowBoosterPowerUp>();
    ASSERT_EQ(Database::RainbowAmount(), 1);
    rainbow.OnPointerClick({});
    ASSERT_EQ(Database::RainbowAmount(), 0);

    WinLoseManager::OnLose();
    // The loss takes the streak at once, and the revive has to bring back both the streak and the
    // note that 5 was already rewarded. With the streak alone, the next load would grant a second
    // rainbow.
    EXPECT_EQ(Database::WinStreakRainbowPowerUp(), 0);
    UI::ReviveController::OnRevive(true);
    EXPECT_EQ(Database::WinStreakRainbowPowerUp(), 5);
    EXPECT_EQ(Database::RainbowRewardedStreak(), 5);

    // The level resumed later starts again at the same streak: its rainbow is spent, not granted anew.
    manager.LoadLevel(26);
    Frames(300);
    EXPECT_EQ(Database::RainbowAmount(), 0);
    EXPECT_EQ(rainbow.GetState(), RainbowBoosterPowerUp::State::Used);
}

TEST_F(BoosterTest, EachUnlockPopupOpensOnceAndGrantsNothing) {
    // At level 10 the hammer, the swap and the refresh are all unlocked, so three popups are
    // waiting.
    Database::SetLevel(10);
    LoadRow();
    // The level start has opened the first; each further start opens the next.
    Frames(300);
    auto& event = *Engine::Scene::Find<UnlockPowerUpEvent>();
    std::vector<std::string> shown;
    for (int start = 0; start < 4; ++start) {
        // The first round looks at the popup that the level start opened; the later ones ask for
        // the next. The fourth finds nothing left and records none.
        if (start > 0) {
            event.OnShowUnlockPopup();
        }
        auto* popUp = Brackwell::Runtime::PopUp::GetDefault<PowerUpUnlockPopUp>();
        shown.push_back(popUp && popUp->IsOpen() ? popUp->Shown()->Name() : "none");
        if (popUp && popUp->IsOpen()) {
            Frames(30);
            // Closes the popup as its button would. The next round can only open another one after
            // this has finished.
            popUp->StartTutorial();
            Frames(90);
            EXPECT_FALSE(popUp->IsOpen());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"HAMMER", "SWAP", "REFRESH", "none"}));
    // The popups only announce: both counts still read 2 afterwards.
    EXPECT_EQ(Database::HammerAmount(), 2);
    EXPECT_EQ(Database::SwapAmount(), 2);
}

TEST_F(BoosterTest, TheRainbowStreakStartsAtItsFirstLevelAndOnlyAnEarnedRainbowIsAnnounced) {
    // A new player who has won every level from 16 on: the wins below the rainbow's first level earn nothing.
    for (const char* seen : {"HammerHasShown", "SwapTileHasShown", "RefreshHasShown", "TUT_RAINBOW_POWER_UP"}) {
        Platform::Preferences::Shared().SetInt(seen, 1);
    }
    LevelManager& manager = *LevelManager::Instance();
    auto& rainbow = Button<RainbowBoosterPowerUp>();
    const auto* count = rainbow.GetObject().Find("Content/Progress/Count")->GetComponent<Engine::UI::Label>();
    std::vector<std::string> starts;
    // Five wins lie between the start of level 21 and the start of level 26, just enough for the
    // first stage.
    constexpr int LAST = 26;
    for (int level = 16; level <= LAST; ++level) {
        Database::SetLevel(level);
        manager.LoadLevel(level);
        bool announced = false;
        // Looks at the popup in every frame and remembers any opening, since one look at the end
        // would miss a popup that had closed by then.
        for (int frame = 0; frame < 300; ++frame) {
            Frames(1);
            const auto* popup = Brackwell::Runtime::PopUp::GetDefault<UnlockRainbowPopup>();
            announced = announced || (popup && popup->GetObject().ActiveSelf());
        }
        // From level 21 on the bar's text at the start of each level is kept. Below it there is
        // nothing to compare, only an announcement that must not come.
        if (level >= 21) {
            starts.push_back(std::to_string(level) + " " + count->GetText() + (announced ? " announced" : ""));
        } else {
            EXPECT_FALSE(announced) << level;
        }
        // No win follows the last level, so the checks after the loop see the state at its start.
        if (level < LAST) {
            WinLoseManager::OnWin();
        }
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"21 0/5", "22 1/5", "23 2/5", "24 3/5", "25 4/5", "26 5/5 announced"}));
    EXPECT_EQ(rainbow.GetState(), RainbowBoosterPowerUp::State::Unlock);
    EXPECT_EQ(Database::RainbowAmount(), 1);
}

TEST_F(BoosterTest, TheBarRowsItsShownButtonsEvenly) {
    Engine::Object* found = PowerUpManager::Instance()->GetObject().Find("Bar/Row");
    ASSERT_NE(found, nullptr);
    Engine::Object& bar = *found;
    // The buttons' left and right edges in the row, from the left; rainbow first once it is shown.
    auto edges = [&bar] {
        // The layout is brought up to date first; otherwise the corners could still belong to the
        // previous window or level.
        Engine::UI::RebuildNow(dynamic_cast<Engine::UI::RectTransform&>(bar.GetTransform()));
        std::vector<std::pair<std::string, std::pair<float, float>>> row;
        for (size_t i = 0; i < bar.ChildCount(); ++i) {
            const Engine::Object& child = bar.Child(i);
            const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(&child.GetTransform());
            if (rect && child.ActiveInHierarchy()) {
                const auto corners = rect->WorldCorners();
                // Corners 0 and 2 are diagonal opposites, so their x values are the left and right
                // edges of the button.
                row.push_back({child.Name(), {corners[0].x, corners[2].x}});
            }
        }
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
        return row;
    };
    auto expectEven = [](const auto& row, const std::vector<std::string>& names) {
        std::vector<std::string> order;
        for (const auto& [name, span] : row) {
            order.push_back(name);
        }
        EXPECT_EQ(order, names);
        // Each gap is compared with the first one, within half a pixel. The separate check on the
        // edges is needed because equal negative gaps would also be even.
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_NEAR(row[i].second.first - row[i - 1].second.second, row[1].second.first - row[0].second.second,
                        0.5f);
            EXPECT_GT(row[i].second.first, row[i - 1].second.second) << row[i].first << " overlaps";
        }
    };
    // A small portrait window, a tall one and a landscape one, as the row has to adapt to each.
    // Level 12 shows four buttons and level 21 adds the rainbow at the left.
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}, {1280, 720}}) {
        Engine::UI::SetWindowSize({width, height});
        LevelManager& manager = *LevelManager::Instance();
        manager.LoadLevel(12);
        Frames(60);
        expectEven(edges(), {"HammerBooster", "SwapBooster", "RefreshBooster", "UndoBooster"});
        manager.LoadLevel(21);
        Frames(60);
        expectEven(edges(), {"RainbowBooster", "HammerBooster", "SwapBooster", "RefreshBooster", "UndoBooster"});
    }
    // The size is set through a global call, so it is put back to portrait for whatever runs next.
    Engine::UI::SetWindowSize({1080, 1920});
}

TEST_F(BoosterTest, TheBoosterViewKeepsTheSpawnBoxesInSightAboveTheBar) {
    // Level 101's board is one of the deepest, so its spawn boxes sit low on the screen.
    Engine::Object& bar = *PowerUpManager::Instance()->GetObject().Find("Bar");
    auto windowRect = [](const Engine::Object& object) {
        return ScreenPoint::WindowRect(dynamic_cast<const Engine::UI::RectTransform&>(object.GetTransform()));
    };
    // The highest shown pixel of the bar: the count badges stand out of the buttons.
    std::function<float(const Engine::Object&)> barTop = [&](const Engine::Object& object) {
        float top = windowRect(object)->min.y;
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            if (object.Child(i).ActiveSelf()) {
                top = std::min(top, barTop(object.Child(i)));
            }
        }
        return top;
    };
    // The lowest window pixel of any box's foot, and the highest of the board's tiles.
    auto boxesBottom = [] {
        float bottom = 0;
        const auto* spawner = dynamic_cast<SpawnerEntity*>(LevelManager::Instance()->GetSpawnerEntity());
        for (BoundingBox* box : spawner->Boxes()) {
            const auto& hex = dynamic_cast<const Engine::World::HexCollider&>(*box->GetCollider());
            const Engine::Vector3 foot = box->GetTransform().TransformPoint(hex.center);
            // Walks once round the foot of the box in 24 steps of 15 degrees and keeps the largest
            // y, the lowest point on the screen. The centre alone would leave out the near rim.
            for (int step = 0; step < 24; ++step) {
                const float angle = glm::radians(15.0f * static_cast<float>(step));
                const Engine::Vector3 edge = foot + hex.radius * Engine::Vector3(std::cos(angle), 0, std::sin(angle));
                bottom = std::max(bottom, Engine::World::Camera::Main()->WorldToScreenPoint(edge).y);
            }
        }
        return bottom;
    };
    auto boardTop = [](LevelManager& manager) {
        float top = std::numeric_limits<float>::max();
        const BoardEntity& board = *manager.GetBoardEntity();
        for (int index = 0; index < board.Count(); ++index) {
            // Takes the tile centres, so a value above 0 means that no centre has left the window
            // at the top.
            top = std::min(top, Screen(*board[index]).y);
        }
        return top;
    };
    auto& hammer = Button<DestroyAllStackInTile>();
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Engine::UI::SetWindowSize({width, height});
        Engine::World::Camera::SetWindowSize({width, height});
        LevelManager& manager = *LevelManager::Instance();
        manager.LoadLevel(101);
        Frames(120);
        // The camera size chosen for the level, remembered before the booster changes the view, to
        // be compared after leaving it.
        const float fitted = Engine::World::Camera::Main()->size;
        // The spawn boxes must hold pieces, or keeping them in sight would be an empty demand.
        ASSERT_FALSE(LevelManager::Instance()->GetSpawnerEntity()->ToColors().front().empty());
        Tap(hammer);
        Frames(60);
        ASSERT_EQ(Current(), &hammer);
        // The lowest box edge has to lie above the highest badge of the bar, while the board must
        // not be pushed out at the top.
        EXPECT_LT(boxesBottom(), barTop(bar));
        EXPECT_GT(boardTop(manager), 0);
        // A second tap leaves, and the view is the level's own again.
        Tap(hammer);
        Frames(60);
        EXPECT_FLOAT_EQ(Engine::World::Camera::Main()->size, fitted);
        // A window that changes shape in the booster view is framed again.
        Tap(hammer);
        Frames(60);
        // Swaps width and height while the hammer is still selected. The interface and the camera
        // each keep a window size, so both have to be told.
        Engine::UI::SetWindowSize({height, width});
        Engine::World::Camera::SetWindowSize({height, width});
        Frames(5);
        EXPECT_LT(boxesBottom(), barTop(bar)) << "after turning to " << height << "x" << width;
        Engine::UI::SetWindowSize({width, height});
        Engine::World::Camera::SetWindowSize({width, height});
        // Leaves the booster again, so the next size starts from the level's own view.
        Tap(hammer);
        Frames(60);
    }
    Engine::UI::SetWindowSize({1080, 1920});
    Engine::World::Camera::SetWindowSize({1080, 1920});
}

TEST_F(BoosterTest, TheRainbowPictureFliesOntoItsButtonAndIsGoneAsItLands) {
    Platform::Preferences::Shared().SetInt("TUT_RAINBOW_POWER_UP", 1);
    Database::SetLevel(21);
    LevelManager::Instance()->LoadLevel(21);
    Frames(120);
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UnlockRainbowPopup>();
    ASSERT_TRUE(popup);
    // Opens the popup by hand and starts only its flight, with the announcement already marked as
    // seen, so that no second opening interferes.
    popup->GetObject().SetActive(true);
    Frames(1);
    Engine::Sequence flight = popup->Move();
    Frames(2);
    EXPECT_NE(Engine::Scene::FindObject("UnlockRainbowIcon"), nullptr) << "the picture flies";
    // The limit of 120 frames keeps a flight that never ends from hanging the run; the assertion
    // after the loop reports that case.
    for (int frame = 0; frame < 120 && flight.IsActive(); ++frame) {
        Frames(1);
    }
    ASSERT_FALSE(flight.IsActive());
    Frames(1);
    EXPECT_EQ(Engine::Scene::FindObject("UnlockRainbowIcon"), nullptr) << "the picture stays on the button";
}

TEST_F(BoosterTest, TheHammerLevelTeachesOnTheRealBoardAfterItsPopupAndAgainWhenTheHammerIsLeft) {
    Database::SetLevel(3);
    auto level = LoadLevelAssetFromAddressable::LoadBuiltIn(3);
    // Points into the loaded level. The local shared pointer keeps that level alive, so the
    // strategy can still be read for its target tile near the end.
    auto* teaching = dynamic_cast<PowerUpLevel*>(level.get());
    ASSERT_NE(teaching, nullptr);
    auto* strategy = dynamic_cast<HammerLevelStrategy*>(teaching->strategy.get());
    ASSERT_NE(strategy, nullptr);
    LevelManager& manager = Load(level);
    Frames(300);
    auto* popUp = Brackwell::Runtime::PopUp::GetDefault<PowerUpUnlockPopUp>();
    ASSERT_TRUE(popUp->IsOpen());
    // Another opener found the flag set already: the tutorial waits for the popup.
    EXPECT_EQ(Engine::Scene::Find<HammerTutorial>(), nullptr);
    popUp->StartTutorial();
    // The popup needs time to close before the lesson appears on the board.
    Frames(90);
    auto* tutorial = Engine::Scene::Find<HammerTutorial>();
    ASSERT_NE(tutorial, nullptr);
    Frames(2);
    ASSERT_NE(tutorial->Copy(), nullptr);
    const Engine::Object& blocker = UI::BlockUIInGame::Instance()->GetObject();
    // The lesson works through a copy of the booster's button. Tapping it enters the hammer mode
    // and raises the blocker over the level's other controls.
    tutorial->Copy()->OnPointerClick({});
    Frames(40);
    ASSERT_TRUE(blocker.ActiveSelf());
    // The panel's close leaves the hammer unused: the level's top controls take taps again, and the copy waits.
    PowerUpManager::Instance()->GetObject().GetComponentInChildren<HammerPopUp>(true)->OnClose();
    Frames(40);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(blocker.ActiveSelf());
    // The same lesson must still be there, not a new one, and its copy must be visible so that the
    // player can try again.
    ASSERT_EQ(Engine::Scene::Find<HammerTutorial>(), tutorial);
    EXPECT_TRUE(tutorial->Copy()->GetObject().ActiveInHierarchy());
    tutorial->Copy()->OnPointerClick({});
    Frames(40);
    EXPECT_TRUE(blocker.ActiveSelf());
    auto& input = Input<DestroyAllStackInTileInput>();
    // Only the prepared stack takes the hammer.
    EXPECT_FALSE(input.TapAt(Screen(Tile(manager, 0))));
    EXPECT_TRUE(input.TapAt(Screen(Tile(manager, strategy->targetIndex))));
    Frames(90);
    // One strike on the prepared stack completes the lesson, removes it, lowers the blocker and
    // costs one hammer.
    EXPECT_TRUE(Database::HammerTutorialIsComplete());
    EXPECT_EQ(Engine::Scene::Find<HammerTutorial>(), nullptr);
    EXPECT_FALSE(blocker.ActiveSelf());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Database::HammerAmount(), 1);
    // The copy is gone and the real button counts the use; the next hammer takes any stack again.
    Tap(Button<DestroyAllStackInTile>());
    Frames(40);
    EXPECT_TRUE(input.TapAt(Screen(Tile(manager, 0))));
    Frames(90);
    EXPECT_EQ(Database::HammerAmount(), 0);
}

// The lesson belongs to its board: a level that begins under it (here in the booster's mode, with the level's input
// blocker raised by the tap on the copy) takes it away, and the player is not left facing a dim screen.
TEST_F(BoosterTest, ABoosterTutorialEndsWhenAnotherLevelBeginsUnderIt) {
    Database::SetLevel(3);
    // Gets to the middle of the hammer lesson by the same steps as above: popup closed, copy
    // tapped, blocker up.
    Load(LoadLevelAssetFromAddressable::LoadBuiltIn(3));
    Frames(300);
    Brackwell::Runtime::PopUp::GetDefault<PowerUpUnlockPopUp>()->StartTutorial();
    Frames(90);
    auto* tutorial = Engine::Scene::Find<HammerTutorial>();
    ASSERT_NE(tutorial, nullptr);
    Frames(2);
    ASSERT_NE(tutorial->Copy(), nullptr);
    tutorial->Copy()->OnPointerClick({});
    Frames(40);
    const Engine::Object& blocker = UI::BlockUIInGame::Instance()->GetObject();
    ASSERT_TRUE(blocker.ActiveSelf());
    // Another board is loaded without leaving the booster first. The tutorial pointer must not be
    // used after this, so the checks search the scene again.
    LoadRow();
    EXPECT_EQ(Engine::Scene::Find<HammerTutorial>(), nullptr);
    // The copy is looked up by the name it is given, the prefix followed by the real button's
    // name, because the lesson that could have handed it out is gone.
    EXPECT_EQ(Engine::Scene::FindObject(std::string(HammerTutorial::COPY_PREFIX) +
                                        Button<DestroyAllStackInTile>().GetObject().Name()),
              nullptr);
    EXPECT_FALSE(blocker.ActiveSelf());
    // An interrupted lesson does not count as completed, so it can still be taught later.
    EXPECT_FALSE(Database::HammerTutorialIsComplete());
}

TEST_F(BoosterTest, TheRefreshLevelTeachesAtTheTapAndNotAgain) {
    Database::SetLevel(8);
    // With the unlock popups marked as seen, the lesson starts with the level and does not wait
    // for a popup.
    Platform::Preferences::Shared().SetInt("RefreshHasShown", 1);
    Platform::Preferences::Shared().SetInt("HammerHasShown", 1);
    Platform::Preferences::Shared().SetInt("SwapTileHasShown", 1);
    Load(LoadLevelAssetFromAddressable::LoadBuiltIn(8));
    Frames(300);
    auto* tutorial = Engine::Scene::Find<RefreshTutorial>();
    ASSERT_NE(tutorial, nullptr);
    // A refresh has no tile to choose, so the tap on the copy finishes the lesson within two
    // frames, unlike the hammer's.
    tutorial->Copy()->OnPointerClick({});
    Frames(2);
    EXPECT_TRUE(Database::RefreshTutorialIsComplete());
    EXPECT_EQ(Engine::Scene::Find<RefreshTutorial>(), nullptr);
    EXPECT_EQ(Database::RefreshAmount(), 1);
    // The copy that was in use is gone: the boosters are free again.
    Frames(60);
    EXPECT_EQ(Current(), nullptr);
    // The same level is loaded again, and the completed mark alone must keep the lesson away.
    Load(LoadLevelAssetFromAddressable::LoadBuiltIn(8));
    Frames(300);
    EXPECT_EQ(Engine::Scene::Find<RefreshTutorial>(), nullptr);
}

/// Hands out one level for every number.
class OneLevel : public ILevelAsset {
public:
    // Called for each load, so every case gets a new level object and not one that the case before
    // has changed.
    std::function<std::shared_ptr<Level>()> make;
    std::shared_ptr<Level> Load(int) override { return make(); }
};

// The player's record is saved as soon as a booster or a second chance is paid for. The stored level must then be
// the board that was paid for, or a crash would take the board back to the last pause while the price stays paid.
TEST_F(BoosterTest, WhatThePlayerPaysForInALevelIsStoredWithTheLevelAtOnce) {
    OneLevel row;
    row.make = [] {
        return MakeLevel({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{1}, {0, 2}, {1, 3}, {2, 4}, {3}}, "12");
    };
    // The service refers to a local object, so it is set back to null at the end of the test
    // before that object goes away.
    Brackwell::Runtime::Service<ILevelAsset>::Set(&row);
    const std::string key = LevelManager::PrefixLevel() + "12";
    // The stored level without its playing time, which runs on between two saves.
    auto stored = [&key] {
        LevelManager::FlushStore();
        Level::Saved saved = ReadSaved(Platform::Preferences::Shared().GetString(key));
        saved.duration = 0;
        return WriteSaved(saved);
    };
    // The record as a fresh start reads it from the device.
    auto record = [] {
        auto& records = Veltra::Mosswork::UserData::Data::UserDataManager::Instance();
        records.Flush();
        return records.GetDataByLocal().gameData;
    };
    struct Paid {
        const char* what;
        std::function<void(LevelManager&)> pay;
        // Left empty for the payments that spend no booster. It then converts to false, and the
        // check on the count is skipped.
        std::function<int(const Database::GameData&)> count;
    };
    const Paid cases[] = {
        {"hammer",
         [](LevelManager& manager) {
             Tap(Button<DestroyAllStackInTile>());
             Frames(40);
             ASSERT_TRUE(Input<DestroyAllStackInTileInput>().TapAt(Screen(Tile(manager, 1))));
             Frames(80);
             ASSERT_TRUE(Tile(manager, 1).Empty());
         },
         [](const Database::GameData& data) { return data.hammer; }},
        {"swap",
         [](LevelManager& manager) {
             Tap(Button<SwapStackInTile>());
             Frames(40);
             auto& input = Input<SwapStackInTileInput>();
             // Drags the red and blue stack onto the green one. Tile 3 holding both colours in
             // their order proves that the swap was made and not cancelled.
             input.Down(Screen(Tile(manager, 1)));
             input.Move(Screen(Tile(manager, 3)));
             input.Up();
             Frames(60);
             ASSERT_EQ(Tile(manager, 3).Colors(), (std::vector<HexColor>{RED, BLUE}));
         },
         [](const Database::GameData& data) { return data.swap; }},
        {"refresh", [](LevelManager&) { Tap(Button<SwapStackInBoundingBox>()); },
         [](const Database::GameData& data) { return data.refresh; }},
        {"undo",
         [](LevelManager& manager) {
             Tap(Button<UndoMove>());
             Frames(60);
             // The green stack was placed after the snapshot, so an undo has to remove it.
             ASSERT_TRUE(Tile(manager, 3).Empty());
         },
         [](const Database::GameData& data) { return data.undo; }},
        {"rainbow", [](LevelManager&) { Button<RainbowBoosterPowerUp>().OnPointerClick({}); },
         [](const Database::GameData& data) { return data.rainbow; }},
        {"revive",
         [](LevelManager& manager) {
             UI::ReviveController::Instance()->Revive(false);
             Frames(200);
             // The coin counter proves that the revive was really paid for, as no booster count
             // would show it.
             ASSERT_EQ(manager.reviveWithCoin, 1);
         },
         {}},
        {"more moves",
         [](LevelManager& manager) {
             UI::ReviveController::Instance()->MoreMoves(3, false);
             ASSERT_EQ(manager.moreMovesWithCoin, 1);
         },
         {}},
    };
    for (const Paid& paid : cases) {
        SCOPED_TRACE(paid.what);
        // Drops the level stored by the previous case, which LoadLevel could otherwise pick up in
        // place of the new one.
        Platform::Preferences::Shared().DeleteKey(key);
        Database::SetHammerAmount(2);
        Database::SetSwapAmount(2);
        Database::SetRefreshAmount(2);
        Database::SetUndoAmount(2);
        Database::SetRainbowAmount(1);
        LevelManager& manager = *LevelManager::Instance();
        manager.LoadLevel(12);
        Frames(120);
        // The level is stored as the player leaves it for a moment, then played on, then something is paid for.
        manager.Save();
        const std::string paused = stored();
        // The move count and the stacks make the level differ from the paused one. The green stack
        // comes after the snapshot, so that the undo case has a placement to take back.
        manager.Progress().SetMoveCount(4);
        Stack(manager, 1, {RED, BLUE});
        manager.SaveToUndo();
        Stack(manager, 3, {GREEN});
        // Read from the flushed record and not from memory, so the comparison after the payment
        // shows that the spending itself was saved.
        const int before = paid.count ? paid.count(record()) : 0;
        paid.pay(manager);
        if (paid.count) {
            EXPECT_EQ(paid.count(record()), before - 1);
        }
        // Taken right after the payment, before any other save is asked for. It must differ from
        // the paused level and equal what the explicit save below writes; an equal text means that
        // the payment had already stored the present board.
        const std::string kept = stored();
        EXPECT_NE(kept, paused) << "the payment changed nothing in the level";
        manager.Save();
        EXPECT_EQ(kept, stored()) << "a crash now resumes a board other than the one paid for";
        // Lets running effects end before the next case loads its level over this one.
        Frames(120);
    }
    Brackwell::Runtime::Service<ILevelAsset>::Set(nullptr);
}

}  // namespace
}  // namespace Tavimo::Runtime
