/*
 * Decides at start-up whether the installed build is too old and, if so, fills and shows the
 * update popup. Init subscribes to the end of the SDK's start-up; that event attaches the
 * component to the shared host object, and the component's creation compares the versions. The
 * popup gets its button group and texts before it is shown, and its buttons open the store page or
 * hide it.
 */
#include "net/update/CorePopupForceUpdate.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "framework/core/VeltraLog.h"
#include "framework/popups/PopUp.h"
#include "framework/sdk/host/VGameObj.h"
#include "net/BuildConstant.h"
#include "net/config/SdkConfigs.h"
#include "net/data/UserDataManager.h"
#include "net/sdk/VeltraMain.h"
#include "platform/Device.h"

#include <boost/algorithm/string/split.hpp>

#include <charconv>
#include <map>

namespace Veltra::VeltraCore::Scripts::ForceUpdate {
namespace {

using Logs = Logs::CoreLogger;

constexpr std::string_view STORE_PAGE = "market://details?id=";

std::vector<std::string> Parts(const std::string& version) {
    std::vector<std::string> parts;
    boost::split(parts, version, [](char c) { return c == '.'; });
    return parts;
}

// Accepts a part only when the whole of it is a decimal int. `from_chars` stops at the first
// foreign character, so the end check turns away "3b", while the error check catches a number too
// large for int.
std::optional<int> Number(const std::string& part) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) {
        return std::nullopt;
    }
    return value;
}

/// The system language as the table names it: "English" for "en".
std::string SystemLanguage() {
    static const std::map<std::string, std::string, std::less<>> NAMES = {
        {"ar", "Arabic"},     {"de", "German"},     {"en", "English"},  {"es", "Spanish"}, {"fr", "French"},
        {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},
        {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},  {"th", "Thai"},    {"tr", "Turkish"},
        {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    // A code outside the table gives "Unknown", which in UpdateUI matches only a row of that very
    // name.
    const auto found = NAMES.find(Platform::Device::Language());
    return found == NAMES.end() ? "Unknown" : found->second;
}

}  // namespace

void CorePopupForceUpdate::Init() {
    using Inits::VeltraMain;
    VeltraMain::OnInitComplete.Subscribe(Services::GameObjs::VGameObj::Instance(), [] { OnInitComplete(); });
}

void CorePopupForceUpdate::OnInitComplete() {
    Engine::Object& host = Services::GameObjs::VGameObj::Instance().GetObject();
    // The host object is shared, so a repeated event finds the component already there and adds no
    // second one.
    if (!host.GetComponent<CorePopupForceUpdate>()) {
        host.AddComponent<CorePopupForceUpdate>();
    }
}

int CorePopupForceUpdate::CompareVersion(const std::string& first, const std::string& second) {
    const std::vector<std::string> a = Parts(first);
    const std::vector<std::string> b = Parts(second);
    // Parts compare as numbers from the left, so "1.10.0" beats "1.9.3": 1 equals 1, then 10 is
    // more than 9. Parts past the shorter version are ignored, so "1.2" against "1.2.1" gives 0.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const std::optional<int> left = Number(a[i]);
        const std::optional<int> right = Number(b[i]);
        if (!left || !right) {
            return -1;
        }
        if (*left != *right) {
            return *left > *right ? 1 : -1;
        }
    }
    return 0;
}

void CorePopupForceUpdate::OnCreate() {
    LoadResources();
}

void CorePopupForceUpdate::LoadResources() {
    const auto config = RemoteConfig::VeltraConfig::Instance<ForceUpdateConfig>();
    const std::string version(BuildConstant::APP_VERSION);
    // The configured version goes first, so 1 means it is later than the installed one. A setting
    // whose first part is empty or no number gives -1 and asks for nothing. With build 1.5.0,
    // minimum 1.4.0 and target 1.6.0, only `belowTarget` is true and the popup can be cancelled.
    const bool belowMinimum = CompareVersion(config->v_core_popupUpdate_minVersion_android, version) == 1;
    const bool belowTarget = CompareVersion(config->v_core_popupUpdate_targetVersion_android, version) == 1;
    if (!belowMinimum && !belowTarget) {
        return;
    }
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<VeltraPopupForceUpdate>();
    if (!popup) {
        return;
    }
    // The minimum is tested first because it wins when both hold.
    if (belowMinimum) {
        popup->ShowOkOnly();
    } else {
        popup->ShowOkCancel();
    }
    popup->UpdateUI();
    Brackwell::Runtime::PopUp::Show(popup->GetObject(), VeltraPopupForceUpdate::LAYER);
}

void VeltraPopupForceUpdate::ShowOkOnly() {
    groupOkCancel->SetActive(false);
    groupOk->SetActive(true);
}

void VeltraPopupForceUpdate::ShowOkCancel() {
    groupOkCancel->SetActive(true);
    groupOk->SetActive(false);
}

void VeltraPopupForceUpdate::UpdateUI() {
    const std::optional<std::filesystem::path> file =
        Engine::Assets::Find(VeltraPopupForceUpdateLanguage::PATH, Engine::Assets::Kind::Data);
    if (!file) {
        return;
    }
    const auto table = Engine::Json::FromText<VeltraPopupForceUpdateLanguage>(Engine::Assets::ReadText(*file));
    const std::string language = SystemLanguage();
    // The first matching row is used; with none, the labels keep the texts they already have.
    for (const LocalizeInfo& info : table.localizeInfos) {
        if (info.Language == language) {
            textTitle->SetText(info.Title);
            textUpdate->SetText(info.Update);
            textUpdate1->SetText(info.Update);
            textCancel->SetText(info.Cancel);
            return;
        }
    }
}

std::string VeltraPopupForceUpdate::StoreUrl() {
    const std::string& configured =
        RemoteConfig::VeltraConfig::Instance<ForceUpdateConfig>()->v_core_popupUpdate_url_store_android;
    if (configured.empty()) {
        return std::string(STORE_PAGE) + std::string(BuildConstant::PACKAGE_NAME);
    }
    return configured;
}

void VeltraPopupForceUpdate::ButtonUpdate() {
    const std::string url = StoreUrl();
    // The address comes from the server: it goes to the platform whole, never through a shell.
    if (!Platform::Device::OpenUrl(url)) {
        Logs::Warning("The store page cannot be opened here: " + url);
    }
}

void VeltraPopupForceUpdate::ButtonCancel() {
    Brackwell::Runtime::PopUp::Hide(GetObject());
}

}  // namespace Veltra::VeltraCore::Scripts::ForceUpdate
