/*
 * Registers the clan feature in one call: the server messages first, then the service component
 * and the parts of the clan screens.
 */
#include "social/clans/Clans.h"

#include "engine/templates/Template.h"
#include "social/clans/ClanService.h"
#include "social/clans/TeamMessages.h"
#include "social/clans/ui/ClanKit.h"
#include "social/clans/ui/UIClan.h"
#include "social/clans/ui/UIClanInfo.h"
#include "social/clans/ui/UICreateClan.h"
#include "social/clans/ui/UIJoinClan.h"

namespace Tavimo::Runtime::Clan {

void RegisterClans() {
    // Puts the arriving clan messages in the net registry, which their OnData handlers depend on.
    Veltra::Mosswork::Team::RegisterMessages();
    Engine::Types::Component<ClanService>("ClanService");
    RegisterKit();
    RegisterInfo();
    RegisterForms();
    Join::RegisterJoin();
    RegisterWindow();
}

}  // namespace Tavimo::Runtime::Clan
