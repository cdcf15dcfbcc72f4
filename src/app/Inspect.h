#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavimo::Inspect {

/// What the driver sees of the screen, as a player would: shown objects, texts and buttons, and whether input is
/// free. NAME is an object's name or a component's class.

struct Target {
    std::string name;
    /// The centre of what a tap would hit, in window pixels.
    Engine::Vector2 center;
};

/// The first shown object called `name`, or holding a component of that class, that is on screen.
std::optional<Target> Shown(const std::string& name);
/// What a tap on `name` aims at: the first shown button of that name, else as `Shown`. A button is what a player
/// would tap, where an unseen object of the same name (a scene's service, say) lies at the screen's centre.
std::optional<Target> TapTarget(const std::string& name);
/// What a tap at `point` would reach, or empty when nothing takes it; named by its object.
std::optional<std::string> HitAt(Engine::Vector2 point);
/// True when `hit` is `name` or lies inside it.
bool Within(const std::string& hit, const std::string& name);
/// Every shown label's text, in drawing order.
std::vector<std::string> Texts();
/// The classes of the shown popups, the topmost last.
std::vector<std::string> PopUps();
/// Hides every shown popup at once, as its close button would.
void ClosePopUps();
/// Every shown, interactable button's object name, but for those that lie under the front popup.
std::vector<std::string> Buttons();
/// True while the camera moves, as it tilts to and from a booster's view.
bool CameraMoving();
/// What holds input back now (a popup's animation, a board that is settling...), in words; empty when input is free.
std::vector<std::string> InputHolders();
/// False while something holds input back.
bool InputFree();
/// True while a player's input is turned away. A board that is settling holds the driver back but not the player,
/// who may drop more stacks on it (and keep it settling): only what it leaves the player to wait for counts.
bool InputRefused();

}  // namespace Tavimo::Inspect
