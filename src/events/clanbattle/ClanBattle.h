#pragma once

namespace Tavimo::Runtime::Event::ClanBattle {

/// The clan battle's components, popups and messages.
void RegisterClanBattle();

}  // namespace Tavimo::Runtime::Event::ClanBattle
