// A level in progress as the game stored it on the device: read, held against its level as a load does, and, when
// the checks let it through, built into the board it describes.

#include "Fuzz.h"
#include "board/level/Builder.h"
#include "board/level/Level.h"
#include "board/level/LevelCheck.h"
#include "board/level/LevelSource.h"
#include "board/level/SavedLevelValidator.h"
#include "engine/scene/Scene.h"

#include <array>
#include <string>
#include <vector>

using namespace Tavimo::Runtime;

namespace {

/// Built-in levels with plain tiles and with most special kinds. The first byte of an input picks one.
const std::vector<std::shared_ptr<Level>>& Levels() {
    static const std::vector<std::shared_ptr<Level>> levels = [] {
        std::vector<std::shared_ptr<Level>> loaded;
        for (const int index : {1, 2, 325, 255, 667, 1035}) {
            loaded.push_back(LoadLevelAssetFromAddressable::LoadBuiltIn(index));
        }
        return loaded;
    }();
    return levels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Start();
    if (size == 0) {
        return 0;
    }
    const Level& level = *Levels()[data[0] % Levels().size()];
    Level::Saved saved;
    try {
        saved = ReadSaved(Fuzz::Text(data + 1, size - 1));
    } catch (const std::exception&) {
        return 0;
    }
    // The store is keyed by level, so the Id is left out of what the input decides.
    saved.Id = level.name;
    if (saved.tiles.size() != level.map.Tiles.size()) {
        return 0;
    }
    try {
        LevelCheck::Check(level, saved, "stored progress");
        (void)SavedLevelValidator().Validate(level, saved);
    } catch (const LevelError&) {
        return 0;
    }
    Fuzz::Require(ReadSaved(WriteSaved(saved)).tiles.size() == saved.tiles.size(), "stored progress reads back");
    BuildBoard(level, &saved, "Hex Piece", {});
    Fuzz::EndBoard();
    return 0;
}
