#include "home/helpers/PopUpControlUI.h"

#include "engine/scene/Object.h"

void ShowHideControlled::OnCreate() {
    // The subscription lives with this component, so a hidden object keeps listening and can come back.
    PopUpControlUI::OnHideUI.Subscribe(*this, [this](bool isHide) { GetObject().SetActive(!isHide); });
}
