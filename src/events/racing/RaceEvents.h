#pragma once

#include "framework/popups/IPopUp.h"
#include "session/tutorial/TutorialCanvas.h"

namespace Tavimo::Runtime {

/// How the racing tour goes, page by page; its screens open it by its class name.
class RacingTourTutorialPopUp : public TutorialProgressPopUp, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "RacingTourTutorialPopup";

    DESCRIBE(RacingTourTutorialPopUp, (TutorialProgressPopUp), ())
};

/// How the voyage treasure goes, page by page.
class VoyageTreasureTutorialPopUp : public TutorialProgressPopUp, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/VoyageTreasure/VoyageTreasureTutorialPopup";

    DESCRIBE(VoyageTreasureTutorialPopUp, (TutorialProgressPopUp), ())
};

/// The racing tour's and the voyage treasure's components, popups and messages.
void RegisterRaceEvents();

}  // namespace Tavimo::Runtime
