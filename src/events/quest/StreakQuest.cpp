#include "events/quest/StreakQuest.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/world/SpriteRenderer.h"
#include "events/quest/BackgroundInGame.h"
#include "events/quest/CliffAdventureCondition.h"
#include "events/quest/QuestData.h"
#include "events/quest/StreakQuestCounter.h"
#include "events/quest/StreakQuestMessages.h"
#include "net/messages/MessageRegistry.h"

void SCRandomProfileInfo::OnData() {
    DataReceiverRandomProfileInfo::ResponseData(*this);
}

namespace Tavimo::Runtime::StreakQuest {

void RegisterStreakQuest() {
    using Engine::Types;
    Types::Component<StreakQuestCounter>("StreakQuestCounter");
    Types::Component<BackgroundInGame>("BackgroundInGame");
    Types::Record<CliffAdventureCondition>("Tavimo.Runtime.CliffAdventureCondition");
    Types::Record<QuestData>("Tavimo.Runtime.StreakQuest.QuestData");
    Types::Record<RandomQuestData>("Tavimo.Runtime.StreakQuest.RandomQuestData");
    Net::Register<SCRandomProfileInfo>();
    Net::Register<ScListPlayerProfiles>();
}

}  // namespace Tavimo::Runtime::StreakQuest
