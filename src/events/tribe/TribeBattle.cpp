#include "events/tribe/TribeBattle.h"

#include "engine/templates/Template.h"
#include "events/tribe/TribeBattleMessages.h"
#include "events/tribe/TribeBattleService.h"

namespace Tavimo::Runtime::Event::TribeBattle {

void RegisterTribeBattle() {
    CSSC::RegisterMessages();
    Engine::Types::Component<Service::TribeBattleService>("TribeBattleService");
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
