/*
 * Checks the prize wheel from the draw to the payout. The draw is tested alone with made-up
 * pieces; the other tests open the real popup, which takes its texts and buttons from the win and
 * spin counts in the database. Enough wins unlock a spin, and a finished spin pays a piece, clears
 * the wins and raises the next target.
 */
#include "../board/BoardFixture.h"
#include "board/level/LevelNotices.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/InputBlockers.h"
#include "home/wheel/PickerWheel.h"
#include "home/wheel/WheelData.h"
#include "home/wheel/WheelPopUp.h"
#include "net/data/Database.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tavimo::Runtime {
namespace {

using WheelUI::PickerWheel;
using WheelUI::WheelData;
using WheelUI::WheelPiece;
using WheelUI::WheelPopUp;

// Sets nothing but the chance, which is all the draw test varies; the other fields keep their
// defaults.
std::vector<WheelPiece> Pieces(std::initializer_list<float> chances) {
    std::vector<WheelPiece> pieces;
    for (const float chance : chances) {
        pieces.push_back({.chance = chance});
    }
    return pieces;
}

class WheelTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
    }

    // Opens the popup and runs two frames so that its contents are ready to be read. The scene
    // must already hold the reward layer, which SetUp provides.
    static WheelPopUp& Open() {
        WheelPopUp::Open();
        auto* popup = Brackwell::Runtime::PopUp::GetDefault<WheelPopUp>();
        EXPECT_TRUE(popup);
        Frames(2);
        return *popup;
    }

    static std::string Info(WheelPopUp& popup) {
        return popup.GetObject().FindDeep("Info")->GetComponent<Engine::UI::Label>()->GetText();
    }
};

TEST_F(WheelTest, TheDrawSkipsPiecesOfNoChance) {
    struct Case {
        std::vector<WheelPiece> pieces;
        double draw;
        int picked;
    };
    // A piece is picked when the draw lies below the running total of chances up to and including
    // it. For 0, 100, 100 the totals are 0, 100, 200: 99.9 gives piece 1, and 100 already gives
    // piece 2. A draw equal to the whole sum falls back to the last piece with a chance, and with
    // no chances at all the result is -1.
    for (const Case& one : {
             // A leading piece of chance 0 would "reach" a draw of 0 with its running total of 0.
             Case{Pieces({0, 100, 100}), 0, 1},
             Case{Pieces({0, 100, 100}), 99.9, 1},
             Case{Pieces({0, 100, 100}), 100, 2},
             Case{Pieces({100, 0, 100}), 100, 2},
             Case{Pieces({100, 100, 0}), 200, 1},
             Case{Pieces({50, 150}), 49.9, 0},
             Case{Pieces({50, 150}), 50, 1},
             Case{Pieces({0, 0}), 0, -1},
         }) {
        EXPECT_EQ(PickerWheel::Pick(one.pieces, one.draw), one.picked) << one.draw;
    }
}

TEST_F(WheelTest, AWinCountsTowardsTheSpinAndTheTextsFollow) {
    Engine::Templates::Instantiate(
        Engine::Json::Parse(R"({"name": "Counter", "components": [{"$type": "WheelCounter"}]})"));
    Frames(1);
    WheelPopUp& popup = Open();
    EXPECT_EQ(Info(popup), "WIN <color=#F5515F>5 LEVEL</color> TO SPIN THE WHEEL");
    EXPECT_FALSE(popup.GetObject().FindDeep("Spin")->ActiveSelf());
    EXPECT_TRUE(popup.GetObject().FindDeep("Locked")->ActiveSelf());
    // Seven wins, two more than needed, so that the progress text has something to cap.
    for (int i = 0; i < 7; ++i) {
        LevelNotices::Won();
    }
    popup.RefreshAll();
    EXPECT_EQ(Info(popup), "<color=#3E9E36>LET'S SPIN!</color>");
    EXPECT_TRUE(popup.GetObject().FindDeep("Spin")->ActiveSelf());
    // The wins shown stop at the target.
    EXPECT_EQ(popup.GetObject().FindDeep("Progress")->FindDeep("Count")->GetComponent<Engine::UI::Label>()->GetText(),
              "5/5");

    // The target grows with the spins made: 5 wins before the first, 10 before the second. Nine
    // wins would have been plenty for the first, yet must not unlock the second.
    Database::SetSpinCount(1);
    Database::SetWinCount(9);
    popup.RefreshAll();
    EXPECT_EQ(Info(popup), "WIN <color=#F5515F>10 LEVEL</color> TO SPIN THE WHEEL");
}

TEST_F(WheelTest, ASpinStopsOnThePiecePaidAndHoldsTapsUntilThen) {
    Engine::Templates::Instantiate(Engine::Json::Parse(R"({"name": "Blocker", "components": [{"$type": "BlockUI"}]})"));
    Database::SetWinCount(5);
    Database::SetCoin(0);
    // Lists the counters a prize can raise. Lives are not among them, so that piece is handled
    // apart below.
    const auto holdings = [] {
        return std::vector<int>{Database::Coin(), Database::HammerAmount(), Database::SwapAmount(),
                                Database::RefreshAmount(), Database::UndoAmount()};
    };
    const std::vector<int> before = holdings();
    WheelPopUp& popup = Open();
    auto* wheel = popup.GetObject().GetComponentInChildren<PickerWheel>();
    ASSERT_TRUE(wheel);
    ASSERT_EQ(wheel->Pieces().size(), 8u);
    int landed = -1;
    wheel->onSpinEnd.Subscribe(popup, [&](const WheelPiece& piece) { landed = piece.Index; });

    const auto* blocker = UI::BlockUI::Instance();
    ASSERT_TRUE(blocker);
    wheel->Spin();
    Frames(2);
    EXPECT_EQ(blocker->BlockCount(), 1);
    EXPECT_FALSE(popup.GetObject().FindDeep("Spin")->ActiveSelf());
    // A second spin while the wheel turns must do nothing. It would show later as a block left
    // over or as a spin count of 2.
    wheel->Spin();
    Frames(60);
    EXPECT_EQ(landed, -1) << "still turning";
    Frames(5 * 60);
    ASSERT_GE(landed, 0);
    EXPECT_EQ(blocker->BlockCount(), 0);
    EXPECT_EQ(Database::SpinCount(), 1);
    EXPECT_EQ(Database::WinCount(), 0);
    // Paid: one of the holdings grew by the piece's amount, or, for the lives piece, none did.
    const std::vector<int> after = holdings();
    int grown = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        grown += after[i] - before[i];
    }
    const std::string amount = wheel->Pieces()[landed].Amount();
    if (wheel->Pieces()[landed].icon == "life-infinite") {
        EXPECT_EQ(grown, 0);
    } else {
        // The amount is kept as text, so the sum is turned into text to compare. Summing the
        // changes works because one spin pays into a single holding.
        EXPECT_EQ(std::to_string(grown), amount);
    }

    // The piece drawn stands under the pointer at the top.
    const float step = 360.0f / 8;
    const float angle = popup.GetObject().FindDeep("Wheel")->GetTransform().LocalEulerAngles().z;
    // Wraps the difference into 0 to 360; the 360 is added because fmod keeps a negative sign. For
    // piece 3, with 45 degrees per piece, the wheel should stand at 135. At 134.8 the difference
    // becomes 359.8, and the shorter way round, 0.2, is what the next line compares.
    const float off = std::fmod(std::fmod(angle - step * static_cast<float>(landed), 360.0f) + 360.0f, 360.0f);
    EXPECT_THAT(std::min(off, 360.0f - off), testing::Lt(0.5f)) << angle;
    EXPECT_EQ(Info(popup), "WIN <color=#F5515F>10 LEVEL</color> TO SPIN THE WHEEL");
}

}  // namespace
}  // namespace Tavimo::Runtime
