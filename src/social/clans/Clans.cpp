#include "social/clans/Clans.h"

#include "engine/templates/Template.h"
#include "social/clans/ClanService.h"
#include "social/clans/TeamMessages.h"

namespace Tavimo::Runtime::Clan {

void RegisterClans() {
    Veltra::Mosswork::Team::RegisterMessages();
    Engine::Types::Component<ClanService>("ClanService");
}

}  // namespace Tavimo::Runtime::Clan
