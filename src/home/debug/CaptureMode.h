#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "framework/singletons/Singleton.h"

#include <vector>

namespace Engine::UI {
class Button;
}  // namespace Engine::UI

/// The capture mode for recording the game's advertising videos: the interface can be hidden and a flat green
/// background put behind the board. In this build only the background answers; the hide and show steps do nothing.

class HideGUIController;

/// Kept across scenes; knows the parts of the interface that a capture hides. Its hide button starts hidden.
class UABuildManager : public Singleton<UABuildManager> {
public:
    void AddHideGUIController(HideGUIController& controller);
    void RemoveHideGUIController(HideGUIController& controller);
    void OnHideGUIClick() {}
    const std::vector<Engine::Ref<HideGUIController>>& Controllers() const { return hideGUIControllersList; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<Engine::UI::Button> btnHideGUI;
    bool isShowGUI = true;
    std::vector<Engine::Ref<HideGUIController>> hideGUIControllersList;

    DESCRIBE(UABuildManager, (), (btnHideGUI, isShowGUI, OnHideGUIClick))
};

/// A part of the interface that a capture may hide; it tells the manager while it lives.
class HideGUIController : public Engine::Component {
public:
    void ProcessShowGUI(bool) {}

protected:
    void OnStart() override;
    void OnDestroy() override;

    DESCRIBE(HideGUIController, (), ())
};

/// The flat green behind the board while the interface is hidden.
class UABuildInGameBackground : public Singleton<UABuildInGameBackground> {
public:
    void ProcessChangeBG(bool isShowGUI);

protected:
    void OnCreate() override;

    DESCRIBE(UABuildInGameBackground, (), ())
};

namespace Tavimo::Runtime {

/// The level's capture surface; a click on it does nothing in this build.
class UALevel : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData&) override {}

    DESCRIBE(UALevel, (), ())
};

namespace InGameDebug {
void RegisterCaptureMode();
}  // namespace InGameDebug

}  // namespace Tavimo::Runtime
