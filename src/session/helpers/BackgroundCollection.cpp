/*
 * Reads the list of level backgrounds from its data asset and finds one by id with a linear
 * search.
 */
#include "session/helpers/BackgroundCollection.h"

#include "engine/assets/Assets.h"

#include <algorithm>

namespace Tavimo::Runtime {

BackgroundCollection BackgroundCollection::Default() {
    const auto path = Engine::Assets::Require(Path, Engine::Assets::Kind::Data);
    Engine::Json::Reader reader;
    reader.source = path.string();
    reader.rejectUnknown = true;
    return Engine::Json::FromText<BackgroundCollection>(Engine::Assets::ReadText(path), reader);
}

// Returns a copy, so the result of `Default().Get(id)` outlives the temporary collection. Ids
// needn't be unique: with two entries of id 5, the earlier one wins.
std::optional<BackgroundData> BackgroundCollection::Get(int bgId) const {
    const auto found = std::find_if(backgroundArray.begin(), backgroundArray.end(),
                                    [bgId](const BackgroundData& data) { return data.id == bgId; });
    if (found == backgroundArray.end()) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace Tavimo::Runtime
