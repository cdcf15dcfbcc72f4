#pragma once

#include "board/level/Level.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {
class Object;
}

namespace Tavimo::Runtime {

class BoardEntity;
class HexEntity;
class TileEntity;

template <class T>
class ICreator {
public:
    virtual ~ICreator() = default;
    virtual T* Create() = 0;
};

template <class T, class P>
class ICreatorOf {
public:
    virtual ~ICreatorOf() = default;
    virtual T* Create(const P& from) = 0;
};

/// A new empty object of that name with a `T`.
template <class T>
class CreateFromEmpty : public ICreator<T> {
public:
    explicit CreateFromEmpty(std::string name) : name(std::move(name)) {}
    T* Create() override;

private:
    std::string name;
};

/// A copy of a template asset, or of a live object, taken from the scene's pool of `T` when it has one.
class CreateHexFromPool : public ICreator<HexEntity> {
public:
    /// `prefab` is a template key or, when `live` is given, a live object to copy.
    explicit CreateHexFromPool(std::string prefab, HexEntity* live = nullptr) : prefab(std::move(prefab)), live(live) {}
    HexEntity* Create() override;

private:
    std::string prefab;
    HexEntity* live = nullptr;
};

/// Makes the tile entity that shows a tile record: the registered kind's template, bound to the record; a record
/// kind without a registration shows as a plain tile.
class TileCreator : public ICreatorOf<TileEntity, Tile> {
public:
    static constexpr const char* PLAIN_TEMPLATE = "Tile Entity";

    struct Kind {
        std::string templateKey;
        /// Hands the record's members to the entity and sets its look.
        std::function<void(TileEntity&, const Tile&)> bind;
    };

    /// How an entity kind's progress is stored: its own saved record, made from the entity and put back on it.
    struct Store {
        std::function<std::shared_ptr<Tile::Saved>(const TileEntity&)> save;
        /// Called only with a saved record of the kind's own type.
        std::function<void(TileEntity&, const Tile::Saved&)> load;
    };

    static TileCreator& Instance();

    /// Ties a record kind to its view and template; each feature's `Register` names its own kinds.
    template <class Record, class Entity>
    void Register(std::string templateKey, std::function<void(Entity&, const Record&)> bind) {
        kinds[typeid(Record)] =
            Kind{std::move(templateKey), [bind = std::move(bind)](TileEntity& entity, const Tile& tile) {
                     bind(dynamic_cast<Entity&>(entity), dynamic_cast<const Record&>(tile));
                 }};
    }
    /// Gives an entity kind a saved record of its own; a kind without one saves a plain `Tile::Saved`.
    void RegisterStore(std::type_index entity, Store store) { stores[entity] = std::move(store); }

    TileEntity* Create(const Tile& tile) override;
    /// The entity's saved record, by its kind's store.
    std::shared_ptr<Tile::Saved> Save(const TileEntity& entity) const;
    /// Puts a saved record back on the entity; a record of another kind than the entity's changes nothing.
    void Load(TileEntity& entity, const Tile::Saved& saved) const;

private:
    std::unordered_map<std::type_index, Kind> kinds;
    std::unordered_map<std::type_index, Store> stores;
};

/// Turns a level and its stored progress into a live board: tiles placed on the grid and linked as the level says,
/// loaded with their states and stacks, then initialised once all are in place.
class Builder {
public:
    Builder(const Level& level, const Level::Saved* saved, ICreator<BoardEntity>& boardCreator,
            ICreatorOf<TileEntity, Tile>& tileCreator, ICreator<HexEntity>& stackCreator);

    BoardEntity& Build();

    /// Puts a stored state onto a built board.
    void Load(BoardEntity& board, const Level::Saved& saved);
    /// Hands the tutorial service each kind of the board that has a first-time explanation not shown yet, once.
    static void QueueTutorials(const BoardEntity& board);

private:
    const Level& level;
    const Level::Saved* saved;
    ICreator<BoardEntity>& boardCreator;
    ICreatorOf<TileEntity, Tile>& tileCreator;
    ICreator<HexEntity>& stackCreator;
};

/// A live board for `level`, named after it, made of the registered tile kinds and of pieces from the pool or copies
/// of `hexPrefab`, standing at `position`.
BoardEntity& BuildBoard(const Level& level, const Level::Saved* saved, const std::string& hexPrefab,
                        Engine::Vector3 position);

}  // namespace Tavimo::Runtime
