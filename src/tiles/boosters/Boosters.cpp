/*
 * Registers the boosters' types with the engine in one place: the manager, the input components,
 * the boosters with their pop-ups and tutorials, and the records of the power-up levels. Each
 * registration ties a C++ class to a string name.
 */
#include "tiles/boosters/Boosters.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animation.h"
#include "engine/world/ParticleSystem.h"
#include "framework/widgets/UIEffectManager.h"
#include "session/tutorial/TutorialCanvas.h"
#include "tiles/boosters/DestroyAllStackInTile.h"
#include "tiles/boosters/Hammer.h"
#include "tiles/boosters/PowerUpLevel.h"
#include "tiles/boosters/PowerUpManager.h"
#include "tiles/boosters/PowerUpTutorial.h"
#include "tiles/boosters/PowerUpUI.h"
#include "tiles/boosters/PowerUpUnlock.h"
#include "tiles/boosters/RainbowBoosterPowerUp.h"
#include "tiles/boosters/SwapStackInBoundingBox.h"
#include "tiles/boosters/SwapStackInTile.h"

namespace Tavimo::Runtime {

// The names are written out as strings, so renaming a class in C++ does not change the name it is
// registered under.
void RegisterBoosters() {
    using Engine::Types;
    // This component and Hammer pass an execution order of their own, taken from a constant in the
    // class; the other components here are registered without one.
    Types::Component<PowerUpManager>("PowerUpManager", PowerUpManager::EXECUTION_ORDER);
    Types::Component<PUInputManager>("PUInputManager");
    Types::Component<PowerUpUI>("PowerUpUI");
    Types::Component<HammerPopUp>("HammerPopUp");
    Types::Component<SwapStackInTilePopUp>("SwapStackInTilePopUp");
    Types::Component<Hammer>("Hammer", Hammer::EXECUTION_ORDER);
    Types::Component<DestroyAllStackInTile>("DestroyAllStackInTile");
    Types::Component<DestroyAllStackInTileInput>("DestroyAllStackInTileInput");
    Types::Component<SwapStackInTile>("SwapStackInTile");
    Types::Component<SwapStackInTileInput>("SwapStackInTileInput");
    Types::Component<SwapStackInBoundingBox>("SwapStackInBoundingBox");
    Types::Component<UndoMove>("UndoMove");
    Types::Component<RainbowBoosterPowerUp>("RainbowBoosterPowerUp");
    Types::Component<RainbowProgress>("RainbowProgress");
    Types::Component<PowerUpUnlockPopUp>("PowerUpUnlockPopUp");
    Types::Component<UnlockPowerUpEvent>("UnlockPowerUpEvent");
    Types::Component<HammerTutorial>("HammerTutorial");
    Types::Component<SwapStackTutorial>("SwapStackTutorial");
    Types::Component<RefreshTutorial>("RefreshTutorial");
    // Unlike the components above, which go by their bare class name, records are registered with
    // their namespace in front. A new level strategy belongs in this group and follows the same
    // form.
    Types::Record<PowerUpLevel>("Tavimo.Runtime.PowerUpLevel");
    Types::Record<HammerLevelStrategy>("Tavimo.Runtime.HammerLevelStrategy");
    Types::Record<SwapStackLevelStrategy>("Tavimo.Runtime.SwapStackLevelStrategy");
    Types::Record<RefreshLevelStrategy>("Tavimo.Runtime.RefreshLevelStrategy");
}

}  // namespace Tavimo::Runtime
