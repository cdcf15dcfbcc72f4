#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"
#include "platform/FileDialog.h"

#include <filesystem>
#include <map>
#include <string>

namespace Engine::UI {
class Button;
}

namespace Tavimo::Runtime::UI {

/// The desktop form of the platform's file dialog: a popup that lists the matching files of the request's folder,
/// one button each. A tap on one answers with that file; closing the popup, or losing it to a scene change, answers
/// with nothing. A new request while one is open answers the old one with nothing first.
class FileDialogPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/FileDialogPopUp";
    static constexpr const char* ROW_TEMPLATE = "button-blue";

    /// Makes this popup the platform's file dialog.
    static void Install();

    /// Fills the list and shows the popup.
    void Choose(const Platform::FileDialog::Request& request, Platform::FileDialog::Answer answer);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Picked(Engine::UI::Button& button);
    void Answer(std::optional<std::filesystem::path> path);

    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::Transform> files;
    Engine::Ref<Engine::Object> empty;

    Platform::FileDialog::Answer pending;
    std::map<const Engine::UI::Button*, std::filesystem::path> rows;

    DESCRIBE(FileDialogPopUp, (), (title, files, empty))
};

}  // namespace Tavimo::Runtime::UI
