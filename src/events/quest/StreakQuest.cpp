/*
 * Makes the streak quest known to the rest of the program: one call enters its components and
 * records under string names, adds a popup kind and registers two network messages. It also
 * defines how one of those messages passes its content on. RegisterStreakQuest must have run
 * before these types are looked up by name or the messages are expected.
 */
#include "events/quest/StreakQuest.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/world/SpriteRenderer.h"
#include "events/quest/BackgroundInGame.h"
#include "events/quest/CliffAdventureCondition.h"
#include "events/quest/EventStreakQuestPopUp.h"
#include "events/quest/QuestData.h"
#include "events/quest/StageAnimation.h"
#include "events/quest/StreakQuestCounter.h"
#include "events/quest/StreakQuestHome.h"
#include "events/quest/StreakQuestMessages.h"
#include "framework/popups/PopUpKinds.h"
#include "home/profile/ProfilePreview.h"
#include "net/messages/MessageRegistry.h"
#include "rewards/time/MonoCountdown.h"

// The message does no work of its own; it hands itself whole to the receiver.
void SCRandomProfileInfo::OnData() {
    DataReceiverRandomProfileInfo::ResponseData(*this);
}

namespace Tavimo::Runtime::StreakQuest {

void RegisterStreakQuest() {
    using Engine::Types;
    Types::Component<StreakQuestCounter>("StreakQuestCounter");
    Types::Component<BackgroundInGame>("BackgroundInGame");
    Types::Component<BaseStanding>("BaseStanding");
    Types::Component<BaseJump>("BaseJump");
    Types::Component<BaseJumpController>("BaseJumpController");
    Types::Component<JumpFailContainer>("JumpFailContainer");
    Types::Component<PreviewProfileGroup>("PreviewProfileGroup");
    Types::Component<PlayerGroupMovement>("PlayerGroupMovement");
    Types::Component<EventStreakQuestPopUp>("EventStreakQuestPopUp");
    Types::Component<RewardStreakQuestPopUp>("RewardStreakQuestPopUp");
    Types::Component<StreakQuestPlayButton>("StreakQuestPlayButton");
    Types::Component<StreakQuestContinueButton>("StreakQuestContinueButton");
    Types::Component<StreakQuestOpenButton>("StreakQuestOpenButton");
    Types::Component<StreakQuestManager>("StreakQuestManager");
    Types::Component<StartStreakQuestPopUp>("StartStreakQuestPopUp");
    Types::Component<IntroStreakQuestPopUp>("IntroStreakQuestPopUp");
    Types::Component<WaitStreakQuestPopUp>("WaitStreakQuestPopUp");
    Types::Component<StreakQuestTutorialPopUp>("StreakQuestTutorialPopUp");
    // Records are entered under a dotted name that need not match the C++ namespace: this one sits
    // under ActionSequences, and CliffAdventureCondition directly under Tavimo.Runtime. Keep the
    // strings as they are when a class moves, since they are the keys the types are entered under.
    Types::Record<StreakQuestOpenAction>("Tavimo.Runtime.ActionSequences.StreakQuestOpenAction");
    // A second entry beside the component one above, this time among the popup kinds, so that the
    // popup can be opened by name.
    Brackwell::Runtime::PopUpKinds::Add<StreakQuestTutorialPopUp>("StreakQuestTutorialPopUp");
    Types::Record<CliffAdventureCondition>("Tavimo.Runtime.CliffAdventureCondition");
    Types::Record<QuestData>("Tavimo.Runtime.StreakQuest.QuestData");
    Types::Record<RandomQuestData>("Tavimo.Runtime.StreakQuest.RandomQuestData");
    Net::Register<SCRandomProfileInfo>();
    Net::Register<ScListPlayerProfiles>();
}

}  // namespace Tavimo::Runtime::StreakQuest
