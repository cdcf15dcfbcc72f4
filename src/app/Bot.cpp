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

#include <cmath>

namespace Tavimo::Bot {
namespace {

/// Tile centres closer than this are neighbours on screen (the grid step is under 0.9 world units).
constexpr float NEIGHBOUR_DISTANCE = 1.1f;
constexpr int CLEAR_RUN = 10;

bool SameColor(Engine::Color a, Engine::Color b) {
    constexpr float CLOSE = 0.02f;
    return std::abs(a.r - b.r) < CLOSE && std::abs(a.g - b.g) < CLOSE && std::abs(a.b - b.b) < CLOSE;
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
        }
        view.tiles.push_back(stack);
    }
    if (const auto* spawner = dynamic_cast<const Runtime::SpawnerEntity*>(manager->GetSpawnerEntity())) {
        for (const Runtime::BoundingBox* box : spawner->Boxes()) {
            Stack stack;
            stack.world = box->GetTransform().Position();
            stack.screen = screen(box->TopStackPosition());
            ReadStack(stack, box->Entities());
            view.boxes.push_back(stack);
        }
    }
    return view;
}

std::optional<Move> Choose(const View& view) {
    std::optional<Move> best;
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
            int goals = 0;
            for (const Stack& other : view.tiles) {
                if (&other == &tile || glm::distance(other.world, tile.world) > NEIGHBOUR_DISTANCE) {
                    continue;
                }
                if (other.goal) {
                    ++goals;
                }
                if (other.open) {
                    ++room;
                } else if (!other.empty && other.loose && SameColor(other.top, box.top)) {
                    matching += other.topCount;
                }
            }
            const int run = matching + box.topCount;
            const float score = static_cast<float>(matching > 0 ? (run >= CLEAR_RUN ? 2 * run : matching) : 0) * 10 +
                                static_cast<float>(room) + static_cast<float>(goals) * 3;
            if (score > bestScore) {
                bestScore = score;
                best = Move{b, t};
            }
        }
    }
    return best;
}

}  // namespace Tavimo::Bot
