#pragma once

#include "engine/records/Json.h"
#include "engine/ui/Sprite.h"

#include <optional>
#include <vector>

namespace Tavimo::Runtime {

struct BackgroundData {
    int id = 0;
    Engine::UI::SpriteField sprite;

    DESCRIBE(BackgroundData, (), (id, sprite))
};

/// The level backgrounds a player may choose, by id (the data asset "background-collection").
struct BackgroundCollection {
    static constexpr const char* Path = "Assets/Tavimo/ScriptableObjects/Background/BackgroundCollection.asset";

    /// Read from the asset at every call, so an edited asset shows at once.
    static BackgroundCollection Default();

    /// The first entry with that id; none when there is none.
    std::optional<BackgroundData> Get(int bgId) const;

    std::vector<BackgroundData> backgroundArray;

    DESCRIBE(BackgroundCollection, (), (backgroundArray))
};

}  // namespace Tavimo::Runtime
