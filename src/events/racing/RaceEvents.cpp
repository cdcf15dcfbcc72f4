/*
 * Makes the classes of both race events known to the engine by name, and their server answers
 * known to the message registry. One template does the work for each event, building every name
 * from the event's name and a role, so both events get the same set of entries.
 */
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

#include <string>

namespace Tavimo::Runtime {

namespace {

/// One event's components, popups and server answers, each registered under the event's name and its role.
template <class Event, class CheckEventExist, class Counter, class OpenButton, class StartPopup, class WaitPopup,
          class MainPopup, class UserElement, class TopManager, class TutorialPopUp>
void RegisterRace(const std::string& event) {
    using Engine::Types;
    // The prefix and the role are joined: "RacingTour" and "StartPopup" give
    // "RacingTourStartPopup".
    Types::Component<CheckEventExist>(event + "CheckEventExist");
    Types::Component<Counter>(event + "Counter");
    Types::Component<OpenButton>(event + "OpenButton");
    Types::Component<StartPopup>(event + "StartPopup");
    Types::Component<WaitPopup>(event + "WaitPopup");
    Types::Component<MainPopup>(event + "MainPopup");
    Types::Component<UserElement>(event + "UserElement");
    Types::Component<TopManager>(event + "TopManager");
    Types::Component<TutorialPopUp>(event + "TutorialPopUp");
    // The tutorial is entered twice under one name, as a component and as a kind of popup.
    Brackwell::Runtime::PopUpKinds::Add<TutorialPopUp>(event + "TutorialPopUp");
    // Only the answers are registered here; the requests are sent and never received.
    Net::Register<typename Event::CheckAnswer>();
    Net::Register<typename Event::UsersAnswer>();
    Net::Register<typename Event::StartAnswer>();
}

}  // namespace

void RegisterRaceEvents() {
    using namespace RacingTour;
    using namespace VoyageTreasure;
    // The classes must follow the order of the template's parameters. Two swapped popups could
    // still compile, and each would then be registered under the other's role.
    RegisterRace<Race::RacingTourEvent, RacingTourCheckEventExist, RacingTourCounter, RacingTourOpenButton,
                 RacingTourStartPopup, RacingTourWaitPopup, RacingTourMainPopup, RacingTourUserElement,
                 UI::RacingTourTopManager, RacingTourTutorialPopUp>("RacingTour");
    RegisterRace<Race::VoyageTreasureEvent, VoyageTreasureCheckEventExist, VoyageTreasureCounter,
                 VoyageTreasureOpenButton, VoyageTreasureStartPopup, VoyageTreasureWaitPopup, VoyageTreasureMainPopup,
                 VoyageTreasureUserElement, UI::VoyageTreasureTopManager, VoyageTreasureTutorialPopUp>(
        "VoyageTreasure");
}

}  // namespace Tavimo::Runtime
