/*
 * Keeps the register of interface parts for capture and switches the flat background. Each
 * HideGUIController adds itself to UABuildManager when it starts and removes itself when
 * destroyed, while ProcessChangeBG works on its own object without using that register.
 * RegisterCaptureMode makes the components known to the engine by name.
 */
#include "home/debug/CaptureMode.h"

#include "engine/records/Types.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <algorithm>

void UABuildManager::OnCreate() {
    Singleton<UABuildManager>::OnCreate();
    if (btnHideGUI) {
        btnHideGUI->GetObject().SetActive(false);
    }
}

// Only the copy that Instance() returns is moved out; a second copy, or one already without a
// parent, stays where it is.
void UABuildManager::OnStart() {
    // Authored in the boot scene, it leaves the scene's tree on its first frame, as the loading curtain does, since
    // the scene is still being switched on when it is created.
    if (&Instance() == this && GetObject().Parent()) {
        GetObject().SetParent(nullptr, true);
        Engine::Scene::KeepAcrossLoads(GetObject());
    }
}

void UABuildManager::AddHideGUIController(HideGUIController& controller) {
    const Engine::Ref<HideGUIController> ref(&controller);
    // Adding the same controller twice keeps one entry.
    if (std::find(hideGUIControllersList.begin(), hideGUIControllersList.end(), ref) == hideGUIControllersList.end()) {
        hideGUIControllersList.push_back(ref);
    }
}

void UABuildManager::RemoveHideGUIController(HideGUIController& controller) {
    std::erase(hideGUIControllersList, Engine::Ref<HideGUIController>(&controller));
}

void HideGUIController::OnStart() {
    if (!UABuildManager::IsNull()) {
        UABuildManager::Instance().AddHideGUIController(*this);
    }
}

void HideGUIController::OnDestroy() {
    // The manager may already be gone when a scene is torn down, so it is tested before Instance()
    // is used.
    if (!UABuildManager::IsNull()) {
        UABuildManager::Instance().RemoveHideGUIController(*this);
    }
}

void UABuildInGameBackground::OnCreate() {
    Singleton<UABuildInGameBackground>::OnCreate();
    GetObject().SetActive(false);
}

void UABuildInGameBackground::ProcessChangeBG(bool isShowGUI) {
    GetObject().SetActive(!isShowGUI);
    if (auto* image = GetObject().GetComponent<Engine::UI::Image>()) {
        // Alpha is 1 with the interface hidden and 0 with it shown, in step with the object's
        // active state.
        image->SetColor({0, 1, 32.0f / 255, isShowGUI ? 0.0f : 1.0f});
    }
}

namespace Tavimo::Runtime::InGameDebug {

void RegisterCaptureMode() {
    using Engine::Types;
    Types::Component<UABuildManager>("UABuildManager");
    Types::Component<HideGUIController>("HideGUIController");
    Types::Component<UABuildInGameBackground>("UABuildInGameBackground");
    Types::Component<UALevel>("Tavimo.Runtime.UALevel");
}

}  // namespace Tavimo::Runtime::InGameDebug
