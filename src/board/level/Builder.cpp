/*
 * Turns a level record into live entities. Build makes the board, then one tile entity per map
 * tile, then the links, the stored states and stacks, and last each tile's late set-up and the
 * tutorials. The later steps find tiles by index, so the tile list has to be complete first.
 * TileCreator picks templates by record type and save stores by entity type, so a kind must be
 * registered before a board that uses it is built.
 */
#include "board/level/Builder.h"

#include "board/level/BoardEntity.h"
#include "board/level/BoardHelper.h"
#include "board/level/ITutorialProvider.h"
#include "board/pieces/GameSetting.h"
#include "board/pieces/HexEntity.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "framework/services/Service.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <stdexcept>

namespace Tavimo::Runtime {

template <>
BoardEntity* CreateFromEmpty<BoardEntity>::Create() {
    Engine::Object& object = Engine::Scene::Create(name);
    return &object.AddComponent<BoardEntity>();
}

// With a live piece given, `prefab` is no longer a template key and serves only in the error text.
HexEntity* CreateHexFromPool::Create() {
    Engine::Object& object =
        live ? Engine::Templates::Clone(live->GetObject()) : Engine::Templates::Instantiate(prefab);
    auto* hex = object.GetComponent<HexEntity>();
    // The object is already in the scene here, so it is destroyed before the throw; otherwise a
    // stray object would stay behind.
    if (!hex) {
        Engine::Scene::DestroyImmediate(object);
        throw std::logic_error(fmt::format("{} is not a hex piece", prefab));
    }
    return hex;
}

TileCreator& TileCreator::Instance() {
    static TileCreator creator;
    return creator;
}

// The lookup uses the record's exact dynamic type: a record derived from a registered kind, but
// not registered itself, becomes a plain tile.
TileEntity* TileCreator::Create(const Tile& tile) {
    const auto found = kinds.find(typeid(tile));
    const std::string key = found != kinds.end() ? found->second.templateKey : PLAIN_TEMPLATE;
    Engine::Object& object = Engine::Templates::Instantiate(key);
    auto* entity = object.GetComponent<TileEntity>();
    if (!entity) {
        Engine::Scene::DestroyImmediate(object);
        throw std::logic_error(fmt::format("{} is not inherited from {}", key, "TileEntity"));
    }
    if (found != kinds.end() && found->second.bind) {
        found->second.bind(*entity, tile);
    } else {
        entity->Set(entity->NormalState());
    }
    return entity;
}

// Keyed by the entity's type, unlike `kinds`, which is keyed by the record's. A kind without a
// store gives an empty record, not null, because LevelCheck refuses null entries in a stored tile
// list.
std::shared_ptr<Tile::Saved> TileCreator::Save(const TileEntity& entity) const {
    const auto found = stores.find(typeid(entity));
    return found != stores.end() ? found->second.save(entity) : std::make_shared<Tile::Saved>();
}

void TileCreator::Load(TileEntity& entity, const Tile::Saved& saved) const {
    if (const auto found = stores.find(typeid(entity)); found != stores.end()) {
        found->second.load(entity, saved);
    }
}

// The level and the three creators are held by reference and must outlive the builder; `saved` may
// be null.
Builder::Builder(const Level& level, const Level::Saved* saved, ICreator<BoardEntity>& boardCreator,
                 ICreatorOf<TileEntity, Tile>& tileCreator, ICreator<HexEntity>& stackCreator)
    : level(level), saved(saved), boardCreator(boardCreator), tileCreator(tileCreator), stackCreator(stackCreator) {}

BoardEntity& Builder::Build() {
    BoardEntity& board = *boardCreator.Create();
    const Map& map = level.map;
    board.Map = map;
    board.TileEntities.assign(map.Tiles.size(), nullptr);
    // Taking this off every tile position puts the map's middle at the board's local zero, so the
    // board turns and is placed about that point.
    const Engine::Vector3 origin = BoardHelper::BoardPosition({map.Middle.X, map.Middle.Y});
    for (size_t i = 0; i < map.Tiles.size(); ++i) {
        const Tile& tile = *map.Tiles[i];
        TileEntity& entity = *tileCreator.Create(tile);
        entity.TileIndex = static_cast<int>(i);
        entity.GetObject().SetParent(&board.GetObject(), false);
        const Engine::Vector3 position = BoardHelper::TilePosition(tile.coordinate) - origin;
        entity.GetTransform().SetLocalPosition(position);
        entity.Coordinates = tile.coordinate;
        entity.OriginPosition = position;
        entity.GetObject().SetName(
            fmt::format("{}-{}-({}, {})", entity.Name(), i, tile.coordinate.x, tile.coordinate.y));
        board.TileEntities[i] = Engine::Ref<TileEntity>(&entity);
    }
    // Links need a second pass because a tile may link to one with a higher index: tile 0 can name
    // tile 5, which does not exist while tile 0 is being made. The record's order is kept, since
    // the merge loop walks it.
    for (size_t i = 0; i < map.Tiles.size(); ++i) {
        TileEntity& entity = *board.TileEntities[i];
        for (const int link : map.Tiles[i]->links) {
            if (link >= 0 && link < board.Count()) {
                entity.TileLinks.push_back(board.TileEntities[static_cast<size_t>(link)]);
            }
        }
    }
    // Stored progress replaces the level's own starting state. Only one may be loaded, since Load
    // pushes onto the stacks and a second state would pile its pieces on top of the first.
    if (saved) {
        Load(board, *saved);
    } else if (level.saved) {
        Load(board, *level.saved);
    }
    // Runs only when every tile has its links, state and stack, so a tile may look at its
    // neighbours here.
    for (const auto& entity : board.TileEntities) {
        entity->LateInitialize();
    }
    QueueTutorials(board);
    return board;
}

// Each key is queued once, in the order of its first tile: tiles with keys A, B, A queue A, then
// B. The preferences are only read here, so a key is queued again on the next build until it has
// been stored elsewhere.
void Builder::QueueTutorials(const BoardEntity& board) {
    std::vector<std::string> keys;
    for (const auto& entity : board.TileEntities) {
        const auto* kind = dynamic_cast<const IRequireTutorial*>(entity.Get());
        if (!kind) {
            continue;
        }
        std::string key = kind->TutorialKey();
        if (std::find(keys.begin(), keys.end(), key) == keys.end() && !Platform::Preferences::Shared().HasKey(key)) {
            keys.push_back(std::move(key));
        }
    }
    for (const std::string& key : keys) {
        Brackwell::Runtime::Service<ITutorialProvider>::Impl().QueueShowTutorial(key);
    }
}

// States beyond the last tile and null states are skipped; tiles without a state stay as they were
// created.
void Builder::Load(BoardEntity& board, const Level::Saved& state) {
    for (size_t k = 0; k < state.tiles.size() && static_cast<int>(k) < board.Count(); ++k) {
        if (state.tiles[k]) {
            board.TileEntities[k]->Load(*state.tiles[k]);
        }
    }
    auto& setting = Brackwell::Runtime::Service<IGameSetting>::Impl();
    for (const auto& [index, colors] : state.stack) {
        TileEntity* tile = board[index];
        if (!tile) {
            continue;
        }
        for (const HexColor color : colors) {
            HexEntity& piece = *stackCreator.Create();
            piece.GetObject().SetParent(&board.GetObject(), false);
            // The tile's count before the push is the new piece's index, so this must come before
            // Push. Two colours on an empty tile land at indices 0 and 1, bottom first.
            piece.GetTransform().SetLocalPosition(tile->StackPosition(tile->Count()));
            piece.hexColor = color;
            piece.SetMaterial(setting.GetHexMaterial(color));
            tile->Push(piece);
        }
    }
}

BoardEntity& BuildBoard(const Level& level, const Level::Saved* saved, const std::string& hexPrefab,
                        Engine::Vector3 position) {
    CreateFromEmpty<BoardEntity> boardCreator(level.name);
    CreateHexFromPool hexCreator(hexPrefab);
    Builder builder(level, saved, boardCreator, TileCreator::Instance(), hexCreator);
    BoardEntity& board = builder.Build();
    // The tiles are children with local positions, so moving the finished board carries them
    // along.
    board.GetTransform().SetPosition(position);
    return board;
}

}  // namespace Tavimo::Runtime
