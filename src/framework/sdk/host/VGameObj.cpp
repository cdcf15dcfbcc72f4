/*
 * Finds or creates the host component and folds the engine's pause, focus and quit hooks into one
 * stopped flag. StopCheck and ContinueCheck act only when that flag changes, and they mirror each
 * other: a stop raises its notice before the services run, a continue runs the services before its
 * notice. Both service lists are built from the registered makers at first use, so registration
 * must come earlier.
 */
#include "framework/sdk/host/VGameObj.h"

#include "engine/scene/Scene.h"
#include "platform/Log.h"

#include <string>

namespace Veltra::VeltraCore::Scripts::Services::GameObjs {

VGameObj& VGameObj::Instance() {
    if (VGameObj* cached = instance.Get()) {
        return *cached;
    }
    Engine::Object* object = Engine::Scene::FindObject(OBJECT_NAME);
    if (!object) {
        object = &Engine::Scene::Create(std::string(OBJECT_NAME));
    }
    VGameObj* host = object->GetComponent<VGameObj>();
    if (!host) {
        host = &object->AddComponent<VGameObj>();
    }
    instance = Engine::Ref<VGameObj>(host);
    host->SetEnabled(true);
    if (!object->Parent()) {
        Engine::Scene::KeepAcrossLoads(*object);
    }
    return *host;
}

const std::vector<std::unique_ptr<IPioneerService>>& VGameObj::PioneerServices() {
    // An engaged optional means built, even if the list is empty; makers added later are not run
    // for this host.
    if (!pioneerServices) {
        pioneerServices.emplace();
        for (const auto& make : PioneerMakers()) {
            pioneerServices->push_back(make());
        }
    }
    return *pioneerServices;
}

const std::vector<std::unique_ptr<ITerminalService>>& VGameObj::TerminalServices() {
    if (!terminalServices) {
        terminalServices.emplace();
        for (const auto& make : TerminalMakers()) {
            terminalServices->push_back(make());
        }
    }
    return *terminalServices;
}

void VGameObj::OnCreate() {
    applicationRunning = true;
}

void VGameObj::OnUpdate() {
    OnFrameUpdate();
}

void VGameObj::OnPause(bool paused) {
    paused ? StopCheck() : ContinueCheck();
}

void VGameObj::OnFocus(bool focused) {
    focused ? ContinueCheck() : StopCheck();
}

void VGameObj::OnQuit() {
    applicationRunning = false;
    StopCheck();
}

std::vector<VGameObj::PioneerMaker>& VGameObj::PioneerMakers() {
    // A function-local static is ready at its first call, even from another source file's static
    // initialisation.
    static std::vector<PioneerMaker> makers;
    return makers;
}

std::vector<VGameObj::TerminalMaker>& VGameObj::TerminalMakers() {
    static std::vector<TerminalMaker> makers;
    return makers;
}

void VGameObj::StopCheck() {
    // Pause then focus loss stops once; the first resume or focus gain afterwards continues.
    if (gameStop) {
        return;
    }
    // Set before the notice, so a stop nested in a listener returns at once.
    gameStop = true;
    OnGameStop();
    // One failing service must not keep the next from saving.
    for (const auto& service : TerminalServices()) {
        Platform::Log::Guarded([&] { service->OnPostStop(); });
    }
}

void VGameObj::ContinueCheck() {
    if (!gameStop) {
        return;
    }
    gameStop = false;
    for (const auto& service : PioneerServices()) {
        Platform::Log::Guarded([&] { service->OnPreContinue(); });
    }
    OnGameContinue();
}

}  // namespace Veltra::VeltraCore::Scripts::Services::GameObjs
