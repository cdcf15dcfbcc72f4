#include "events/clanbattle/ClanBattle.h"

#include "engine/templates/Template.h"
#include "events/clanbattle/ClanBattleMessages.h"
#include "events/clanbattle/ClanBattleService.h"

namespace Tavimo::Runtime::Event::ClanBattle {

void RegisterClanBattle() {
    RegisterMessages();
    Engine::Types::Component<ClanBattleService>("ClanBattleService");
}

}  // namespace Tavimo::Runtime::Event::ClanBattle
