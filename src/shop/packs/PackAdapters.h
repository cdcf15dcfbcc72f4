#pragma once

#include "engine/ui/Label.h"

#include <string>

namespace Tavimo::Runtime {

/// The store packs' adapters, in the one registry.
void RegisterPackAdapters();

/// Writes the store's price of `productId` into `label` once the store has one; until then the template's text
/// stays. False while the store has none.
bool WritePrice(const Engine::Ref<Engine::UI::Label>& label, const std::string& productId);

}  // namespace Tavimo::Runtime
