/*
 * Opens sample popups, asks the ad services for ads and opens a player's card. Apart from the
 * reward one, the popup methods fetch the default instance of a popup type, show it, and do
 * nothing when there is none. The ad methods hand callbacks to a service and report through Tell,
 * which writes to a single label, so only the latest message stands there.
 */
#include "app/Gallery.h"

#include "engine/templates/Template.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "home/profile/UIPlayerProfile.h"
#include "net/data/Database.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/gifts/GiftConfigUtility.h"
#include "rewards/hearts/HeartDisplay.h"
#include "shop/ads/AdNotify.h"

namespace Tavimo::Gallery {

using Brackwell::Runtime::IBanner;
using Brackwell::Runtime::IInterstitial;
using Brackwell::Runtime::IRewardedVideo;
using Brackwell::Runtime::PopUp;
using Brackwell::Runtime::Service;

void PopUpGallery::OpenNotice() {
    if (auto* notice = PopUp::GetDefault<Runtime::UI::NotiPopUp>()) {
        notice->SetText("Saved!");
        DoShow(*notice);
    }
}

void PopUpGallery::OpenLoading() {
    if (auto* loading = PopUp::GetDefault<Runtime::UI::LoadingPopUp>()) {
        DoShow(*loading);
    }
}

void PopUpGallery::OpenNoConnection() {
    if (auto* offline = PopUp::GetDefault<Runtime::UI::UINetworkConnection>()) {
        PopUp::Show(offline->GetGameObject(), Runtime::UI::UINetworkConnection::LAYER);
    }
}

// Both popups are fetched before either is shown, so if one is missing nothing opens. The order of
// the two DoShow calls puts the second notice over the first.
void PopUpGallery::OpenStacked() {
    auto* first = PopUp::GetDefault<Runtime::UI::NotiPopUp>();
    auto* second = PopUp::GetDefault<GalleryNotice>();
    if (first && second) {
        first->SetText("The first of two notices.");
        DoShow(*first);
        second->SetText("A second notice, over the first.");
        DoShow(*second);
    }
}

void PopUpGallery::OpenList() {
    if (auto* list = PopUp::GetDefault<GalleryList>()) {
        DoShow(*list);
    }
}

void PopUpGallery::OpenReward() {
    // An entry is a number run together with a name, as in 2hammer. The one parsed list serves
    // both calls below, so what is shown matches what was claimed.
    const auto gifts =
        Runtime::Event::GiftConfigUtility::ParseGiftsListFromString("250coin,2hammer,1swap,1refresh,30inf");
    Runtime::Reward::RewardDisplayUtility::Claim(gifts, "Gallery");
    Runtime::Reward::RewardDisplayUtility::Show(gifts);
}

void PopUpGallery::OpenLives() {
    if (auto* lives = PopUp::GetDefault<HeartSystem::HeartInfoPopup>()) {
        DoShow(*lives);
    }
}

void AdGallery::ShowRewarded() {
    // The callbacks hold a Ref instead of a bare this and test it before use, so an ad that ends
    // after the gallery has gone leaves the label alone.
    Engine::Ref<AdGallery> self(this);
    Tell("Rewarded video asked for");
    Service<IRewardedVideo>::Impl().Show(
        "gallery", Runtime::Database::Level(),
        [self] {
            if (self) {
                self->Tell("Reward earned");
            }
        },
        [self] {
            // Runs ahead of the test on self, so the notice goes out even when the gallery is no
            // longer there.
            Runtime::AdNotify::Notify();
            if (self) {
                self->Tell("No rewarded video");
            }
        });
}

void AdGallery::ShowInterstitial() {
    Engine::Ref<AdGallery> self(this);
    Tell("Interstitial asked for");
    Service<IInterstitial>::Impl().Show(
        "gallery", Runtime::Database::Level(),
        [self] {
            if (self) {
                self->Tell("Interstitial closed");
            }
        },
        [self] {
            if (self) {
                self->Tell("No interstitial");
            }
        });
}

void AdGallery::ShowBanner() {
    Service<IBanner>::Impl().Show();
}

void AdGallery::HideBanner() {
    Service<IBanner>::Impl().Hide();
}

void GalleryPlayerCard::OnClick() {
    Runtime::UI::UIPlayerProfile::ShowPlayer(userCode);
}

// With no label linked, the text is dropped.
void AdGallery::Tell(std::string text) {
    if (result) {
        result->SetText(std::move(text));
    }
}

void Register() {
    Engine::Types::Component<GalleryNotice>("GalleryNotice");
    Engine::Types::Component<GalleryList>("GalleryList");
    Engine::Types::Component<PopUpGallery>("PopUpGallery");
    Engine::Types::Component<AdGallery>("AdGallery");
    Engine::Types::Component<GalleryPlayerCard>("GalleryPlayerCard");
}

}  // namespace Tavimo::Gallery
