/*
 * Recolours a placed rainbow stack and its neighbours, then builds the animation that shows it.
 * `OnBeforePlace` settles the colour, writes it into the pieces and blocks the tiles;
 * `PerformTransformation` returns the tween that swaps the materials and lifts those blocks near
 * its end. The two therefore form a pair: once the first has run for a rainbow stack, the tween of
 * the second has to be played. Until a piece's flash ends, its stored colour is ahead of the
 * material it shows.
 */
#include "board/input/HexTransformer.h"

#include "board/pieces/GameSetting.h"
#include "board/pieces/HexEntity.h"
#include "board/spawner/RainbowHexEntity.h"
#include "board/tiles/TileEntity.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "framework/services/Service.h"

#include <stdexcept>

namespace Tavimo::Runtime {
namespace {

// The range of the random draw, both ends included. It leaves out NONE and RAINBOW, which lie just
// outside it.
constexpr int FIRST_DRAWN_COLOR = static_cast<int>(HexColor::YELLOW);
constexpr int LAST_DRAWN_COLOR = static_cast<int>(HexColor::BLACK);

IGameSetting& Setting() {
    return Brackwell::Runtime::Service<IGameSetting>::Impl();
}

// Skips empty links and keeps the order of the rest, which decides how ties between neighbours are
// settled.
std::vector<TileEntity*> Linked(const TileEntity& tile) {
    std::vector<TileEntity*> tiles;
    for (const auto& link : tile.TileLinks) {
        if (link) {
            tiles.push_back(link.Get());
        }
    }
    return tiles;
}

/// A flash of one piece into its new colour after `delay`.
Engine::Sequence Flash(HexEntity& piece, float delay, float length) {
    // The callbacks run later, when the piece may be gone, so they hold a reference and check it.
    Engine::Ref<HexEntity> ref(piece);
    Engine::Sequence flash;
    flash.AppendInterval(delay);
    flash.AppendCallback([ref] {
        if (ref) {
            ref->SetMaterial(Setting().GetEatEffectMaterial());
        }
    });
    flash.AppendInterval(length);
    flash.AppendCallback([ref] {
        if (ref) {
            // Reads the colour when the flash ends, and so picks up what `OnBeforePlace` stored.
            ref->SetMaterial(Setting().GetHexMaterial(ref->hexColor));
        }
    });
    return flash;
}

}  // namespace

// Throws for any stack, even one without a rainbow piece, because the test for one is part of
// `RainbowHexTransformer`.
void DummyHexTransformer::OnBeforePlace(const std::vector<Engine::Ref<HexEntity>>&, TileEntity&) {
    throw std::logic_error("no placement transformer in this scene");
}

Engine::Tween DummyHexTransformer::PerformTransformation(const std::vector<Engine::Ref<HexEntity>>&, TileEntity&) {
    throw std::logic_error("no placement transformer in this scene");
}

bool RainbowHexTransformer::HasRainbow(const std::vector<Engine::Ref<HexEntity>>& hexEntities) {
    return std::any_of(hexEntities.begin(), hexEntities.end(), [](const Engine::Ref<HexEntity>& piece) {
        // Tests the piece's class, not its `hexColor`. The answer stays true after recolouring, so
        // both steps of the transformation agree on whether there is work to do.
        return dynamic_cast<RainbowHexEntity*>(piece.Get()) != nullptr;
    });
}

std::vector<TileEntity*> RainbowHexTransformer::QualifyingNeighbours(const TileEntity& targetTile) {
    std::vector<TileEntity*> neighbours;
    for (TileEntity* tile : Linked(targetTile)) {
        // A tile that is not an objective gives null here and counts as an ordinary neighbour.
        const auto* objective = dynamic_cast<const IObjective*>(tile);
        if (!tile->Empty() && !(objective && objective->Alive())) {
            neighbours.push_back(tile);
        }
    }
    return neighbours;
}

void RainbowHexTransformer::OnBeforePlace(const std::vector<Engine::Ref<HexEntity>>& hexEntities,
                                          TileEntity& targetTile) {
    if (!HasRainbow(hexEntities)) {
        return;
    }
    const std::vector<TileEntity*> neighbours = QualifyingNeighbours(targetTile);
    // With runs of 3, 5 and 5 in link order, the first 5 replaces the 3 and the second takes over
    // on a draw below 0.5. For three equal runs the last colour wins half the time and the first
    // two a quarter each.
    int longest = 0;
    HexColor color = HexColor::NONE;
    for (TileEntity* tile : neighbours) {
        const int run = tile->TopColorCount();
        if (run > longest) {
            longest = run;
            color = tile->TopColor();
        } else if (run == longest && Engine::Random::Value() < 0.5f) {
            color = tile->TopColor();
        }
    }
    if (color == HexColor::NONE) {
        // The upper bound is passed as one past BLACK so that BLACK can be drawn too.
        color = static_cast<HexColor>(Engine::Random::Range(FIRST_DRAWN_COLOR, LAST_DRAWN_COLOR + 1));
    }
    for (const auto& piece : hexEntities) {
        // Ordinary pieces in the placed stack keep their colour.
        if (piece && dynamic_cast<RainbowHexEntity*>(piece.Get())) {
            piece->hexColor = color;
        }
    }
    // Recolours the whole neighbouring stack, not just its top run. This has to come after the
    // choice above, which still reads the old colours.
    for (TileEntity* tile : neighbours) {
        for (auto piece = tile->HexEntities.rbegin(); piece != tile->HexEntities.rend(); ++piece) {
            if (*piece) {
                (*piece)->hexColor = color;
            }
        }
    }
    // Held under a key of its own, which the late callback of `PerformTransformation` uses to
    // release the same tiles.
    TileEntityExtensions::Block(targetTile, PlacingBlockKey::RainbowTransform);
    TileEntityExtensions::BlockNeighborTiles(targetTile, PlacingBlockKey::RainbowTransform);
}

Engine::Tween RainbowHexTransformer::PerformTransformation(const std::vector<Engine::Ref<HexEntity>>& hexEntities,
                                                           TileEntity& targetTile) {
    Engine::Sequence sequence;
    if (!HasRainbow(hexEntities)) {
        // No rainbow piece means no blocks were taken, so an empty sequence is enough.
        return sequence;
    }
    Engine::Ref<TileEntity> target(targetTile);
    sequence.AppendCallback([target] {
        if (!target) {
            return;
        }
        // Holds back the counts on the target and on all its linked tiles, whether they qualify or
        // not; the closing callback walks the same links to release them.
        target->ShowCountBlocker.Block(ShowCountBlockKey::RainbowTransform);
        for (TileEntity* tile : Linked(*target)) {
            tile->ShowCountBlocker.Block(ShowCountBlockKey::RainbowTransform);
        }
    });
    const std::vector<TileEntity*> neighbours = QualifyingNeighbours(targetTile);
    Engine::Object* board = targetTile.GetObject().Parent();
    Engine::Sequence trails;
    if (!config.trailFxPrefab.empty()) {
        // `StackPosition` is used as a local position under the target's parent, which is why the
        // trails and impacts are instantiated there.
        const Engine::Vector3 from = targetTile.StackPosition(targetTile.Count());
        for (TileEntity* tile : neighbours) {
            // Trails are created while the tween is being built, not when it starts to play.
            Engine::Object& trail = Engine::Templates::Instantiate(config.trailFxPrefab, board);
            trail.GetTransform().SetLocalPosition(from);
            Engine::Ref<Engine::Object> trailRef(trail);
            Engine::Tween jump = Engine::Tweens::Jump(trail.GetTransform(), tile->StackPosition(tile->Count()),
                                                      config.jumpPower, 1, config.jumpDuration);
            // A curve without keys would give no motion to follow, so the jump then keeps its
            // default ease.
            if (!config.trailMovingCurve.Keys().empty()) {
                jump.SetEase(config.trailMovingCurve);
            }
            jump.OnComplete([trailRef] {
                if (trailRef) {
                    Engine::Scene::Destroy(*trailRef);
                }
            });
            // Joined so that all trails fly at once, which makes this stage last one jump however
            // many neighbours there are.
            trails.Join(jump);
        }
    }
    sequence.Append(trails);
    // The impact callback runs after the trails, so it holds references instead of the raw
    // pointers and skips tiles that are gone.
    std::vector<Engine::Ref<TileEntity>> neighbourRefs(neighbours.begin(), neighbours.end());
    const std::string impact = config.impactBeforeTransformPrefab;
    Engine::Ref<Engine::Object> boardRef(board);
    sequence.AppendCallback([neighbourRefs, impact, boardRef] {
        if (impact.empty()) {
            return;
        }
        for (const auto& tile : neighbourRefs) {
            if (tile) {
                Engine::Object& effect = Engine::Templates::Instantiate(impact, boardRef.Get());
                effect.GetTransform().SetLocalPosition(tile->StackPosition(tile->Count()));
                Engine::Scene::Destroy(effect, IMPACT_LIFETIME);
            }
        }
    });
    // The flashes are inserted from this point and so overlap the interval appended next. With the
    // default timings the trails end at 0.3 s and the interval at 0.6 s; the piece k places below
    // the top flashes at 0.3 + 0.02k, so a stack of up to 15 is done within the interval.
    const float start = sequence.Duration();
    sequence.AppendInterval(config.delayTransform);
    auto flashStack = [&](const std::vector<Engine::Ref<HexEntity>>& pieces) {
        // Starts again at zero for each stack, so all stacks change together from the top down. An
        // empty reference still uses up its slot in the timing.
        int k = 0;
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece, ++k) {
            if (*piece) {
                sequence.Insert(start, Flash(**piece, config.delayBetweenTransform * static_cast<float>(k),
                                             config.delayBetweenTransform));
            }
        }
    };
    // Every piece of the placed stack flashes, including those whose colour did not change.
    flashStack(hexEntities);
    for (TileEntity* tile : neighbours) {
        flashStack(tile->HexEntities);
    }
    sequence.AppendCallback([target] {
        if (!target) {
            return;
        }
        target->ShowCountBlocker.Unblock(ShowCountBlockKey::RainbowTransform);
        for (TileEntity* tile : Linked(*target)) {
            tile->ShowCountBlocker.Unblock(ShowCountBlockKey::RainbowTransform);
        }
        // Placement opens again here, before the closing delay, so the tiles are free while the
        // tween is still finishing.
        TileEntityExtensions::Unblock(*target, PlacingBlockKey::RainbowTransform);
        TileEntityExtensions::UnblockNeighborTiles(*target, PlacingBlockKey::RainbowTransform);
    });
    sequence.AppendInterval(config.delayEnd);
    return sequence;
}

}  // namespace Tavimo::Runtime
