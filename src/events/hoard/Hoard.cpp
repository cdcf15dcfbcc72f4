/*
 * Enters the event's messages, components, popup kind and records in the engine's registries, each
 * type under a literal name. The names are plain text, independent of the C++ identifiers, so
 * renaming a class leaves its registered name as it was.
 */
#include "events/hoard/Hoard.h"

#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/hoard/ColorHoardCache.h"
#include "events/hoard/ColorHoardCondition.h"
#include "events/hoard/ColorHoardCounter.h"
#include "events/hoard/ColorHoardHomeBar.h"
#include "events/hoard/ColorHoardHomeManager.h"
#include "events/hoard/ColorHoardPopUp.h"
#include "events/hoard/ColorHoardServices.h"
#include "framework/popups/PopUpKinds.h"
#include "framework/widgets/SimpleSlider.h"
#include "rewards/time/MonoCountdown.h"

namespace Tavimo::Runtime::Event::ColorHoard {

void RegisterHoard() {
    RegisterMessages();
    // Both scene-placed services are registered here. DummyColorHoardService is not, being a plain
    // class that IColorHoardService names as its default.
    Engine::Types::Component<ColorHoardService>("ColorHoardService");
    Engine::Types::Component<MonoDummyColorHoardService>("MonoDummyColorHoardService");
    Engine::Types::Component<ColorHoardCache>("ColorHoardCache");
    Engine::Types::Component<ColorHoardCounter>("ColorHoardCounter");
    Engine::Types::Component<ColorHoardHomeManager>("ColorHoardHomeManager");
    Engine::Types::Component<ColorHoardHomeHexIcon>("ColorHoardHomeHexIcon");
    Engine::Types::Component<ColorHoardHomeBarBorder>("ColorHoardHomeBarBorder");
    Engine::Types::Component<ColorHoardRewardPresenter>("ColorHoardRewardPresenter");
    Engine::Types::Component<ColorHoardAddingEffect>("ColorHoardAddingEffect");
    Engine::Types::Component<ColorHoardHomeBar>("ColorHoardHomeBar");
    Engine::Types::Component<ColorHoardHomeBarPlaceholder>("ColorHoardHomeBarPlaceholder");
    Engine::Types::Component<ColorHoardStageElement>("ColorHoardStageElement");
    Engine::Types::Component<ColorHoardStageBoard>("ColorHoardStageBoard");
    Engine::Types::Component<ColorHoardPopUp>("ColorHoardPopUp");
    Engine::Types::Component<ColorHoardTutorialPopUp>("ColorHoardTutorialPopUp");
    // The tutorial popup is entered twice, as a component above and as a popup kind here, under
    // the same name.
    Brackwell::Runtime::PopUpKinds::Add<ColorHoardTutorialPopUp>("ColorHoardTutorialPopUp");
    Engine::Types::Record<ColorHoardTargetTime>("ColorHoardTargetTime");
    // This record's name carries a namespace prefix, unlike the others here; the text has to stay
    // exactly so for lookups by that name.
    Engine::Types::Record<ColorHoardCondition>("Tavimo.Runtime.ColorHoardCondition");
    Engine::Types::Component<ColorHoardConfirmRetryContent>("ColorHoardConfirmRetryContent");
}

}  // namespace Tavimo::Runtime::Event::ColorHoard
