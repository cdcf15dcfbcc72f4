#include "app/Gallery.h"

#include "engine/templates/Template.h"
#include "framework/popups/PopUp.h"

namespace Tavimo::Gallery {

using Brackwell::Runtime::PopUp;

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

void Register() {
    Engine::Types::Component<GalleryNotice>("GalleryNotice");
    Engine::Types::Component<PopUpGallery>("PopUpGallery");
}

}  // namespace Tavimo::Gallery
