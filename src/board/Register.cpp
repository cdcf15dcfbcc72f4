/*
 * Registers the board's saved and authored data as records, its scene classes as components, and a
 * placement check for the plain `Tile`. Records and components go by different naming schemes, so
 * a new entry has to follow the group it joins.
 */
#include "board/Register.h"

#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/level/LevelSource.h"
#include "board/level/SavedLevelValidator.h"
#include "board/pieces/HexEntity.h"
#include "board/requirements/RequirementData.h"
#include "board/tiles/TileEntity.h"
#include "engine/records/Types.h"
#include "engine/templates/Template.h"

namespace Tavimo::Runtime {

void RegisterBoard() {
    using Engine::Types;
    // Record names carry the namespace in dotted form, and a `+` joins a nested type to its outer
    // one: `Tile::Saved` becomes `Tavimo.Runtime.Tile+Saved`.
    Types::Record<Tile>("Tavimo.Runtime.Tile");
    Types::Record<Tile::Saved>("Tavimo.Runtime.Tile+Saved");
    Types::Record<RequirementData>("Tavimo.Runtime.RequirementData");
    Types::Record<RequirementData::Saved>("Tavimo.Runtime.RequirementData+Saved");
    Types::Record<CountRequirement>("Tavimo.Runtime.CountRequirement");
    Types::Record<CountRequirement::Saved>("Tavimo.Runtime.CountRequirement+Saved");
    Types::Record<Spawn::Server>("Tavimo.Runtime.Spawn+Server");

    // Components go by the bare class name, and `LevelManager` alone in this group passes an
    // execution order.
    Types::Component<HexEntity>("HexEntity");
    Types::Component<TileEntity>("TileEntity");
    Types::Component<BoardEntity>("BoardEntity");
    Types::Component<LevelManager>("LevelManager", LevelManager::EXECUTION_ORDER);
    Types::Component<LevelCacheSupervisor>("LevelCacheSupervisor");
    Types::Component<LoadLevelFromServerCache>("LoadLevelFromServerCache");
    Types::Component<LoadLevelAssetForTesting>("LoadLevelAssetForTesting");
    Types::Component<LoadLevelForRecording>("LoadLevelForRecording");

    // The plain tile can always take a stack.
    SavedLevelValidator::Register<Tile, Tile::Saved>(
        [](const Level&, const Level::Saved&, const Tile&, const Tile::Saved&) { return true; });
}

}  // namespace Tavimo::Runtime
