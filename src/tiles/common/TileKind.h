#pragma once

#include "board/level/Builder.h"
#include "board/level/SavedLevelValidator.h"
#include "board/tiles/TileEntity.h"
#include "engine/records/Types.h"
#include "engine/templates/Template.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

/// A tile kind declared once: its level record, saved record, entity, template, the tie from record to entity, the
/// state it stores and, for a goal kind, its goal. `RegisterTileKind` makes every registration from that one
/// description, so a kind never spells a name twice.
namespace Tavimo::Runtime {

/// One member of a kind's saved record tied to the entity's state: copied from the entity when the board is saved,
/// and back onto it when a board in progress is restored. Members are put back in the order the kind lists them.
template <class Entity, class Saved>
struct StoredField {
    std::function<void(const Entity&, Saved&)> save;
    std::function<void(Entity&, const Saved&)> load;
};

namespace Detail {

template <class Saved, class T, class Get, class Set>
struct FieldTie {
    T Saved::*member;
    Get get;
    Set set;

    template <class Entity, class S>
    operator StoredField<Entity, S>() const {  // NOLINT(google-explicit-constructor): read as a list of ties
        static_assert(std::is_base_of_v<Saved, S>);
        return {
            [member = member, get = get](const Entity& entity, S& saved) { saved.*member = std::invoke(get, entity); },
            [member = member, set = set](Entity& entity, const S& saved) {
                if constexpr (std::is_member_object_pointer_v<Set>) {
                    std::invoke(set, entity) = saved.*member;
                } else {
                    std::invoke(set, entity, saved.*member);
                }
            }};
    }
};

}  // namespace Detail

/// Ties a saved member to an entity member of the same type.
template <class Saved, class T, class Owner>
auto Stored(T Saved::*member, T Owner::*state) {
    return Detail::FieldTie<Saved, T, T Owner::*, T Owner::*>{member, state, state};
}

/// Ties a saved member to the entity's getter and setter: member functions, or callables that take the entity.
template <class Saved, class T, class Get, class Set>
auto Stored(T Saved::*member, Get get, Set set) {
    return Detail::FieldTie<Saved, T, Get, Set>{member, get, set};
}

/// Whether a tile could take a stack in its saved state, for the check that stored progress leaves a move.
template <class Record, class Saved>
using TakesStacks = std::function<bool(const Level&, const Level::Saved&, const Record&, const Saved&)>;

/// A tile kind. `Record::Saved` is its saved record; a kind that stores nothing keeps the plain `Tile::Saved`.
template <class Record, class Entity>
struct TileKind {
    using Saved = typename Record::Saved;

    /// The level record's full name, as level files write it in "$type"; the saved record's name is this one
    /// followed by "+Saved".
    std::string record;
    /// The entity's component name, as templates write it.
    std::string entity;
    /// The entity's template.
    std::string prefab;
    /// Hands the record's members to a new entity and sets its look.
    std::function<void(Entity&, const Record&)> bind;
    /// What the kind stores of a level in progress.
    std::vector<StoredField<Entity, Saved>> stored;
    /// Called after the stored members are back, to show them.
    std::function<void(Entity&)> restored;
    /// Whether the tile could take a stack in its saved state; without a rule it never could.
    TakesStacks<Record, Saved> takesStacks;
    /// Registers the kind's goal (see `TileGoal`), if it has one.
    std::function<void()> goal;
};

/// The rule of a kind that takes stacks in every saved state.
template <class Record, class Saved>
bool AlwaysTakesStacks(const Level&, const Level::Saved&, const Record&, const Saved&) {
    return true;
}

template <class Record, class Entity>
void RegisterTileKind(TileKind<Record, Entity> kind) {
    using Saved = typename TileKind<Record, Entity>::Saved;
    Engine::Types::Record<Record>(kind.record);
    Engine::Types::Component<Entity>(kind.entity);
    TileCreator::Instance().Register<Record, Entity>(kind.prefab, std::move(kind.bind));
    if constexpr (!std::is_same_v<Saved, Tile::Saved>) {
        Engine::Types::Record<Saved>(kind.record + "+Saved");
        TileCreator::Instance().RegisterStore(
            typeid(Entity),
            {.save = [stored = kind.stored](const TileEntity& tile) -> std::shared_ptr<Tile::Saved> {
                 auto saved = std::make_shared<Saved>();
                 for (const auto& field : stored) {
                     field.save(dynamic_cast<const Entity&>(tile), *saved);
                 }
                 return saved;
             },
             .load =
                 [stored = kind.stored, restored = kind.restored](TileEntity& tile, const Tile::Saved& saved) {
                     const auto* own = dynamic_cast<const Saved*>(&saved);
                     if (!own) {
                         return;
                     }
                     auto& entity = dynamic_cast<Entity&>(tile);
                     for (const auto& field : stored) {
                         field.load(entity, *own);
                     }
                     if (restored) {
                         restored(entity);
                     }
                 }});
    }
    if (kind.takesStacks) {
        SavedLevelValidator::Register<Record, Saved>(std::move(kind.takesStacks));
    }
    if (kind.goal) {
        kind.goal();
    }
}

}  // namespace Tavimo::Runtime
