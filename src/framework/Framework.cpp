/*
 * Enters the framework's components in the engine's type table and queues its start-up work.
 * Components are registered as soon as `Register` runs, while the functions given to
 * `Engine::Startup::Add` wait for their wave. Some features bring a registration function of their
 * own, which is called from here.
 */
#include "framework/Framework.h"

#include "engine/scene/Loop.h"
#include "engine/templates/Template.h"
#include "framework/adapters/AdapterHub.h"
#include "framework/audio/Audio.h"
#include "framework/effects/RandomTimeEffect.h"
#include "framework/lists/CoveredBottom.h"
#include "framework/lists/ListView.h"
#include "framework/lists/NumberedRows.h"
#include "framework/lists/SimpleListView.h"
#include "framework/popups/GameView.h"
#include "framework/popups/HUD.h"
#include "framework/popups/PopUp.h"
#include "framework/popups/PopUpPrefetch.h"
#include "framework/resources/ImageDownloader.h"
#include "framework/services/ServiceManager.h"
#include "framework/transitions/MonoTransition.h"
#include "framework/transitions/PressTransitions.h"
#include "framework/transitions/TransitionControl.h"
#include "framework/widgets/Buttons.h"
#include "framework/widgets/ClickSound.h"
#include "framework/widgets/FileDialogPopUp.h"
#include "framework/widgets/InputBlockers.h"
#include "framework/widgets/NotificationTag.h"
#include "framework/widgets/PlainPopUps.h"
#include "framework/widgets/SimpleSlider.h"
#include "framework/widgets/Spinners.h"
#include "framework/widgets/UIEffectManager.h"

namespace Brackwell::Runtime {

// Has to run before the start-up waves it adds to, since the hooks are only queued here.
void Register() {
    using Engine::Types;
    namespace UI = Tavimo::Runtime::UI;
    // The string is the name a component is registered under, and it is separate from the C++
    // class name. Renaming a class leaves it as it is, and changing the string affects whatever
    // refers to the component by it.
    Types::Component<ServiceManager>("ServiceManager");
    UI::RegisterImageDownloads();

    Types::Component<GameView>("GameView");
    Types::Component<PopUpPrefetch>("PopUpPrefetch");
    Types::Component<TransitionControl>("TransitionControl");
    Types::Component<AlphaTransition>("AlphaTransition");
    Types::Component<AutoScale>("AutoScale");
    Types::Component<MoveRectTransition>("MoveRectTransition");
    Types::Component<UI::AutoScaleTransition>("AutoScaleTransition");
    Types::Component<UI::AutoShrugTransition>("AutoShrugTransition");
    Types::Component<UI::JumpTransition>("JumpTransition");

    // The two input blockers also pass an execution order, which the other components registered
    // directly in this function do not.
    Types::Component<UI::BlockUI>("BlockUI", UI::BlockUI::EXECUTION_ORDER);
    Types::Component<UI::BlockUIInGame>("BlockUIInGame", UI::BlockUIInGame::EXECUTION_ORDER);
    Types::Component<UI::SimpleSlider>("SimpleSlider");
    Types::Component<UI::ScalableSlider>("ScalableSlider");
    Types::Component<UI::NotificationTag>("NotificationTag");
    Types::Component<UI::NotiPopUp>("NotiPopUp");
    Types::Component<UI::LoadingPopUp>("LoadingPopUp");
    Types::Component<UI::UINetworkConnection>("UINetworkConnection");
    Types::Component<UI::FileDialogPopUp>("FileDialogPopUp");
    Types::Component<UI::ButtonHidePopUp>("ButtonHidePopUp");
    Types::Component<UI::ButtonClick>("ButtonClick");
    Types::Component<UI::UIEffectManager>("UIEffectManager");
    Types::Component<UI::LoadingIcon>("LoadingIcon");
    Types::Component<UI::ClockHand>("ClockHand");

    using Engine::Startup::Wave;
    // Deferred because `Initialize` builds only the adapters declared up to that moment. Features
    // must have made their `Declare` calls before this wave, or `Bind` will not find their pairs.
    Engine::Startup::Add(Wave::AfterCodeLoaded, [] { Adapter::AdapterHub::Initialize(); });
    // Both hooks go in before the splash, ahead of the scene unloads they have to notice.
    Engine::Startup::Add(Wave::BeforeSplash, [] {
        PopUp::InstallSceneHook();
        HUD::InstallSceneHook();
    });
    Engine::Startup::Add(Wave::BeforeSplash, [] { UI::InstallClickSound(); });
    Tavimo::Runtime::Leaderboard::CustomListView::Register();
    Pennick::Register();
    Lists::RegisterNumberedRows();
    Types::Component<Lists::CoveredBottomClearance>("CoveredBottomClearance");
    UI::FileDialogPopUp::Install();
    Tavimo::Runtime::UI::RegisterAudio();
    Tavimo::Runtime::UI::RegisterEffects();
}

}  // namespace Brackwell::Runtime
