/*
 * Fills the labels that show the player's id, the device's id and the app version. The two id
 * classes read their id and hand their own label to the base on creation; the base then writes the
 * text on enable and handles copying, so creation has to come before enabling.
 */
#include "home/settings/ShowIds.h"

#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/services/Service.h"
#include "net/data/UserDataManager.h"
#include "platform/Device.h"
#include "session/helpers/Toast.h"

#include <algorithm>

namespace Tavimo::Runtime {

using Veltra::Mosswork::UserData::Data::UserDataManager;

void ShowCopyableId::OnEnable() {
    if (label) {
        label->SetText(Text());
    }
    // The notice is shared by all buttons, hence the comparison with this component's own one.
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
        if (&clicked == copyButton.Get()) {
            Copy();
        }
    });
}

void ShowCopyableId::OnDisable() {
    Engine::UI::Button::Clicked.Unsubscribe(*this);
}

void ShowCopyableId::Copy() {
    // The toast appears only if the clipboard took the id, which is copied without the prefix the
    // label shows.
    if (Platform::Device::SetClipboard(Id())) {
        Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage(COPIED_TOAST);
    }
}

void ShowUserId::OnCreate() {
    userId = std::to_string(UserDataManager::Instance().clientData.userInfo.code);
    label = userIdText;
}

std::string ShowDeviceInfo::GetDeviceUniqueIdentifier() {
    // Tested first, so that the id is not asked of a manager that does not exist.
    if (UserDataManager::IsNull()) {
        return "null_ID";
    }
    return UserDataManager::DeviceUniqueIdentifier();
}

void ShowDeviceInfo::OnCreate() {
    deviceId = GetDeviceUniqueIdentifier();
    label = deviceIdText;
}

void ShowVersion::OnStart() {
    platform = Platform::Device::PlatformName();
    versionInfo = UserDataManager::Instance().clientData.apkInfo.app_version;
    if (versionText) {
        versionText->SetText(platform + "-version:" + versionInfo);
    }
}

}  // namespace Tavimo::Runtime
