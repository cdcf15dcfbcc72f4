/*
 * Copies the sprite key of the chosen background into the renderer, through one routine shared by
 * enabling and level signals; without a renderer it does nothing.
 */
#include "events/quest/BackgroundInGame.h"

#include "engine/world/SpriteRenderer.h"
#include "net/data/Database.h"
#include "session/helpers/BackgroundCollection.h"

#include <stdexcept>
#include <string>

namespace Tavimo::Runtime::StreakQuest {

bool BackgroundInGame::OnSignal(const LevelSignal&) {
    Apply();
    return true;
}

void BackgroundInGame::OnEnable() {
    Apply();
}

void BackgroundInGame::Apply() {
    if (!background) {
        return;
    }
    const BackgroundCollection collection = BackgroundCollection::Default();
    const int id = Database::BackgroundID();
    if (const auto entry = collection.Get(id)) {
        background->image = entry->sprite.key;
        return;
    }
    if (const auto fallback = collection.Get(0)) {
        background->image = fallback->sprite.key;
    }
    // Reached even after the fallback is shown, so OnSignal does not return then. If entry 0 is
    // missing too, the image stays unchanged.
    throw std::out_of_range("no level background with id " + std::to_string(id));
}

}  // namespace Tavimo::Runtime::StreakQuest
