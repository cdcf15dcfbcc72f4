/*
 * Plays tile kinds through a board session, with a store and a restore half-way through each rule.
 * Cases gives one row of callbacks per kind, and the KindRule test runs them in a fixed order:
 * half, check, restore, the same check again, rest, final check. The restore replaces the manager
 * and the board, so callbacks share state only through the fixture and look their tile up anew
 * each time. The remaining tests cover the views that goals share and the ways an ad tile is paid
 * for.
 */
#include "board/level/LevelSource.h"
#include "board/level/SavedLevelValidator.h"
#include "board/view/RequirementVisuals.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "session/winlose/WinLoseManager.h"
#include "tiles/KindFixture.h"
#include "tiles/adtile/AdTile.h"
#include "tiles/colorbox/ColorBoxTile.h"
#include "tiles/colortile/ColorTile.h"
#include "tiles/common/ReverseFiller.h"
#include "tiles/glass/GlassTile.h"
#include "tiles/lockchain/LockChainTile.h"
#include "tiles/moragora/MoragoraTile.h"
#include "tiles/mushroom/MushroomTile.h"
#include "tiles/pointtile/PointTile.h"
#include "tiles/pond/PondTile.h"
#include "tiles/portal/PortalTile.h"
#include "tiles/reverse/ReverseTile.h"
#include "tiles/roof/RoofTile.h"
#include "tiles/runestone/RuneTile.h"
#include "tiles/spinning/SpinningTile.h"
#include "tiles/statue/StatueTile.h"
#include "tiles/stonegrass/StoneGrassTile.h"
#include "tiles/teleport/TeleportTile.h"
#include "tiles/wood/WoodTile.h"

namespace Tavimo::Runtime {
namespace {

using enum HexColor;

using TileKindsTest = KindFixture;

/// One kind: what playing it to half-way shows, which a restored level must show again, and what the rest of its
/// rule then does.
struct KindCase {
    // Completes the level file's name, "tiles-" plus this, and also names the test, so it may hold
    // only letters, digits and underscores.
    std::string kind;
    std::function<void(TileKindsTest&)> half;
    // Runs twice, before and after the restore, so it must only look: a change made here would
    // reach the store and the second check.
    std::function<void(TileKindsTest&)> checkHalf;
    // Acts on the restored board, so counters and goals must not only read right after the restore
    // but go on working.
    std::function<void(TileKindsTest&)> rest;
    std::function<void(TileKindsTest&)> checkDone;
    // Changes the level on each load, the one after the restore included; left empty, the file is
    // used as it is.
    std::function<void(Level&)> tweak = {};
    // Runs before the level starts, for the purse and the settings that the start should already
    // find.
    std::function<void()> before = {};
};

class KindRule : public TileKindsTest, public testing::WithParamInterface<KindCase> {};

// The callbacks in the table are plain lambdas and not members of the fixture, so they need the
// name at this scope.
constexpr int MIDDLE = TileKindsTest::MIDDLE;

// Called while the tests are being registered, before a fixture exists: rows may hold callbacks,
// but must not touch a board or the purse while they are built.
std::vector<KindCase> Cases() {
    return {
        {"glass", [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) {
             // Each clear beside the glass takes one layer: one is left here, the piece underneath
             // stays locked, and the second clear frees it.
             auto& glass = t.Kind<GlassTileEntity>();
             EXPECT_EQ(glass.Layers(), 1);
             EXPECT_FALSE(glass.Swappable());
             EXPECT_FALSE(glass.ShouldShowCount());
             EXPECT_EQ(glass.Models().size(), 4u) << "one cover per pre-placed piece";
             for (const auto& model : glass.Models()) {
                 int shown = 0;
                 for (const char* part : {"Part0", "Part1", "Part2", "Part3"}) {
                     // Counts the active shells among the four parts; after the restore the covers
                     // must be rebuilt to the stored layer count, not to the full one.
                     shown += model->GetObject().Find(part)->ActiveSelf() ? 1 : 0;
                 }
                 EXPECT_EQ(shown, 1) << "each cover shows one shell per layer left";
             }
             EXPECT_EQ(t.Claimed(), 0);
         },
         [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) {
             auto& glass = t.Kind<GlassTileEntity>();
             EXPECT_FALSE(glass.Alive());
             EXPECT_TRUE(glass.Swappable());
             EXPECT_EQ(t.Claimed(), 1) << "a glass goal counts freed tiles";
         }},
        {"roof", [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) {
             // The first of two layers is gone. Unlike glass, the goal has already counted it and
             // reaches 2 with the second, and the models left must match the count.
             auto& roof = t.Kind<RoofTileEntity>();
             EXPECT_EQ(roof.RoofCount(), 1);
             EXPECT_EQ(roof.RoofModels().size(), 1u);
             EXPECT_FALSE(roof.Available());
             EXPECT_EQ(t.Claimed(), 1) << "every roof layer counts";
         },
         [](TileKindsTest& t) { t.ClearBeside(BLUE); },
         [](TileKindsTest& t) {
             // The second strike was blue after a red one, so the roof gives way to either colour.
             EXPECT_TRUE(t.Kind<RoofTileEntity>().Swappable());
             EXPECT_EQ(t.Claimed(), 2);
         }},
        {"stonegrass", [](TileKindsTest&) {},
         [](TileKindsTest& t) {
             // Nothing is played before this check, so it is the untouched, closed state that must
             // come through the store. One clear beside it then opens the tile.
             auto& grass = t.Kind<StoneGrassTileEntity>();
             EXPECT_FALSE(grass.IsOpen());
             EXPECT_FALSE(grass.Available());
         },
         [](TileKindsTest& t) { t.ClearBeside(GREEN); },
         [](TileKindsTest& t) {
             auto& grass = t.Kind<StoneGrassTileEntity>();
             EXPECT_TRUE(grass.IsOpen());
             EXPECT_TRUE(grass.Available());
             EXPECT_EQ(t.Claimed(), 1);
         }},
        {"lockchain",
         [](TileKindsTest& t) {
             t.ClearBeside(GREEN);  // no chain of that colour: nothing breaks
             t.ClearBeside(RED);
         },
         [](TileKindsTest& t) {
             auto& chains = t.Kind<LockChainTileEntity>();
             // A broken chain reads NONE. Green broke nothing and red broke the first, so blue
             // alone still shuts the tile, and the goal waits for the last chain.
             EXPECT_EQ(chains.Color1, NONE);
             EXPECT_EQ(chains.Color2, BLUE);
             EXPECT_FALSE(chains.Available());
             EXPECT_EQ(t.Claimed(), 0);
         },
         [](TileKindsTest& t) { t.ClearBeside(BLUE); },
         [](TileKindsTest& t) {
             EXPECT_TRUE(t.Kind<LockChainTileEntity>().UnlockedAll());
             EXPECT_EQ(t.Claimed(), 1);
         }},
        {"pond", [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) {
             // The row's tweak sets coinRate to 0, which takes chance out of the payout and lets
             // the counts be exact: 1 here, 2 after the next strike.
             EXPECT_FALSE(t.Kind<PondTileEntity>().Available());
             EXPECT_EQ(t.Claimed(), 1) << "with no chance of coins every strike pays an axe";
         },
         [](TileKindsTest& t) { t.ClearBeside(BLUE); }, [](TileKindsTest& t) { EXPECT_EQ(t.Claimed(), 2); },
         [](Level& level) { dynamic_cast<PondTile&>(*level.map.Tiles[0]).coinRate = 0; }},
        {"portal", [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) { EXPECT_EQ(t.Claimed(), 0) << "with certain coins no gem comes"; },
         [](TileKindsTest& t) { t.ClearBeside(BLUE); },
         [](TileKindsTest& t) {
             EXPECT_EQ(t.Claimed(), 0);
             // The amount is random within a payout, hence a range: twice 10 to twice 20. The
             // whole purse is compared, so the check leans on its being empty at the start.
             EXPECT_GE(Database::Coin(), 20) << "two payouts of 10 to 20 coins";
             EXPECT_LE(Database::Coin(), 40);
         },
         [](Level& level) { dynamic_cast<PortalTile&>(*level.map.Tiles[0]).coinRate = 1; }},
        {"reverse",
         [](TileKindsTest& t) {
             // Three different colours make the flip plain to see. The period is three moves, so
             // two of them leave one to go and the order unchanged.
             t.Stack(*t.manager, MIDDLE, {RED, BLUE, GREEN});
             t.Move();
             t.Move();
         },
         [](TileKindsTest& t) {
             EXPECT_EQ(t.Kind<ReverseTileEntity>().RemainingTurns(), 1);
             EXPECT_EQ(t.Tile(MIDDLE).Colors(), (std::vector<HexColor>{RED, BLUE, GREEN}));
         },
         [](TileKindsTest& t) { t.Move(); },
         [](TileKindsTest& t) {
             EXPECT_EQ(t.Tile(MIDDLE).Colors(), (std::vector<HexColor>{GREEN, BLUE, RED}));
             // The count starts over after the flip, so the tile turns again every three moves.
             EXPECT_EQ(t.Kind<ReverseTileEntity>().RemainingTurns(), 3);
         }},
        {"colortile", [](TileKindsTest& t) { t.ClearBeside(BLUE, 4); },
         [](TileKindsTest& t) {
             auto& tile = t.Kind<ColorTileEntity>();
             // One run of ten counts 10 and is not enough; the second blue run fills the lock.
             EXPECT_EQ(tile.Claimed(), 10);
             EXPECT_FALSE(tile.IsOpen());
             EXPECT_FALSE(tile.Available());
         },
         [](TileKindsTest& t) {
             t.ClearBeside(RED, 4);  // another colour counts nothing
             t.ClearBeside(BLUE, 4);
             // ClearBeside comes back with the lock still bursting; the wait below lets it finish,
             // and only then is the tile open and free for stacks.
             EXPECT_TRUE(t.Kind<ColorTileEntity>().IsUnlocking());
             t.Wait(3);
         },
         [](TileKindsTest& t) {
             auto& tile = t.Kind<ColorTileEntity>();
             EXPECT_TRUE(tile.IsOpen());
             EXPECT_TRUE(tile.Available());
         }},
        {"pointtile",
         [](TileKindsTest& t) {
             // The score is kept by the progress and announced by a signal, so both are done by
             // hand here. The signal carries the total, not the gain: 20 now, then 20 + 25 = 45.
             t.manager->Progress().AddScore(20);
             Engine::Signals::Broadcast(ScoreSignal{.score = 20});
         },
         [](TileKindsTest& t) { EXPECT_FALSE(t.Kind<PointTileEntity>().IsOpen()); },
         [](TileKindsTest& t) {
             t.manager->Progress().AddScore(25);
             Engine::Signals::Broadcast(ScoreSignal{.score = 45});
             t.Wait(3);
         },
         [](TileKindsTest& t) { EXPECT_TRUE(t.Kind<PointTileEntity>().Available()); }},
        {"adtile",
         [](TileKindsTest& t) {
             // Shut until paid for. Unlock then takes the price of 150 from the purse of 500 that
             // the row's last callback set up.
             EXPECT_FALSE(t.Kind<AdTileEntity>().Available());
             t.Kind<AdTileEntity>().Unlock();
         },
         [](TileKindsTest& t) {
             EXPECT_TRUE(t.Kind<AdTileEntity>().Available()) << "paid for, it takes stacks at once";
             // Checked again after the restore, which must neither charge a second time nor give
             // the coins back.
             EXPECT_EQ(Database::Coin(), 500 - 150);
         },
         [](TileKindsTest& t) { t.Wait(3); },
         [](TileKindsTest& t) {
             // The 350 coins left would cover another 150, so an unchanged purse shows that an
             // open tile ignores the call.
             t.Kind<AdTileEntity>().Unlock();  // open: nothing more is spent
             EXPECT_EQ(Database::Coin(), 500 - 150);
         },
         {},
         [] {
             // Purse and price are put in place before the level starts.
             Database::SetCoin(500);
             TileKindsTest::Configure({{"adTilePrice", 150}});
         }},
        {"spinning",
         [](TileKindsTest& t) {
             // Stacks of 1 to 6 pieces give each ring place its own height to begin with.
             for (int ring = 1; ring <= 6; ++ring) {
                 t.Stack(*t.manager, ring, std::vector<HexColor>(static_cast<size_t>(ring), YELLOW));
             }
             t.Move();
             t.Move();
         },
         [](TileKindsTest& t) { EXPECT_EQ(t.Kind<SpinningTileEntity>().RemainingTurns, 1); },
         [](TileKindsTest& t) {
             // Fetched here and not kept from the first half, because the restore built new tiles.
             const std::vector<TileEntity*> ring = t.Kind<SpinningTileEntity>().Ring();
             // A fatal assertion leaves only this callback; the test itself goes on to the final
             // check.
             ASSERT_EQ(ring.size(), 6u);
             std::vector<int> before;
             for (TileEntity* tile : ring) {
                 // Heights are read just before the turning move, so the comparison does not
                 // depend on what the earlier moves did to the stacks.
                 before.push_back(tile->Count());
             }
             t.Move();
             for (size_t i = 0; i < ring.size(); ++i) {
                 // Place i ends up with what stood at i + 1, and the remainder closes the circle:
                 // place 5 takes the stack of place 0.
                 EXPECT_EQ(ring[i]->Count(), before[(i + 1) % 6]) << "ring place " << i;
             }
         },
         [](TileKindsTest& t) { EXPECT_EQ(t.Kind<SpinningTileEntity>().RemainingTurns, 3); }},
        {"teleport",
         [](TileKindsTest& t) {
             // The stack waits on the middle tile for two moves and is carried over on the third.
             t.Stack(*t.manager, MIDDLE, {RED, BLUE});
             t.Move();
             t.Move();
         },
         [](TileKindsTest& t) {
             EXPECT_EQ(t.Kind<TeleportTileEntity>().RemainingTurns(), 1);
             // The pair's roles must come back from the store too, not just the count of moves.
             EXPECT_TRUE(t.Kind<TeleportTileEntity>().IsActivator);
         },
         [](TileKindsTest& t) { t.Move(); },
         [](TileKindsTest& t) {
             EXPECT_TRUE(t.Tile(MIDDLE).Empty());
             // The pieces arrive in the order they had, and the tile they left is empty.
             EXPECT_EQ(t.Tile(6).Colors(), (std::vector<HexColor>{RED, BLUE})) << "its pair, at (0, 1)";
         }},
        {"wood", [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) {
             auto& wood = t.Kind<WoodTileEntity>();
             // One plank of two is left, and the list of planks shown must agree with the count
             // after the restore as well.
             EXPECT_EQ(wood.WoodCount(), 1);
             EXPECT_EQ(wood.WoodList().size(), 1u);
             EXPECT_FALSE(wood.Available());
         },
         [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) {
             EXPECT_TRUE(t.Kind<WoodTileEntity>().Available());
             // Two clears but a count of 1: the goal counts the freed tile, not its planks.
             EXPECT_EQ(t.Claimed(), 1);
         }},
        {"statue", [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) {
             auto& statue = t.Kind<StatueTileEntity>();
             EXPECT_EQ(statue.StatueHealth(), 2);
             ASSERT_NE(statue.Figure(), nullptr);
             // The figure's state is its layer count less the health, so with 2 health left it
             // shows two layers. Three clears in all bring the statue down.
             EXPECT_EQ(statue.Figure()->CurrentState(), statue.Figure()->Layers() - 2);
         },
         [](TileKindsTest& t) {
             t.ClearBeside(RED);
             t.ClearBeside(RED);
         },
         [](TileKindsTest& t) {
             EXPECT_TRUE(t.Kind<StatueTileEntity>().Available());
             EXPECT_EQ(t.Claimed(), 1);
         }},
        {"runestone", [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) {
             auto& rune = t.Kind<RuneTileEntity>();
             EXPECT_EQ(rune.StoneHealth(), 2);
             // Checked after the restore as well, so the rebuilt figure must be of this type and
             // not a general one.
             EXPECT_NE(dynamic_cast<RuneModel*>(rune.Figure()), nullptr) << "the rune stone has its own figure";
         },
         [](TileKindsTest& t) {
             t.ClearBeside(RED);
             t.ClearBeside(RED);
         },
         [](TileKindsTest& t) { EXPECT_EQ(t.Claimed(), 1); }},
        {"mushroom", [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) {
             auto& patch = t.Kind<MushroomTileEntity>();
             // The second clear takes the patch from this state to the harvest, which sets it back
             // to 0 and counts one for the goal.
             EXPECT_EQ(patch.CurrentMushroomState, 2);
             ASSERT_NE(patch.Mushroom(), nullptr);
         },
         [](TileKindsTest& t) {
             t.ClearBeside(RED);
             t.Wait(3);
         },
         [](TileKindsTest& t) {
             EXPECT_EQ(t.Kind<MushroomTileEntity>().CurrentMushroomState, 0) << "harvested";
             EXPECT_EQ(t.Claimed(), 1);
         }},
        {"moragora", [](TileKindsTest& t) { t.ClearBeside(RED); },
         [](TileKindsTest& t) {
             auto& soil = t.Kind<MoragoraTileEntity>();
             // The first clear brings the soil to state 1; the second, in the rest of the rule,
             // sets off the scream.
             EXPECT_EQ(soil.MoragoraState, 1);
             EXPECT_FALSE(soil.Available());
         },
         [](TileKindsTest& t) {
             // A mixed stack away from the cleared tile, there to show what the scream does to its
             // neighbours' pieces.
             t.Stack(*t.manager, 2, {BLUE, BLUE, YELLOW});
             t.ClearBeside(RED);
             t.Wait(3);
         },
         [](TileKindsTest& t) {
             EXPECT_EQ(t.Claimed(), 1) << "it screamed";
             std::vector<HexColor> colours = t.Tile(2).Colors();
             // Sorted because only the set of colours must survive, not their order. The expected
             // list below is in the enum's order, as sort leaves it.
             std::sort(colours.begin(), colours.end());
             EXPECT_EQ(colours, (std::vector<HexColor>{YELLOW, BLUE, BLUE})) << "a stack keeps its own colours";
             // The scream must let go of the tiles it reached, or they would stay blocked.
             EXPECT_FALSE(t.Tile(2).IsBlocking());
         }},
        {"colorbox", [](TileKindsTest& t) { t.ClearBeside(GREEN, 4); },
         [](TileKindsTest& t) {
             auto& box = t.Kind<ColorBoxTileEntity>();
             // Ten of the fifteen that the box asks for, so no box has gone yet.
             EXPECT_EQ(box.Claimed(), 10);
             EXPECT_FALSE(box.IsBoxOpen());
             EXPECT_EQ(box.Boxes().size(), 4u);
         },
         [](TileKindsTest& t) { t.ClearBeside(GREEN, 4); },
         [](TileKindsTest& t) {
             auto& box = t.Kind<ColorBoxTileEntity>();
             // Two runs make 20 pieces, but the count is held at 15.
             EXPECT_EQ(box.Claimed(), 15) << "counts stop at the number";
             EXPECT_TRUE(box.Boxes().empty());
             EXPECT_TRUE(box.Swappable());
             EXPECT_EQ(t.Claimed(), 1);
         }},
    };
}

TEST_P(KindRule, PlaysItsRuleCountsItsGoalAndComesBackFromAStoreInMidState) {
    const KindCase& kind = GetParam();
    // Set before Start, because the level is read and tweaked in there.
    source.tweak = kind.tweak;
    // Most rows leave this empty, and calling an empty std::function throws.
    if (kind.before) {
        kind.before();
    }
    Start(kind.kind);
    kind.half(*this);
    kind.checkHalf(*this);
    // From here on the kind stands on a new board built from the store, so references into the old
    // one are dead.
    SaveAndRestore();
    // If the first check passes and this one fails, the fault lies in storing or restoring, not in
    // the rule.
    kind.checkHalf(*this);
    kind.rest(*this);
    kind.checkDone(*this);
}

// Names each run after its kind instead of its index in the table.
INSTANTIATE_TEST_SUITE_P(EveryKind, KindRule, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.kind; });

/// The level-start icon, the lose row and the win row of every goal are templates that all goals share: each shows
/// the picture of the goal it is built for.
TEST_F(TileKindsTest, EveryGoalShowsItsOwnPictureInTheSharedViews) {
    // Pairs a kind's level with the picture of what its goal collects, which need not be the tile
    // itself: a pond shows an axe and a portal a gem.
    const std::vector<std::pair<std::string, std::string>> goals = {{"glass", "tile-glass"},
                                                                    {"roof", "tile-roof"},
                                                                    {"stonegrass", "tile-stone-grass"},
                                                                    {"lockchain", "tile-lock-chain"},
                                                                    {"pond", "tile-axe"},
                                                                    {"portal", "tile-gem"},
                                                                    {"wood", "tile-wood"},
                                                                    {"statue", "tile-statue"},
                                                                    {"runestone", "tile-rune"},
                                                                    {"mushroom", "tile-mushroom"},
                                                                    {"moragora", "tile-moragora"},
                                                                    {"colorbox", "tile-color-box"}};
    for (const auto& [kind, sprite] : goals) {
        SCOPED_TRACE(kind);
        Start(kind);
        // A level without a goal throws here and fails the test, so the list must name only kinds
        // whose level has one.
        auto& goal = *manager->GetLevelRequirementManager()->GetListeners().at(0).second;
        for (const std::string& key : {goal.GoalRequirementKey(), goal.TargetRequirementKey(),
                                       goal.LoseRequirementKey(), goal.WinRequirementKey()}) {
            Engine::Object& made = Engine::Templates::Instantiate(key, &manager->GetObject());
            auto* view = made.GetComponent<IRequirementVisualElement>();
            ASSERT_NE(view, nullptr) << key;
            // The goal must be attached first, since the shared template learns from it which
            // picture to show.
            view->SetupListener(&goal);
            view->Show();
            EXPECT_EQ(made.Find("Icon")->GetComponent<Engine::UI::Image>()->GetSprite(),
                      Engine::UI::Sprite::Get(sprite))
                << key;
            // Removed at once, so that views of earlier goals do not pile up under the manager's
            // object.
            Engine::Scene::DestroyImmediate(made);
        }
    }
}

TEST_F(TileKindsTest, AnAdTileOpensForARewardedVideoWithoutAPriceAndStaysShutForAShortPurse) {
    Start("adtile");
    auto& tile = Kind<AdTileEntity>();
    tile.Unlock();  // the offline video grants its reward at once
    EXPECT_TRUE(tile.IsOpen());
    EXPECT_TRUE(tile.Available());

    // The price is set before the second start; with 100 coins against 900 the tile must stay
    // shut.
    Configure({{"adTilePrice", 900}});
    Database::SetCoin(100);
    Start("adtile");
    // Looked up again, because tile refers to the board of the first start.
    Kind<AdTileEntity>().Unlock();
    EXPECT_FALSE(Kind<AdTileEntity>().IsOpen());
    EXPECT_EQ(Database::Coin(), 100) << "nothing is spent";
}

TEST_F(TileKindsTest, AnAdTileBoughtWithCoinsTakesItsPriceOnce) {
    Configure({{"adTilePrice", 900}});
    Database::SetCoin(1000);
    Start("adtile");
    auto& tile = Kind<AdTileEntity>();
    tile.Unlock();
    EXPECT_TRUE(tile.IsOpen());
    Wait(2);
    EXPECT_TRUE(tile.Available());
    // The second call finds the tile open, so the purse stays at 1000 - 900 = 100.
    tile.Unlock();
    EXPECT_EQ(Database::Coin(), 100);
}

}  // namespace
}  // namespace Tavimo::Runtime
