#pragma once

namespace Tavimo::Runtime::Event::TribeBattle {

/// The tribe battle's messages and components.
void RegisterTribeBattle();

}  // namespace Tavimo::Runtime::Event::TribeBattle
