#pragma once

/// Every button click in the game plays the kit's click sound.
namespace Tavimo::Runtime::UI {

inline constexpr const char* CLICK_SOUND = "click";

/// Follows `Engine::UI::Button::Clicked` for the rest of the run; call it once.
void InstallClickSound();

}  // namespace Tavimo::Runtime::UI
