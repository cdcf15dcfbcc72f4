/*
 * Registers the lucky wheel's components with the engine's type table, each under its class name.
 */
#include "home/wheel/Wheel.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/widgets/SimpleSlider.h"
#include "home/wheel/PickerWheel.h"
#include "home/wheel/WheelData.h"
#include "home/wheel/WheelPopUp.h"

namespace Tavimo::Runtime {

// WheelDisplay is left out because its Display is pure virtual: no object of it can exist, only of
// the two displays derived from it. A new wheel component needs its own line here.
void RegisterWheel() {
    using Engine::Types;
    Types::Component<WheelUI::WheelCounter>("WheelCounter");
    Types::Component<WheelUI::TargetWheelDisplay>("TargetWheelDisplay");
    Types::Component<WheelUI::TagWheelDisplay>("TagWheelDisplay");
    Types::Component<WheelUI::PickerWheel>("PickerWheel");
    Types::Component<WheelUI::WheelPopUp>("WheelPopUp");
    Types::Component<WheelUI::WheelButton>("WheelButton");
}

}  // namespace Tavimo::Runtime
