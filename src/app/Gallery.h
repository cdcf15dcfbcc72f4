#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/widgets/PlainPopUps.h"

/// The popup gallery: a scene that only the driver opens ("scene PopupGallery"), with a button for each plain popup,
/// so that journeys and screenshots reach them from the boot scene.
namespace Tavimo::Gallery {

/// A second notice, so that two can stand one above the other.
class GalleryNotice : public Runtime::UI::NotiPopUp {
public:
    static constexpr const char* PATH = "gallery-notice";

    DESCRIBE(GalleryNotice, (Runtime::UI::NotiPopUp), ())
};

/// What the gallery's buttons call.
class PopUpGallery : public Engine::Component {
public:
    void OpenNotice();
    void OpenLoading();
    void OpenNoConnection();
    /// A notice with a second one over it.
    void OpenStacked();

    DESCRIBE(PopUpGallery, (), (OpenNotice, OpenLoading, OpenNoConnection, OpenStacked))
};

void Register();

}  // namespace Tavimo::Gallery
