/*
 * Reads the live level into plain stacks and picks a move from them. Look copies what it needs out
 * of the board's tiles and the spawner's boxes, and Choose works from that View alone, touching no
 * game object. A Move holds positions in the View's two lists, so it belongs to the view it was
 * chosen from. Nothing is kept between calls: after a move the board has to be looked at again.
 */
#include "app/Bot.h"

#include "board/input/BoundingBox.h"
#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/pieces/HexEntity.h"
#include "board/spawner/SpawnerEntity.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "tiles/colortile/ColorTile.h"
#include "tiles/lockchain/LockChainTile.h"

#include <algorithm>
#include <cmath>

namespace Tavimo::Bot {
namespace {

/// Tile centres closer than this are neighbours on screen (the grid step is under 0.9 world units).
constexpr float NEIGHBOUR_DISTANCE = 1.1f;
// Met by the box's top run together with at least one matching neighbour: 4 in the box and 6
// beside it clear, while 10 in the box alone do not.
constexpr int CLEAR_RUN = 10;
/// What a clear that strikes a goal scores for each goal it strikes: more than any clear that strikes none.
constexpr float STRIKE_SCORE = 1000;

bool SameColor(Engine::Color a, Engine::Color b) {
    constexpr float CLOSE = 0.02f;
    return std::abs(a.r - b.r) < CLOSE && std::abs(a.g - b.g) < CLOSE && std::abs(a.b - b.b) < CLOSE;
}

bool Strikes(const Stack& goal, Engine::Color color) {
    return goal.goal && (goal.strikes.empty() || std::any_of(goal.strikes.begin(), goal.strikes.end(),
                                                             [color](Engine::Color c) { return SameColor(c, color); }));
}

/// The count a player reads on a stack: the shown label when there is one, else the pieces of the top colour
/// counted by eye from the top.
template <class Pieces>
void ReadStack(Stack& stack, const Pieces& pieces) {
    stack.empty = pieces.empty();
    if (stack.empty) {
        return;
    }
    stack.top = pieces.back()->Color();
    // The back of the list is the top of the stack, and the walk ends at the first other colour:
    // red, blue, blue counts 2. The count adds to what the stack holds, so it needs a fresh one.
    for (auto piece = pieces.rbegin(); piece != pieces.rend() && *piece && SameColor((*piece)->Color(), stack.top);
         ++piece) {
        ++stack.topCount;
    }
}

}  // namespace

View Look() {
    View view;
    const Runtime::LevelManager* manager = Runtime::LevelManager::Instance();
    const Engine::World::Camera* camera = Engine::World::Camera::Main();
    if (!manager || !camera || !manager->GetBoardEntity()) {
        return view;
    }
    auto screen = [camera](Engine::Vector3 world) {
        const Engine::Vector3 point = camera->WorldToScreenPoint(world);
        return Engine::Vector2(point.x, point.y);
    };
    for (const auto& tile : manager->GetBoardEntity()->TileEntities) {
        Stack stack;
        if (tile) {
            stack.world = tile->GetTransform().Position();
            stack.screen = screen(stack.world);
            ReadStack(stack, tile->HexEntities);
            stack.open = tile->Available();
            stack.loose = tile->Swappable();
            const auto* objective = dynamic_cast<const Runtime::IObjective*>(tile.Get());
            stack.goal = objective && objective->Alive();
            if (const auto* chained = dynamic_cast<const Runtime::LockChainTileEntity*>(tile.Get())) {
                for (const Runtime::HexColor chain : {chained->Color1, chained->Color2, chained->Color3}) {
                    // Unused chain slots are left out. With all three unused the list stays empty,
                    // which Strikes takes as any colour.
                    if (chain != Runtime::HexColor::NONE) {
                        stack.strikes.push_back(Runtime::PieceColor(chain));
                    }
                }
            }
        }
        // A null tile is added too, as a closed and empty stack, so that an index here is the same
        // index in TileEntities.
        view.tiles.push_back(stack);
    }
    if (const auto* spawner = dynamic_cast<const Runtime::SpawnerEntity*>(manager->GetSpawnerEntity())) {
        for (const Runtime::BoundingBox* box : spawner->Boxes()) {
            Stack stack;
            stack.world = box->GetTransform().Position();
            // The top of the pile, not the box's own position: the driver starts its drag here.
            stack.screen = screen(box->TopStackPosition());
            ReadStack(stack, box->Entities());
            view.boxes.push_back(stack);
        }
    }
    return view;
}

std::optional<Move> Choose(const View& view) {
    std::optional<Move> best;
    // Scores are never negative, so the first legal pair is taken even when it scores 0.
    float bestScore = -1;
    for (int b = 0; b < static_cast<int>(view.boxes.size()); ++b) {
        const Stack& box = view.boxes[b];
        if (box.empty) {
            continue;
        }
        for (int t = 0; t < static_cast<int>(view.tiles.size()); ++t) {
            const Stack& tile = view.tiles[t];
            if (!tile.open) {
                continue;
            }
            int matching = 0;
            int room = 0;
            int struck = 0;
            for (const Stack& other : view.tiles) {
                if (&other == &tile || glm::distance(other.world, tile.world) > NEIGHBOUR_DISTANCE) {
                    continue;
                }
                // Tested before the tile's state, so a goal that takes no stack still counts.
                if (Strikes(other, box.top)) {
                    ++struck;
                }
                if (other.open) {
                    ++room;
                } else if (!other.empty && other.loose && SameColor(other.top, box.top)) {
                    matching += other.topCount;
                }
            }
            const int run = matching + box.topCount;
            const bool clears = matching > 0 && run >= CLEAR_RUN;
            // A run beside a goal that it strikes counts as if it were twice as long.
            const int built = matching > 0 ? (clears ? 2 * run : matching) : 0;
            // With 4 in the box, 7 matching beside it and 2 open neighbours, the run of 11 clears:
            // 22 * 10 + 2 = 222. One struck goal makes it 44 * 10 + 2 + 1000 = 1442.
            const float score = static_cast<float>(built * (struck > 0 ? 2 : 1)) * 10 + static_cast<float>(room) +
                                (clears ? static_cast<float>(struck) * STRIKE_SCORE : static_cast<float>(struck) * 3);
            // Strictly greater, so equal scores keep the lowest box, then the lowest tile.
            if (score > bestScore) {
                bestScore = score;
                best = Move{b, t};
            }
        }
    }
    return best;
}

}  // namespace Tavimo::Bot
