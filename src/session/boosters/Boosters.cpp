#include "session/boosters/Boosters.h"

#include "board/level/LevelManager.h"
#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animation.h"
#include "engine/world/ParticleSystem.h"
#include "framework/widgets/UIEffectManager.h"
#include "session/boosters/DestroyAllStackInTile.h"
#include "session/boosters/Hammer.h"
#include "session/boosters/PowerUpBase.h"
#include "session/boosters/PowerUpLevel.h"
#include "session/boosters/PowerUpManager.h"
#include "session/boosters/PowerUpTutorial.h"
#include "session/boosters/PowerUpUI.h"
#include "session/boosters/PowerUpUnlock.h"
#include "session/boosters/RainbowBoosterPowerUp.h"
#include "session/boosters/SwapStackInBoundingBox.h"
#include "session/boosters/SwapStackInTile.h"
#include "session/tutorial/TutorialCanvas.h"

namespace Tavimo::Runtime {

namespace {

/// A hammer or swap that has done its work is stored with the level at once, and cannot be taken back.
void OnBoosterUsed() {
    LevelManager* manager = LevelManager::Instance();
    if (!manager) {
        return;
    }
    manager->SaveSpent();
    const PowerUpManager* boosters = PowerUpManager::Instance();
    if (boosters && dynamic_cast<const UndoMove*>(boosters->Current())) {
        return;
    }
    manager->ClearUndoSaved();
}

/// Whatever dropped the snapshot (a hammer, a swap, a second chance, a rainbow, an opened ad tile), the undo button
/// shows that nothing can be undone.
void OnUndoDropped() {
    const PowerUpManager* boosters = PowerUpManager::Instance();
    if (UndoMove* undo = boosters ? boosters->BtnUndoMove() : nullptr) {
        undo->Refresh();
    }
}

}  // namespace

void RegisterBoosters() {
    using Engine::Types;
    // For the whole run: a booster completes only where a board session runs, and the handler asks for it.
    static const Engine::Tracked wiring;
    PowerUpBase::OnCompletePowerUp.Subscribe(wiring, OnBoosterUsed);
    LevelManager::UndoDropped.Subscribe(wiring, OnUndoDropped);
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
    Types::Record<PowerUpLevel>("Tavimo.Runtime.PowerUpLevel");
    Types::Record<HammerLevelStrategy>("Tavimo.Runtime.HammerLevelStrategy");
    Types::Record<SwapStackLevelStrategy>("Tavimo.Runtime.SwapStackLevelStrategy");
    Types::Record<RefreshLevelStrategy>("Tavimo.Runtime.RefreshLevelStrategy");
}

}  // namespace Tavimo::Runtime
