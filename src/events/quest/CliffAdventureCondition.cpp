/*
 * Reads the quest state afresh on each call, so the answer follows the record.
 */
#include "events/quest/CliffAdventureCondition.h"

#include "net/data/Database.h"

namespace Tavimo::Runtime {

bool CliffAdventureCondition::IsValid() const {
    return Database::CliffAdventure().eventState == StreakQuestState::INPROGRESS;
}

}  // namespace Tavimo::Runtime
