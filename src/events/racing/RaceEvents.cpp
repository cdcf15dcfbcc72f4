#include "events/racing/RaceEvents.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/world/ParticleSystem.h"
#include "events/racing/RaceComponents.h"
#include "events/racing/RaceScreens.h"
#include "framework/popups/PopUpKinds.h"
#include "home/helpers/RawImageScrolling.h"
#include "net/messages/MessageRegistry.h"
#include "rewards/display/PreviewRewardDisplay.h"
#include "rewards/time/MonoCountdown.h"
#include "social/leaderboard/PlayerProfilePreview.h"

namespace Tavimo::Runtime {

void RegisterRaceEvents() {
    using Engine::Types;
    {
        using namespace RacingTour;
        Types::Component<RacingTourCheckEventExist>("RacingTourCheckEventExist");
        Types::Component<RacingTourCounter>("RacingTourCounter");
        Types::Component<RacingTourOpenButton>("RacingTourOpenButton");
        Types::Component<RacingTourStartPopup>("RacingTourStartPopup");
        Types::Component<RacingTourWaitPopup>("RacingTourWaitPopup");
        Types::Component<RacingTourMainPopup>("RacingTourMainPopup");
        Types::Component<RacingTourUserElement>("RacingTourUserElement");
        Types::Component<UI::RacingTourTopManager>("RacingTourTopManager");
        Net::Register<SCRacingTourCheckEvent>();
        Net::Register<SCRacingTourListUsers>();
        Net::Register<SCRacingTourStartChallenge>();
    }
    {
        using namespace VoyageTreasure;
        Types::Component<VoyageTreasureCheckEventExist>("VoyageTreasureCheckEventExist");
        Types::Component<VoyageTreasureCounter>("VoyageTreasureCounter");
        Types::Component<VoyageTreasureOpenButton>("VoyageTreasureOpenButton");
        Types::Component<VoyageTreasureStartPopup>("VoyageTreasureStartPopup");
        Types::Component<VoyageTreasureWaitPopup>("VoyageTreasureWaitPopup");
        Types::Component<VoyageTreasureMainPopup>("VoyageTreasureMainPopup");
        Types::Component<VoyageTreasureUserElement>("VoyageTreasureUserElement");
        Types::Component<UI::VoyageTreasureTopManager>("VoyageTreasureTopManager");
        Net::Register<SCVoyageTreasureCheckEvent>();
        Net::Register<SCListVoyageTreasureUsers>();
        Net::Register<SCStartVoyageTreasureChallenge>();
    }
    Types::Component<RacingTourTutorialPopUp>("RacingTourTutorialPopUp");
    Types::Component<VoyageTreasureTutorialPopUp>("VoyageTreasureTutorialPopUp");
    Brackwell::Runtime::PopUpKinds::Add<RacingTourTutorialPopUp>("RacingTourTutorialPopUp");
    Brackwell::Runtime::PopUpKinds::Add<VoyageTreasureTutorialPopUp>("VoyageTreasureTutorialPopUp");
}

}  // namespace Tavimo::Runtime
