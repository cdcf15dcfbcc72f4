/*
 * Registers the home screen's types with the engine, each under a string name. RegisterHome first
 * hands over the support links, then works through the types group by group: screen, profile,
 * helpers, buildings, city collection, transitions, navigation and settings. Some features bring
 * their own register function, which is called from here. Popups that have a kind are also entered
 * in PopUpKinds. The strings are written out apart from the class names, so renaming a class does
 * not change the name it is registered under.
 */
#include "home/Home.h"

#include "engine/records/Types.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/world/ParticleSystem.h"
#include "framework/popups/PopUpKinds.h"
#include "framework/widgets/SimpleSlider.h"
#include "home/buildings/BrickGift.h"
#include "home/buildings/BuildingAnimator.h"
#include "home/buildings/BuildingController.h"
#include "home/buildings/CityController.h"
#include "home/buildings/HoldClickableButton.h"
#include "home/buildings/HomeBuilding.h"
#include "home/buildings/HomeBuildingManager.h"
#include "home/buildings/RemainBrickLabel.h"
#include "home/buildings/UICityLabels.h"
#include "home/buildings/UIHomeBuilding.h"
#include "home/collection/CitiesCollection.h"
#include "home/debug/DebugConsole.h"
#include "home/effects/BrickEffect.h"
#include "home/effects/HomeUITransition.h"
#include "home/helpers/ClickActions.h"
#include "home/helpers/PopUpControlUI.h"
#include "home/helpers/RawImageScrolling.h"
#include "home/helpers/ResultObjectives.h"
#include "home/helpers/TabViewManager.h"
#include "home/helpers/TextAnimation.h"
#include "home/helpers/UILookAt.h"
#include "home/helpers/UnlockRainbowPopup.h"
#include "home/navigator/CoinBarButton.h"
#include "home/navigator/Navigator.h"
#include "home/navigator/NavigatorBarElement.h"
#include "home/navigator/NavigatorLayout.h"
#include "home/navigator/PackIconList.h"
#include "home/profile/FrameGift.h"
#include "home/profile/ProfileDataManager.h"
#include "home/profile/ProfilePreview.h"
#include "home/profile/ProfileRepairers.h"
#include "home/profile/ProfileSettingsPopUp.h"
#include "home/profile/SocialLogin.h"
#include "home/profile/UIPlayerProfile.h"
#include "home/screen/UIHome.h"
#include "home/sequence/GetPopup.h"
#include "home/settings/NetworkConnectionChecker.h"
#include "home/settings/ShowIds.h"
#include "home/settings/UIHomeSetting.h"
#include "home/settings/UIPaletteSettings.h"

namespace Tavimo::Runtime {

void RegisterHome(SupportLinks links) {
    using Engine::Types;
    // Moving spends `links`, so nothing below may read it. A caller that passes no argument hands
    // over a default-made SupportLinks.
    CustomerServices::Configure(std::move(links));

    // The second argument is the class's own EXECUTION_ORDER, so the order is changed in the class
    // and not here. UIHome, HomeBuildingManager and UIHomeBuilding pass one; the other components
    // in this function leave it to the default.
    Types::Component<UIHome>("UIHome", UIHome::EXECUTION_ORDER);
    Types::Component<Iap::FirstTimeDailyLogin>("FirstTimeDailyLogin");
    Types::Component<UI::GetPopup>("GetPopup");
    Types::Component<UILevel>("UILevel");
    // BuildingController also calls this class's Format to write the bricks still to be laid, so a
    // change to the format shows on the buildings too.
    Types::Component<UILevelDisplay>("UILevelDisplay");
    Types::Component<UIManager>("UIManager");
    Types::Component<UICollection>("UICollection");
    Types::Component<UIShopControl>("UIShopControl");
    // From here to the profile settings, each call leaves the registering to the feature itself. A
    // type added to one of these features belongs in that feature's function, and registering it
    // here as well would name it twice.
    ProfileDataManager::Register();
    InGameDebug::RegisterDebug();
    UI::ProfilePresent::RegisterPresentation();
    UI::RegisterPlayerCard();
    RegisterFrameGift();
    UI::RegisterSocialLogin();
    UI::RegisterProfileRepairers();
    UI::RegisterProfileSettings();
    // The engine's own switch holds the short name.
    Types::Component<Toggle>("Tavimo.Runtime.Toggle");

    // The leading colons pick the classes of the global namespace. Without them the lookup would
    // start in Tavimo::Runtime and take a class of the same name there first.
    Types::Component<::TextAnimation>("TextAnimation");
    Types::Component<::PopUpControlUI>("PopUpControlUI");
    Types::Component<::ShowHideControlled>("ShowHideControlled");
    Types::Component<::ResultObjectives>("ResultObjectives");
    Types::Component<Profile::TabViewManager>("TabViewManager");
    Types::Component<Profile::ProfileTabView>("ProfileTabView");
    Types::Component<RawImageScrolling>("RawImageScrolling");
    Types::Component<UILookAt>("UILookAt");
    Types::Component<AudioPlay>("AudioPlay");
    Types::Component<VFXPlay>("VFXPlay");
    Types::Component<CommandShowPopUp>("CommandShowPopUp");
    Types::Component<ButtonShowPopup>("ButtonShowPopup");
    Types::Component<CommandHidePopUp>("CommandHidePopUp");
    Types::Component<ClosePopUpAction>("ClosePopUpAction");
    Types::Component<::UnlockRainbowPopup>("UnlockRainbowPopup");
    // The popup is entered twice with the same string: as a component above, and here as a popup
    // kind. UIHomeSetting follows the same pattern further down.
    Brackwell::Runtime::PopUpKinds::Add<::UnlockRainbowPopup>("UnlockRainbowPopup");

    // A brick gift is an AmountGift and not a component on an object, so it goes in as a record.
    Types::Record<BrickGift>("BrickGift");
    Types::Component<HomeBuilding>("HomeBuilding");
    Types::Component<CityController>("CityController");
    Types::Component<BuildingController>("BuildingController");
    // The next two types and BuildingController work as a set. When a climb reaches the top, the
    // animator looks for the handler on its own object, and the handler has searched the objects
    // above it for the controller whose effects it switches on.
    Types::Component<BuildingAnimator>("BuildingAnimator");
    Types::Component<BuildingAnimationEventHandler>("BuildingAnimationEventHandler");
    Types::Component<HomeBuildingManager>("HomeBuildingManager", HomeBuildingManager::EXECUTION_ORDER);
    Types::Component<UIHomeBuilding>("UIHomeBuilding", UIHomeBuilding::EXECUTION_ORDER);
    Types::Component<HoldClickableButton>("HoldClickableButton");
    Types::Component<HomeBuildingCloseButton>("HomeBuildingCloseButton");
    Types::Component<UIHomeBackground>("UIHomeBackground");
    Types::Component<UICityLabels>("UICityLabels");
    // BuildingController passes this label the building's fill, by which it is placed.
    Types::Component<RemainBrickLabel>("RemainBrickLabel");

    // The namespace is part of the C++ name only and is left out of the string. Strings must
    // therefore differ even between classes of different namespaces, which is why Toggle above
    // carries a longer one.
    Types::Component<CityCollection::CitiesCollection>("CitiesCollection");
    Types::Component<CityCollection::CitiesCollectionItem>("CitiesCollectionItem");
    Types::Component<CityCollection::CitiesCollectionListView>("CitiesCollectionListView");
    Types::Component<CityCollection::CityListToggleButton>("CityListToggleButton");
    Types::Component<CityCollection::CityListCloseButton>("CityListCloseButton");

    namespace Transition = HomeTransitionEffect;
    // Transition is an alias local to this function and leaves no trace in the registered names.
    Types::Component<Transition::HomeUITransition>("HomeUITransition");
    Types::Component<Transition::HomeHideUIEffect>("HomeHideUIEffect");
    Types::Component<Transition::HomeShowUIEffect>("HomeShowUIEffect");
    // The moves are records, unlike the transition components above. Each direction is a type of
    // its own, so a new one needs its own line.
    Types::Record<Transition::Effects::UIEffectMoveUp>("UIEffectMoveUp");
    Types::Record<Transition::Effects::UIEffectMoveDown>("UIEffectMoveDown");
    Types::Record<Transition::Effects::UIEffectMoveLeft>("UIEffectMoveLeft");
    Types::Record<Transition::Effects::UIEffectMoveRight>("UIEffectMoveRight");
    Types::Record<Transition::Effects::UIEffectMoveHorizontalTo>("UIEffectMoveHorizontalTo");
    Types::Record<Transition::Effects::UIEffectMoveVerticalTo>("UIEffectMoveVerticalTo");
    Types::Component<BrickEffect::BrickEffectManager>("BrickEffectManager");
    Types::Component<BrickEffect::BrickEffectPool>("BrickEffectPool");
    Types::Component<BrickEffect::BrickEffectItem>("BrickEffectItem");

    Types::Component<Navigator>("Navigator");
    // Each tab has its own element class, so a new tab with a class of its own needs another line
    // in this group.
    Types::Component<HomeNavigatorBarElement>("HomeNavigatorBarElement");
    Types::Component<ShopNavigatorBarElement>("ShopNavigatorBarElement");
    Types::Component<RankNavigatorBarElement>("RankNavigatorBarElement");
    Types::Component<ClanNavigatorBarElement>("ClanNavigatorBarElement");
    Types::Component<CollectionNavigatorBarElement>("CollectionNavigatorBarElement");
    Types::Component<NavigatorBarWithAdsScaler>("NavigatorBarWithAdsScaler");
    Types::Component<NavigatorViewportResize>("NavigatorViewportResize");
    Types::Component<NavigatorTabSpread>("NavigatorTabSpread");
    Types::Component<CoinBarButton>("CoinBarButton");
    Types::Component<CoinBarButtonInPopup>("CoinBarButtonInPopup");
    Types::Component<PackIconList>("PackIconList");

    Types::Component<UIHomeSetting>("UIHomeSetting");
    Brackwell::Runtime::PopUpKinds::Add<UIHomeSetting>("UIHomeSetting");
    Types::Component<ToggleMusic>("ToggleMusic");
    Types::Component<ToggleSound>("ToggleSound");
    Types::Component<ToggleVibration>("ToggleVibration");
    Types::Component<ButtonCustomerCare>("ButtonCustomerCare");
    Types::Component<ButtonSendFeedback>("ButtonSendFeedback");
    Types::Component<ButtonVisitFanPage>("ButtonVisitFanPage");
    Types::Component<ShowUserId>("ShowUserId");
    Types::Component<ShowDeviceInfo>("ShowDeviceInfo");
    Types::Component<ShowVersion>("ShowVersion");
    Types::Component<UIPaletteSettings>("UIPaletteSettings");
    Types::Component<UIPaletteItem>("UIPaletteItem");
    Types::Component<UIConfirm>("UIConfirm");
    Types::Component<Network::NetworkConnectionChecker>("NetworkConnectionChecker");
}

}  // namespace Tavimo::Runtime
