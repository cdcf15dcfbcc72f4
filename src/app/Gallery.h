#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"
#include "framework/widgets/PlainPopUps.h"
#include "home/helpers/ClickActions.h"

/// The popup gallery: a scene that only the driver opens ("scene PopupGallery"), with a button for each plain popup,
/// so that journeys and screenshots reach them from the boot scene.
namespace Tavimo::Gallery {

/// A second notice, so that two can stand one above the other.
class GalleryNotice : public Runtime::UI::NotiPopUp {
public:
    static constexpr const char* PATH = "gallery-notice";

    DESCRIBE(GalleryNotice, (Runtime::UI::NotiPopUp), ())
};

/// The kit's long list in a popup of its own: ten thousand rows of which only a screenful own a row object.
class GalleryList : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "gallery-list";

    DESCRIBE(GalleryList, (), ())
};

/// What the gallery's buttons call.
class PopUpGallery : public Engine::Component {
public:
    void OpenNotice();
    void OpenLoading();
    void OpenNoConnection();
    /// A notice with a second one over it.
    void OpenStacked();
    void OpenList();
    /// Claims a handful of gifts and shows them in the reward popup.
    void OpenReward();
    void OpenLives();

    DESCRIBE(PopUpGallery, (),
             (OpenNotice, OpenLoading, OpenNoConnection, OpenStacked, OpenList, OpenReward, OpenLives))
};

/// The ad gallery ("scene AdGallery"): each button asks the scene's live ad services for one kind of ad, and a
/// label tells how the ad ended, so that journeys reach the ads stand-in before any feature shows ads.
class AdGallery : public Engine::Component {
public:
    void ShowRewarded();
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();

private:
    void Tell(std::string text);

    Engine::Ref<Engine::UI::Label> result;

    DESCRIBE(AdGallery, (), (result, ShowRewarded, ShowInterstitial, ShowBanner, HideBanner))
};

/// A button of the player gallery ("scene PlayerGallery"): opens the card of the player `userCode`, so that journeys
/// reach other players' cards (a resident's, the other game's) before the screens that list players.
class GalleryPlayerCard : public Runtime::ClickAction {
protected:
    void OnClick() override;

private:
    int userCode = 0;

    DESCRIBE(GalleryPlayerCard, (), (userCode))
};

void Register();

}  // namespace Tavimo::Gallery
