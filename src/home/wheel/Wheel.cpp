#include "home/wheel/Wheel.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "home/wheel/WheelData.h"

namespace Tavimo::Runtime {

void RegisterWheel() {
    using Engine::Types;
    Types::Component<WheelUI::WheelCounter>("WheelCounter");
    Types::Component<WheelUI::TargetWheelDisplay>("TargetWheelDisplay");
    Types::Component<WheelUI::TagWheelDisplay>("TagWheelDisplay");
}

}  // namespace Tavimo::Runtime
